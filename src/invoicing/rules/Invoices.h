#pragma once

#include "core/Context.h"

namespace bx {

/// The header; throws when there is none.
Row readInvoice(Database& db, InvoiceNr invoice);

struct InvoiceAddress {
    RelationNr billTo = 0;
    QString Naam;
    QString Adres;
    QString PCPlaats;
    QString Patient;  ///< the relation served
};
/// Who gets the invoices of a relation: the first card it is linked to as its billing address, or else itself.
InvoiceAddress SubInvoiceAddress(Context& context, RelationNr relation);

struct NewInvoice {
    RelationNr relation = 0;
    QString description;
    QDate date;
    QString branch;
    QString period;
    int tag = 0;
};
/// Makes a proposal without lines. Its maker adds them and calls SubInvoiceTotals(), all in one transaction.
InvoiceNr SubAddInvoice(Context& context, const NewInvoice& invoice);

struct InvoiceLine {
    int DetailID = 0;
    QString product;
    QString description;
    QDate date;
    Decimal quantity;
    Decimal price;
    QString unit;
    Decimal costPrice;
    Decimal vatPercentage;
    QString vatCode;

    /// As Tbl_FactuurDetail has them, without the invoice's number.
    Fields fields() const;
};
void addInvoiceLine(Database& db, InvoiceNr invoice, const InvoiceLine& line);

/// A header has room for two VAT codes above 0 %.
inline constexpr char TooManyVatCodes[] =
    "U gebruikt hier meer dan 2 btw codes met een percentage groter dan 0. Dit kan Brelafonix niet aan en binnen de "
    "belastingwet komt dit ook niet voor. Pas het BTW percentage aan";

/// Works out the header's total and VAT pairs from the lines: once per code, at the code's present percentage, half to
/// even. The invoice card has its own way, per line, and the two may differ a cent. A third code throws.
void SubInvoiceTotals(Database& db, InvoiceNr invoice);

/// With its lines and its place in any run.
void deleteInvoice(Database& db, InvoiceNr invoice);
/// Empties the invoice date of one invoice proposal, or with 0 of all.
void ClearConceptDates(Database& db, InvoiceNr invoice = 0);

enum class Listed { All, Open };
/// For ListSelect(): the internal number, and "number - date - name".
RowSet numberedInvoices(Database& db, Listed which);

}  // namespace bx
