#include "bookkeeping/windows/BookingChecks.h"

namespace bx {
namespace {

void showSaldo(NumberBox* box, Decimal saldo, bool alarming) {
    box->setValue(saldo);
    setTextColor(box, alarming ? Qt::red : Qt::blue);
}

}  // namespace

BookingChecks::BookingChecks() {
    FraBoekingscontrole = group("FraBoekingscontrole", "Controle boeking bedrag",
                                form({{"Bedrag:", TxtInboeken}, {"Geboekt:", TxtIngeboekt}, {"Saldo:", lineSaldo_}}));
    FraFactuurcontrole =
        group("FraFactuurcontrole", "Controle boeking factuur",
              form({{"Factuur:", TxtFactuurbedrag}, {"Geboekt:", TxtFactuurGeboekt}, {"Saldo:", invoiceSaldo_}}));
    FraAdresgegevens =
        group("FraAdresgegevens", "Adresgegevens factuur",
              form({{"Relatie:", row({relation_, name_})}, {"Adres:", row({street_, town_})}, {"Cliënt:", client_}}));
    FraMemoriaal = group(
        "FraMemoriaal", "Memoriaal",
        column({paragraph("LblMemoriaal",
                          "U kunt een willekeurig aantal regels boeken in het memoriaal, u kunt echter in het volgende "
                          "scherm pas verwerken als de totale mutatie gelijk aan 0 is, met andere woorden, het "
                          "memoriaal dagboek heeft na het boeken nog steeds de waarde 0")}));
    setLayout(column({row({FraBoekingscontrole, FraFactuurcontrole}), FraAdresgegevens, FraMemoriaal}));
    layout()->setContentsMargins({});
}

void BookingChecks::display(const BookingLine& line) {
    FraBoekingscontrole->setVisible(line.kind != SoortBoek::Memorial);
    FraMemoriaal->setVisible(line.kind == SoortBoek::Memorial);
    FraFactuurcontrole->setVisible(line.kind == SoortBoek::InvoicePayment);
    FraAdresgegevens->setVisible(line.kind == SoortBoek::InvoicePayment);

    TxtInboeken->setValue(line.ownNet());
    TxtIngeboekt->setValue(line.contraNet());
    showSaldo(lineSaldo_, line.balance(), !line.isBalanced());
    TxtFactuurbedrag->setValue(line.invoice.open);
    TxtFactuurGeboekt->setValue(line.ownNet());
    showSaldo(invoiceSaldo_, line.invoiceDifference(), line.invoiceDifference() < 0);

    relation_->setText(line.invoice.relation == 0 ? QString() : QString::number(line.invoice.relation));
    name_->setText(line.invoice.name);
    street_->setText(line.invoice.street);
    town_->setText(line.invoice.town);
    client_->setText(line.invoice.client);
}

}  // namespace bx
