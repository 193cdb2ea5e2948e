#pragma once

#include "platform/Database.h"

// The texts that the user puts on every invoice, and examples of how they come out.
namespace bx {

struct Letterhead {
    QString Footer;
    QString Header;
    QString DetailTxt1;
    QString DetailTxt2;
};
Letterhead readLetterhead(Database& db);
void storeLetterhead(Database& db, const Letterhead& letterhead);

/// Invoice text lines with made-up values in their placeholders, each followed by a line break.
QString fSampleInvoiceText(Database& db, const QStringList& lines);

/// The print rows of the latest invoice, with the texts of an example; nothing while there are no invoices.
std::optional<RowSet> sampleInvoiceRows(Database& db);

}  // namespace bx
