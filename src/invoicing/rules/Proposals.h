#pragma once

#include "invoicing/rules/InvoiceDraft.h"

namespace bx {

// Drawing up an invoice by hand.

/// A proposal for the relation with all its defaults, not stored yet.
InvoiceDraft newProposal(Context& context, RelationNr relation);
/// Whether it goes to a billing card that lacks its street, postal code or town.
bool hasIncompleteBillingCard(Database& db, const InvoiceDraft& invoice);

/// The description of a new invoice, from the three lines in the settings: {1} is the client, {2} the date of birth
/// and {3} the insurance number. A line that asks for something unknown is left out.
QString fOpmerking(const Context& context, const QString& client, const Row& card);

/// What an invoice takes over from an appointment.
struct InvoicedAppointment {
    int ConsultID = 0;
    QDate date;
    QString product;      ///< empty or "0" when it has none
    QString description;  ///< empty for the product's own
    QString unit;
    Decimal quantity;

    bool hasProduct() const { return !product.isEmpty() && product != "0"; }
};
/// Stores a new proposal for the appointment, with its line when its product is a current one. All or nothing.
InvoiceDraft storeForAppointment(Database& db, InvoiceDraft proposal, const InvoicedAppointment& appointment);

/// The line with the code, description, prices, unit and VAT of a row of currentProducts().
InvoiceLine withProduct(InvoiceLine line, const Row& product);
/// Current or not.
bool productExists(Database& db, const QString& code);

/// The cards linked to the relation in either direction, and last the relation itself; columns as linkCandidates().
RowSet billingCandidates(Database& db, RelationNr relation);
/// Addresses the invoice to the card in such a row.
void billTo(Context& context, InvoiceDraft& invoice, const Row& candidate);

}  // namespace bx
