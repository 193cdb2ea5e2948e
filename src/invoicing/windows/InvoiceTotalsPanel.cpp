#include "invoicing/windows/InvoiceTotalsPanel.h"

namespace bx {

InvoiceTotalsPanel::InvoiceTotalsPanel(InvoiceDraft& invoice) : invoice_(invoice) {
    setObjectName("PicTotaal");
    FraStatus =
        panel("FraStatus", column({label("Label10", "Kosten zitten NIET in het totaal bedrag:"),
                                   row({label("lblLabels_13", "Kosten:"), field(20, "facKosten"), CmdDeleteCost})}));
    QLayout* vat =
        form({{"BTW Bedrag(en):", row({field(16, "facBTWcode0", Qt::AlignLeft), field(17, "facBTWbedrag0")})},
              {"", row({field(18, "facBTWcode1", Qt::AlignLeft), field(19, "facBTWbedrag1")})}});
    QLayout* total = form({{"Totaal Bedrag inclusief BTW:", bold(field(15, "TotaalBedrag"))},
                           {"Betaald:", field(21, "facBetaaldBedrag")}});
    total->setContentsMargins(12, 0, 0, 0);
    setLayout(row({FraStatus, stretch(), vat, total}));
    layout()->setContentsMargins({});
}

QLineEdit* InvoiceTotalsPanel::field(int index, const QString& column, Qt::Alignment alignment) {
    QLineEdit* box = narrow(textBox(element("TxtFields", index)), alignment == Qt::AlignRight ? 11 : 7);
    box->setAlignment(alignment);
    return fields_.emplace_back(shownOnly(box), column).first;
}

void InvoiceTotalsPanel::refresh() {
    for (const auto& [box, column] : fields_) box->setText(displayText(invoice_[column], NumberFormat::Fixed));
    FraStatus->setHidden(invoice_.isEditable());
}

}  // namespace bx
