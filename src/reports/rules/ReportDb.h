#pragma once

#include "core/Context.h"
#include "platform/report/Engine.h"

namespace bx {

/// What a report was made of, in words; it is printed under the title.
struct SelectionTexts {
    QString Selection1;  ///< the period
    QString Selection2;  ///< the dates
    QString name1;       ///< the relation
    QString name2;       ///< the person
};

struct CopyOptions {
    SelectionTexts selection;
    bool addEmpty = false;  ///< the empty texts of a single row become a blank
    bool append = false;    ///< the table keeps the rows it has

    /// A relation number in `nameField` is replaced by the name, and `attField` gets the letter salutation.
    QString nameField;
    QString attField;
    QString generalSalutation;
};

class CopyError : public Error {
    using Error::Error;
};

/// Fills a table of the report database with the rows, field by field by name, and renews its letterhead, also for no
/// rows, unless they are appended.
/// A failure throws a CopyError and leaves the rows of the previous print, so nothing may be printed after it.
void CopyToReportDb(Context& context, const QString& table, const RowSet& rows, const CopyOptions& options = {});

/// The user's own template of that name, or else the delivered one.
report::Template loadTemplate(const Context& context, const QString& name);
/// Lays out what the report database holds now. The formulas and values come before the template's own values.
report::Document layOutReport(const Context& context, const report::Template& design, const QStringList& formulas = {},
                              const Fields& values = {});

}  // namespace bx
