#pragma once

#include "platform/widgets/Kit.h"

namespace bx {

/// The boxes and buttons that the line of an invoice and the line of a purchase share. It is hidden until a line is
/// opened, and stores nothing: its owner works the buttons.
class LineEditor : public QGroupBox {
public:
    bool isOpen() const { return !isHidden(); }
    /// Of the open line; 0 for a new one.
    int detailId() const { return detailId_; }
    void setDetailId(int detailId) { detailId_ = detailId; }

    void offerProducts();

    QPushButton* const CmdAddDetail =
        button("CmdAddDetail_1", "Product &regel toevoegen", "Regel opslaan en nieuw product of dienst toevoegen");
    QPushButton* const CmdOKdet = button("CmdOKdet", "OK / &detail sluiten", "Regel opslaan detail sluiten");
    QPushButton* const CmdCancelRow = button("CmdCancelRow", "Annuleren", "Veranderingen annuleren");

protected:
    /// The rows and their price column are those of pickProduct().
    LineEditor(RowSet products, QString priceColumn);

    virtual void takeProduct(const Row& product) = 0;
    /// The list button, which offers the products.
    virtual void CmdShowListview_Click() { offerProducts(); }

    /// Until a product is picked, the boxes keep most of the previous line.
    void startNewLine();
    QLayout* productField();
    QLayout* priceField(const QString& caption);

    template <typename Line>
    void showLine(const Line& line) {
        TxtProductcode->setText(line.product);
        quantity_->setValue(line.quantity);
        showPrice(line.price);
        unit_->setText(line.unit);
        vatPercentage_->setValue(line.vatPercentage);
        vatCode_->setText(line.vatCode);
    }
    void showPrice(Decimal price);

    const RowSet products_;

    QLineEdit* const TxtProductcode = narrow(textBox("TxtProductcode", 20), 13);
    NumberBox* const quantity_ = narrow(new NumberBox("txtDetFields_1"), 7);
    NumberBox* const price_ = new NumberBox("txtDetFields_2", NumberFormat::Price);
    QLineEdit* const unit_ = narrow(textBox("txtDetFields_3", 20), 7);
    NumberBox* const vatPercentage_ = narrow(new NumberBox("txtDetFields_4"), 5);
    QLineEdit* const vatCode_ = narrow(textBox("txtDetFields_9", 20), 7);

private:
    const QString priceColumn_;
    int detailId_ = 0;

    QToolButton* const CmdShowListview = iconButton("CmdShowListview", "list", "Kies een product (pijl omlaag)");
};

}  // namespace bx
