#include "appointments/windows/AppointmentBilling.h"

#include "appointments/windows/AppointmentTimes.h"
#include "core/rules/MasterTables.h"

namespace bx {

AppointmentBilling::AppointmentBilling(Database& db, const AppointmentTimes* times)
    : db_(db),
      times_(times),
      product_(selectingOnFocus(textBox("TxtFields_1", db.maxLength("Tbl_ConsultDetail", "ConsultCode")))),
      unit_(selectingOnFocus(textBox("TxtFields_7", db.maxLength("Tbl_ConsultDetail", "per")))) {
    QToolButton* CmdShowListview = iconButton("CmdShowListview", "list", "Kies een product");
    PicFactuurgegegevens = panel("PicFactuurgegegevens", form({
                                                             {"ProductCode:", row({grow(product_), CmdShowListview})},
                                                             {"Omschrijving op factuur:", invoiceText_},
                                                             {"Aantal:", row({quantity_, grow(unit_)})},
                                                             {"", byTime_},
                                                             {"", LblGefactureerd},
                                                         }));
    QSizePolicy keepsItsRoom = PicFactuurgegegevens->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    PicFactuurgegegevens->setSizePolicy(keepsItsRoom);
    setLayout(column({optInvoice, PicFactuurgegegevens}));

    onClick(CmdShowListview, this, &AppointmentBilling::pickProduct);
    on(optInvoice, &OptionPair::changed, this, &AppointmentBilling::subSetInvoice);
    on(times, &AppointmentTimes::durationChanged, this, &AppointmentBilling::subAdjustProduct);
    on(byTime_, &OptionPair::changed, this, [this] {
        if (!product_->text().isEmpty()) proposeQuantity();
    });
}

void AppointmentBilling::fill(const Appointment& appointment) {
    optInvoice->setValue(appointment.toInvoice);
    byTime_->setValue(appointment.byTime);
    product_->setText(appointment.product);
    invoiceText_->setText(appointment.invoiceText);
    quantity_->setValue(appointment.quantity);
    unit_->setText(appointment.unit);
    invoiced_ = appointment.invoiced;
    subSetInvoice();
    if (appointment.number == 0) LblGefactureerd->clear();
}

void AppointmentBilling::readInto(Appointment& appointment) const {
    appointment.toInvoice = optInvoice->value();
    appointment.byTime = byTime_->value();
    appointment.product = product_->text();
    appointment.invoiceText = invoiceText_->text();
    appointment.quantity = quantity_->value();
    appointment.unit = unit_->text();
}

void AppointmentBilling::subSetInvoice() {
    PicFactuurgegegevens->setVisible(optInvoice->value());
    LblGefactureerd->setText(invoiced_ ? "Factuurvoorstel is gemaakt" : "Nog te factureren");
    setTextColor(LblGefactureerd, invoiced_ ? Qt::darkBlue : Qt::red);
}

void AppointmentBilling::subAdjustProduct() {
    if (product_->text().isEmpty() || !byTime_->value()) return;
    quantityFollows_ =
        quantityFollows_ || confirm(this, "Wilt u de tijdsduur bij het product ook aanpassen?", "Aanpassen tijdsduur");
    if (quantityFollows_) proposeQuantity();
}

void AppointmentBilling::pickProduct() {
    const auto product = pickRow(product_, "ListView1",
                                 {{"Productcode", "Productcode", 110},
                                  {"Omschrijving", "Omschrijving", 220},
                                  {"Tarief", "Tarief", 70, NumberFormat::Fixed},
                                  {"Per", "Per", 60},
                                  {"fpBTWcode", "BTW code", 80}},
                                 currentProducts(db_), product_->text());
    if (!product) return;
    product_->setText((*product)["Productcode"].toString());
    invoiceText_->setText((*product)["Omschrijving"].toString());
    unit_->setText((*product)["Per"].toString());
    proposeQuantity();
    invoiceText_->setFocus();
}

void AppointmentBilling::proposeQuantity() {
    quantity_->setValue(byTime_->value() ? hoursOf(times_->minutes()) : 1);
}

}  // namespace bx
