#include "reports/windows/Export.h"

#include "core/windows/dFrmDialog.h"
#include "core/windows/dFrmListing.h"
#include "platform/Files.h"
#include "reports/rules/Exports.h"

#include <QDir>

namespace bx {
namespace {

struct Job {
    QString fileName;
    std::function<Csv()> make;
};

std::optional<int> SelectExportYear(Database& db, QWidget* parent, const QString& prompt) {
    const auto choice = ListSelect(parent, prompt, ledgerYears(db), "Selecteer jaar");
    return choice ? std::optional(choice->key.toInt()) : std::nullopt;
}

std::optional<DateRange> SelectPlanningPeriod(QWidget* parent, DateRange proposal) {
    dFrmDialog dialog(parent, "Plannings overzicht",
                      "Selecteer de begin en einddatum van het planningsoverzicht van de cursussen, deze lijst wordt "
                      "geëxporteerd naar een bestand welke te open is in Excel",
                      {"Annuleren", "OK"});
    DateBox* first = dialog.addDate("Datum vanaf", proposal.first);
    DateBox* last = dialog.addDate("Datum t/m", proposal.last);
    dialog.setDefaultButton(dialog.CmdAction(1));
    cancels(dialog.CmdAction(0));
    if (dialog.ask(0) == 0) return std::nullopt;
    return DateRange{first->value(), last->value()};
}

/// Nothing when the user backs out of the question that the kind starts with.
std::optional<Job> prepare(Context& context, QWidget* parent, ExportKind kind) {
    Database& db = context.gcnMain;
    const auto yearJob = [&](const char* prompt, const char* name, Csv (*make)(Database&, int)) -> std::optional<Job> {
        const std::optional<int> year = SelectExportYear(db, parent, prompt);
        if (!year) return std::nullopt;
        return Job{QString("%1_%2.csv").arg(name).arg(*year), [&db, make, year] { return make(db, *year); }};
    };
    switch (kind) {
        case ExportKind::Addresses: return Job{"Adres.csv", [&] { return addressExport(context); }};
        case ExportKind::ColumnBalance:
            return yearJob("Selecteer het jaar voor export van de kolommenbalans", "Kolommenbalans",
                           columnBalanceExport);
        case ExportKind::LedgerCards:
            return yearJob("Selecteer het jaar voor de export van de grootboekkaarten", "Grootboek", ledgerCardExport);
        case ExportKind::JournalEntries:
            return yearJob("Selecteer het jaar voor de export van de journaalposten", "Journaalposten", journalExport);
        case ExportKind::CourseList:
            return Job{"Cursuslijst.csv", [&] { return courseListExport(db, context.today()); }};
        case ExportKind::CoursePlanning:
            if (const auto period = SelectPlanningPeriod(parent, proposedPlanningPeriod(context.today()))) {
                return Job{"CursusPlanning.csv", [&db, period] { return coursePlanningExport(db, *period); }};
            }
    }
    return std::nullopt;
}

/// The path of the file; empty when none was written.
QString save(Context& context, QWidget* parent, const Job& job, const QString& title, const QString& filterName,
             Icon inUseIcon) {
    QString path = SaveFileDialog(parent, title, filterName + " (*.csv *.CSV);;Alle bestanden (*)",
                                  context.ReadIni("Defaults", "DataDirectory", ""), SafeFileName(job.fileName), "csv");
    const auto write = [&] {
        context.WriteIni("Defaults", "DataDirectory", FolderOf(path));
        writeFile(path, job.make().bytes());
    };
    return !path.isEmpty() && exportTo(context, parent, path, write, inUseIcon) ? path : QString();
}

}  // namespace

bool exportTo(const Context& context, QWidget* parent, const QString& path, const std::function<void()>& write,
              Icon inUseIcon) {
    bool inUse = context.isDatabase(path);  // Linux would let an open database be replaced
    const auto tryWriting = [&] {
        try {
            const BusyCursor busy;
            write();
        } catch (const FileError& error) {
            inUse = error.cause() == FileError::Cause::NoAccess && QFile::exists(path);
            if (!inUse) throw;
        }
    };
    if (!inUse && !guarded(parent, tryWriting)) return false;
    if (!inUse) return true;
    tell(parent,
         "U heeft het bestand " + QDir::toNativeSeparators(path) +
             " geopend, er kan dan niet naar dit bestand worden geëxporteerd. Sluit het bestand en probeer opnieuw",
         {}, inUseIcon);
    return false;
}

void SubExportCSV(Context& context, QWidget* parent, ExportKind kind) {
    const std::optional<Job> job = prepare(context, parent, kind);
    if (!job) return;
    const QString path = save(context, parent, *job, "Bewaren export file", "CSV Excel bestanden", Icon::Critical);
    if (!path.isEmpty()) tell(parent, "Bestand is geëxporteerd naar: \n" + QDir::toNativeSeparators(path));
}

bool SubExportQuery(Context& context, QWidget* parent, const QString& fileName, const RowSet& rows,
                    const QString& dialogTitle) {
    const Job job{fileName, [&] { return csvOf(rows); }};
    return !save(context, parent, job, dialogTitle, "CSV Excell bestanden", Icon::None).isEmpty();
}

}  // namespace bx
