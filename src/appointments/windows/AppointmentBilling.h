#pragma once

#include "appointments/rules/Appointments.h"
#include "platform/widgets/Kit.h"
#include "platform/widgets/OptionPair.h"

namespace bx {

class AppointmentTimes;

/// Whether an appointment is to be invoiced, and as how much of which product.
class AppointmentBilling : public QGroupBox {
public:
    AppointmentBilling(Database& db, const AppointmentTimes* times);

    void fill(const Appointment& appointment);
    /// Throws when the quantity is no number.
    void readInto(Appointment& appointment) const;

private:
    void subSetInvoice();
    void subAdjustProduct();
    void pickProduct();
    void proposeQuantity();

    Database& db_;
    const AppointmentTimes* times_;
    bool invoiced_ = false;
    bool quantityFollows_ = false;  ///< the user has agreed to that once

    OptionPair* optInvoice = new OptionPair("optInvoice", "Factureren", "Niet Factureren");
    OptionPair* byTime_ = new OptionPair("Option1", "Tijdsduur", "Eenheid");
    QLineEdit* product_;
    QLineEdit* invoiceText_ = selectingOnFocus(textBox("TxtFields_5"));
    NumberBox* quantity_ = selectingOnFocus(narrow(new NumberBox("TxtFields_10"), 11));
    QLineEdit* unit_;
    QLabel* LblGefactureerd = bold(label("LblGefactureerd"));
    QWidget* PicFactuurgegegevens;
};

}  // namespace bx
