#include "purchases/windows/PurchaseHeaderPanel.h"

#include "purchases/rules/PurchaseChoices.h"
#include "relations/rules/Links.h"
#include "relations/windows/CardPicking.h"

namespace bx {

PurchaseHeaderPanel::PurchaseHeaderPanel(Context& context, const PurchaseHeader& header) : context_(context) {
    layOut();
    DataCombo0->setRows(purchaseStatuses(context.gcnMain), "StatusNr", "Status");
    DataCombo0->setKey(header.status);
    project_->setRows(purchaseProjects(context.gcnMain), "HulpverleningID", "Omschrijving");
    project_->setKey(0);
    showCreditor(header.creditor);
    reference_->setText(header.reference);
    date_->setValue(header.date);
    date_->setCalendarPopup(false);  // the button beside it also sets the period
    period_->setText(header.period);
    branch_->setText(header.branch);
    setFocusProxy(hasCreditor() ? static_cast<QWidget*>(reference_) : CmdShowListFactAdres);

    onClick(CmdShowListFactAdres, this, &PurchaseHeaderPanel::CmdShowListFactAdres_Click);
    onClick(CmdGetDate, this, &PurchaseHeaderPanel::CmdGetDate_Click);
}

void PurchaseHeaderPanel::layOut() {
    project_->setToolTip("Het project dat bij elke nieuwe regel wordt voorgesteld");
    QLayout* from = form({{"Crediteur", row({creditorNumber_, CmdShowListFactAdres, stretch()})},
                          {"Naam", name_},
                          {"Adres", address_},
                          {"Plaats", place_}});
    QLayout* subject = form({{"Re&ferentie", reference_},
                             {"Datum", row({date_, CmdGetDate, Command1, stretch()})},
                             {"P&eriode", period_},
                             {"Praktijk", branch_}});
    QLayout* standing = form({{"Volgnummer", txtFactNr}, {"&Status", DataCombo0}, {"Pro&ject", project_}});
    for (QLayout* part : {from, subject, standing}) part->setSpacing(6);
    setLayout(row({grow(from), grow(subject), grow(standing)}));
    layout()->setSpacing(18);
    layout()->setContentsMargins({});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

PurchaseHeader PurchaseHeaderPanel::header() {
    const QDate date = date_->value();
    if (!date.isValid()) {
        // Only a purchase stored without a date shows none; the box takes no empty date.
        date_->setFocus(Qt::TabFocusReason);
        throw InputError("'' is geen geldige datum");
    }
    return {.status = status(),
            .creditor = {creditor_, name_->text(), address_->text(), place_->text()},
            .reference = reference_->text(),
            .date = date,
            .period = period_->text(),
            .branch = branch_->text()};
}

void PurchaseHeaderPanel::showNumber(PurchaseNr number) {
    txtFactNr->setText(number == 0 ? "<Nieuwe order>" : QString::number(number));
}

void PurchaseHeaderPanel::lockPeriod(bool locked) {
    setLocked(period_, locked);
    CmdGetDate->setHidden(locked);
}

void PurchaseHeaderPanel::showCreditor(const Creditor& creditor) {
    creditor_ = creditor.relation;
    creditorNumber_->setText(QString::number(creditor.relation));
    name_->setText(creditor.name);
    address_->setText(creditor.address);
    place_->setText(creditor.postcodeAndPlace);
}

void PurchaseHeaderPanel::CmdShowListFactAdres_Click() {
    const auto card = pickAddressCard(CmdShowListFactAdres, linkCandidates(context_.gcnMain));
    if (!card) return;
    showCreditor(creditorOf(context_, *card));
    reference_->setFocus(Qt::TabFocusReason);
}

void PurchaseHeaderPanel::CmdGetDate_Click() {
    const QDate shown = date_->value();
    const auto date = pickDate(date_, shown.isValid() ? shown : context_.today());
    if (!date) return;
    date_->pick(*date);
    period_->setText(monthName(date->month()));
}

}  // namespace bx
