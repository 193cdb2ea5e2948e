#pragma once

#include "invoicing/rules/Invoices.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The boxes of one invoice line. It stores nothing: its owner works the buttons.
class InvoiceLineEditor : public QGroupBox {
public:
    /// `statusDate` gives the date for a new line.
    InvoiceLineEditor(Context& context, std::function<QDate()> statusDate);

    /// Until a product is picked, the boxes keep most of the previous line.
    void openNew();
    void open(const InvoiceLine& line);
    void offerProducts();
    bool isOpen() const { return !isHidden(); }
    /// Of the open line; 0 for a new one.
    int detailId() const { return line_.DetailID; }
    void setDetailId(int detailId) { line_.DetailID = detailId; }

    /// Whether the line may be stored; if not, the user has been told.
    bool fCheckDetail();
    InvoiceLine line();

    QPushButton* const CmdDeleteDetail =
        button("CmdDeleteDetail", "Produkt regel verwijderen", "Verwijder de geselecteerde regel definitief");
    QPushButton* const CmdAddDetail =
        button("CmdAddDetail_1", "Product &regel toevoegen", "Regel opslaan en nieuw product of dienst toevoegen");
    QPushButton* const CmdOKdet = button("CmdOKdet", "OK / &detail sluiten", "Regel opslaan detail sluiten");
    QPushButton* const CmdCancelRow = button("CmdCancelRow", "Annuleren", "Veranderingen annuleren");

private:
    void layOut();
    void fill(const InvoiceLine& line);
    void showTotal();
    void SubFillFields();
    void takeProduct(const Row& product);
    void CmdBTW_Click();

    Database& db_;
    std::function<QDate()> statusDate_;
    RowSet products_;
    InvoiceLine line_;  // holds what has no box

    QLineEdit* TxtProductcode = narrow(textBox("TxtProductcode", 20), 13);
    QLineEdit* description_ = textBox("txtDetFields_0");
    DateBox* DTPicker1 = new DateBox("DTPicker1");
    NumberBox* quantity_ = narrow(new NumberBox("txtDetFields_1", NumberFormat::Price), 7);
    NumberBox* price_ = narrow(new NumberBox("txtDetFields_2", NumberFormat::Price), 10);
    QLineEdit* unit_ = narrow(textBox("txtDetFields_3", 20), 6);
    NumberBox* vatPercentage_ = narrow(new NumberBox("txtDetFields_4", NumberFormat::Price), 5);
    QLineEdit* vatCode_ = narrow(textBox("txtDetFields_9", 20), 7);
    NumberBox* total_ = narrow(new NumberBox("txtDetFields_5", NumberFormat::Fixed), 10);
    QToolButton* CmdShowListview = iconButton("CmdShowListview", "list", "Kies een product (pijl omlaag)");
    QPushButton* CmdBTW = button("CmdBTW", "BTW");
};

}  // namespace bx
