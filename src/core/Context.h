#pragma once

#include "core/Codes.h"
#include "core/rules/AppFiles.h"
#include "core/rules/Installation.h"
#include "platform/Database.h"

namespace bx {

/// The state that the whole program shares. There is one, and it is passed by reference.
class Context {
public:
    /// A valid `fixedToday` stops the calendar.
    explicit Context(QString programFolder, QDate fixedToday = {})
        : programDir(std::move(programFolder)), fixedToday_(fixedToday) {}

    QDate today() const { return fixedToday_.isValid() ? fixedToday_ : QDate::currentDate(); }
    void setToday(QDate day) { fixedToday_ = day; }

    /// The date itself or, when it lies in the closed period, the first day after that.
    QDate firstOpenDay(QDate date) const { return std::max(date, gdatClosingDate.addDays(1)); }

    /// The application file in the data directory, whatever the case of its name.
    QString path(AppFile file) const;
    /// Whether the path names one of the three databases of the data directory, present or not.
    bool isDatabase(const QString& file) const;
    /// A report template: the user's own in the folder User, else the delivered one; empty when there is neither.
    QString FindUserFile(const QString& name) const;
    /// The report database, which is open only while somebody uses it.
    Database openReportDb() const { return {path(AppFile::ReportDb), {}}; }

    QString ReadIni(const QString& section, const QString& key, const QString& fallback,
                    AppFile file = AppFile::Settings) const;
    /// A setting as a switch; see iniFlag().
    bool ReadIniFlag(const QString& section, const QString& key, const QString& fallback,
                     AppFile file = AppFile::Settings) const;
    /// A setting as a whole number; the default's when the stored text is none.
    int ReadIniNumber(const QString& section, const QString& key, const QString& fallback,
                      AppFile file = AppFile::Settings) const;
    void WriteIni(const QString& section, const QString& key, const QString& value,
                  AppFile file = AppFile::Settings) const;
    /// Appends a line to `file`, by default to BXlog.TXT in the data directory.
    void WriteLog(const QString& text, const QString& file = {}) const;

    /// What this practice calls a project.
    QString projectNoun() const { return ReadIni("Projecten", "ScrName", "Project", AppFile::Screens); }

    const QString programDir;
    QString gstrDataDir;  ///< ends in a slash
    Installation installation;

    Database gcnMain;
    Database gcnSources;  ///< screen definitions and report catalogue

    RelationNr gintAdresnummer = 0;  ///< the relation that the address card shows
    QDate gdatClosingDate;           ///< nothing is booked on or before it
    QDate gdatInvoiceDate;           ///< proposed for new invoices

    QString gstrDefaultPraktijk;
    int gintDefaultStatus = 0;
    Decimal gdblDefaultBTW;
    QString gstrDefaultBTWSoort;

    QString gstrPrinter;        ///< preselected in the print dialog
    QString gstrInvoiceReport;  ///< file name of the invoice template

private:
    QDate fixedToday_;
};

}  // namespace bx
