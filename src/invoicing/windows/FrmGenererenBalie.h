#pragma once

#include "core/Context.h"
#include "invoicing/rules/Booking.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// Turns a proposal into a counter invoice in two presses of one button: print, then book.
class FrmGenererenBalie : public Form {
public:
    FrmGenererenBalie(Context& context, QWidget* parent, InvoiceNr invoice);

    /// Whether the invoice has been changed, so that a card showing it is out of date.
    bool ask();

protected:
    void Form_Activate() override;
    bool Form_QueryUnload(CloseReason reason) override;

private:
    void print();
    void book();

    Context& context_;
    InvoiceNr invoice_;
    std::optional<RunNr> run_;  // once it is numbered

    QLabel* Label1 = paragraph("Label1");
    Grid* DataList1 = new Grid("DataList1", {{"Dagboek"}});
    QProgressBar* Pbr = progressBar("Pbr");
    QPushButton* OKButton = button("OKButton", "Afdrukken");
};

}  // namespace bx
