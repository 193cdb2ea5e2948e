#pragma once

#include "invoicing/rules/Invoices.h"
#include "support/Practice.h"
#include "support/Reports.h"

namespace bx::test {

/// A line of a delivered product, at the VAT code's own percentage: "hoog" 21, "laag" 9 or "geen" 0.
inline InvoiceLine invoiceLine(const QString& product, Decimal quantity, Decimal price,
                               const QString& vatCode = "hoog") {
    const Decimal percentage = vatCode == "hoog" ? 21 : vatCode == "laag" ? 9 : 0;
    return {.product = product,
            .description = product.toLower(),
            .quantity = quantity,
            .price = price,
            .unit = "stuk",
            .vatPercentage = percentage,
            .vatCode = vatCode};
}

/// A proposal of today with these lines.
inline InvoiceNr addProposal(Context& context, RelationNr relation, std::vector<InvoiceLine> lines) {
    const InvoiceNr invoice =
        SubAddInvoice(context, {.relation = relation, .date = context.today(), .branch = context.gstrDefaultPraktijk});
    int number = 0;
    for (InvoiceLine& line : lines) {
        line.DetailID = ++number;
        line.date = context.today();
        addInvoiceLine(context.gcnMain, invoice, line);
    }
    SubInvoiceTotals(context.gcnMain, invoice);
    return invoice;
}

}  // namespace bx::test
