#pragma once

#include "invoicing/rules/InvoiceDraft.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// Who the invoice on the card is for, what it is about and where it stands. What is typed goes into the draft at once.
class InvoiceHeaderPanel : public QWidget {
public:
    /// The short list of billing addresses is that of `relation`.
    InvoiceHeaderPanel(Context& context, InvoiceDraft& invoice, RelationNr relation);

    void refresh();
    /// Until the status changes.
    void setDateCaption(const QString& caption) { dateCaption_->setText(caption); }

    MemoBox* const description = new MemoBox("TxtFields_7", 5);

private:
    QLineEdit* shownField(const QString& name, const QString& column);
    void pickStatusDate();
    void pickBillingCard(QWidget* anchor, const RowSet& cards);

    Context& context_;
    InvoiceDraft& invoice_;
    std::vector<std::pair<QLineEdit*, QString>> fields_;  // with their columns

    MemoBox* name_ = new MemoBox("TxtFields_6", 2);
    QLineEdit* period_ = textBox("TxtFields_10", 100);
    PickList* DataCombo1 = new PickList("DataCombo1");
    QLabel* dateCaption_ = label("lblLabels_3", "Datum Status");
    QToolButton* CmdGetDate = iconButton("CmdGetDate", "calendar", "Kies de datum");
    QWidget* FraFactuuradres = nullptr;
};

}  // namespace bx
