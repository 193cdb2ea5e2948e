#include "invoicing/windows/InvoiceCard.h"

#include "core/windows/dFrmListing.h"
#include "invoicing/rules/CreditNote.h"
#include "invoicing/windows/FrmFactuurvoorstel.h"
#include "invoicing/windows/Printing.h"
#include "invoicing/windows/Prompts.h"

#include <QClipboard>
#include <QGuiApplication>

namespace bx {
namespace {

using Mode = FrmFactuurvoorstel::Mode;

/// Whether the card was left with OK. A card that fails to load says so itself.
bool showCard(Desktop& desktop, const QString& caption, Mode mode, const InvoiceDraft& invoice) {
    bool accepted = false;
    const auto show = [&] {
        accepted = FrmFactuurvoorstel(desktop.context(), desktop.mainWindow(), caption, mode, invoice).exec() ==
                   QDialog::Accepted;
    };
    guarded(desktop.mainWindow(), show, "FormLoad");
    if (mode != Mode::Course) desktop.refreshPanels();
    return accepted;
}

/// The header of the invoice that the user picks.
std::optional<Row> pickInvoice(Desktop& desktop, Listed which, const QString& caption, const QString& purpose) {
    Database& db = desktop.context().gcnMain;
    const auto choice = ListSelect(
        desktop.mainWindow(), "Selecteer het factuurnummer, u kunt het nummer ook intypen\nKlik op OK om " + purpose,
        {numberedInvoices(db, which), 3}, caption);
    if (!choice) return std::nullopt;
    return readInvoice(db, choice->key.toInt());
}

/// Nothing unless the credit note has been numbered and booked.
std::optional<CompletedCreditNote> reviewAndBook(Desktop& desktop, CreditNote credit) {
    Context& context = desktop.context();
    QWidget* parent = desktop.mainWindow();
    if (!showCard(desktop, "Creditnota", Mode::CreditNote, {context.gcnMain, credit.note})) return std::nullopt;
    const auto sales = salesJournal(parent, context.gcnMain);
    if (!sales) return std::nullopt;
    return completeCreditNote(context, credit, *sales, GetNextInvoiceNumber(parent, context.gcnMain));
}

}  // namespace

void SubOpenInvoice(Desktop& desktop, InvoiceNr invoice, const QString& caption) {
    showCard(desktop, caption, Mode::Existing, {desktop.context().gcnMain, invoice});
}

void openNewInvoice(Desktop& desktop) {
    Context& context = desktop.context();
    showCard(desktop, "Nieuwe factuur", Mode::New, newProposal(context, context.gintAdresnummer));
}

std::optional<InvoiceNr> openAppointmentInvoice(Desktop& desktop, const InvoicedAppointment& appointment) {
    Context& context = desktop.context();
    std::optional<InvoiceDraft> invoice;
    guarded(desktop.mainWindow(), [&] {
        invoice = storeForAppointment(context.gcnMain, newProposal(context, context.gintAdresnummer), appointment);
    });
    if (!invoice) return std::nullopt;
    showCard(desktop, "Nieuwe factuur", appointment.hasProduct() ? Mode::Appointment : Mode::AppointmentWithoutProduct,
             *invoice);
    return invoice->number();
}

void openCourseInvoice(Desktop& desktop, InvoiceNr invoice, const QString& caption) {
    showCard(desktop, caption, Mode::Course, {desktop.context().gcnMain, invoice});
}

void SubCreditNote(Desktop& desktop) {
    Context& context = desktop.context();
    QWidget* parent = desktop.mainWindow();
    const auto credited = pickInvoice(desktop, Listed::Open, "Zoek de te crediteren factuur",
                                      "voor de betreffende factuur een credit nota aan te maken");
    if (!credited) return;
    desktop.showRelation((*credited)["Relatie"].toInt());

    const CreditNote credit = draftCreditNote(context, (*credited)["Factuurnummer"].toInt());
    std::optional<CompletedCreditNote> completed;
    guarded(parent, [&] { completed = reviewAndBook(desktop, credit); });
    if (!completed) deleteInvoice(context.gcnMain, credit.note);
    desktop.refreshPanels();
    if (!completed) return;

    QGuiApplication::clipboard()->setText(documentName("Creditnota", readInvoice(context.gcnMain, credit.note)));
    reportUnbalanced(parent, completed->unbalanced);
    SubPrintFactuur(context, parent, "Credit nota", completed->run, Issued::Credited);
    tell(parent, "De creditering is gebeurd, u dient de creditfactuur af te drukken en op te sturen naar uw klant. \n\n"
                 "U kunt de creditnota en de afgeboekte factuuur terugvinden door op 'Alle Facturen' te klikken");
}

void findInvoice(Desktop& desktop) {
    const auto invoice = pickInvoice(desktop, Listed::All, "Zoek factuurnummer",
                                     "naar de betreffende cliëntkaart te gaan en de factuur te openen");
    if (!invoice) return;
    const RelationNr relation = (*invoice)["Relatie"].toInt();
    desktop.showRelation(relation);
    if (desktop.context().gintAdresnummer == relation) SubOpenInvoice(desktop, (*invoice)["Factuurnummer"].toInt());
}

}  // namespace bx
