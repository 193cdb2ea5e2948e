#pragma once

#include "invoicing/rules/InvoiceDraft.h"
#include "invoicing/windows/InvoiceLineEditor.h"

namespace bx {

/// The lines of the invoice on the card, with the editor for one of them.
class InvoiceLinesPanel : public QWidget {
    Q_OBJECT

public:
    InvoiceLinesPanel(Context& context, InvoiceDraft& invoice);

    /// Shows the invoice's lines, and lets them be changed when its status allows that.
    void refresh();
    void SubNewDetail();
    /// Drops the line in the editor, if it is open, and saves the header with the totals of the stored lines.
    void closeEditor();
    /// The editor's Annuleren while that is open, else null.
    QAbstractButton* cancelButton() const { return editor_->isOpen() ? editor_->CmdCancelRow : nullptr; }

signals:
    /// The header or its lines have been stored.
    void changed();
    void editorOpened();
    void editorClosed();

private:
    void showLines(int current);
    void showButtons();
    void MSHFlexGrid1_Click(int position);
    void CmdAddDetail_Click();
    void CmdOKdet_Click();
    void CmdDeleteDetail_Click();
    void moveLine(int step);
    bool storeOpenLine();
    void SubSaveDetail();
    int openPosition() const;

    InvoiceDraft& invoice_;
    InvoiceLineEditor* editor_;

    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
    QWidget* PicUpDown = nullptr;
    QPushButton* CmdAddDetail =
        button("CmdAddDetail_0", "Product &regel toevoegen", "Voeg nieuwe producten of diensten toe");
    QLabel* Label9 =
        label("Label9", "Klik op een product regel om deze te wijzigen of om te verwijderen (indien leeg dan wordt "
                        "een regel toegevoegd)");
    QWidget* addBar_ = panel("PicAddDetail", row({Label9, stretch(), CmdAddDetail}));
};

}  // namespace bx
