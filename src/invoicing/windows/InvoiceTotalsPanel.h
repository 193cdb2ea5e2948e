#pragma once

#include "invoicing/rules/InvoiceDraft.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The amounts of the invoice on the card and, once it is issued, its reminder costs.
class InvoiceTotalsPanel : public QWidget {
public:
    explicit InvoiceTotalsPanel(InvoiceDraft& invoice);

    void refresh();

    QPushButton* const CmdDeleteCost = button("CmdDeleteCost", "Verwijder kosten");

private:
    QLineEdit* field(int index, const QString& column, Qt::Alignment alignment = Qt::AlignRight);

    InvoiceDraft& invoice_;
    std::vector<std::pair<QLineEdit*, QString>> fields_;  // with their columns
    QWidget* FraStatus = nullptr;
};

}  // namespace bx
