#pragma once

#include "invoicing/rules/Invoices.h"
#include "invoicing/windows/LineEditor.h"

namespace bx {

/// The boxes of one invoice line.
class InvoiceLineEditor : public LineEditor {
public:
    /// `statusDate` gives the date for a new line.
    InvoiceLineEditor(Context& context, std::function<QDate()> statusDate);

    void openNew();
    void open(const InvoiceLine& line);

    /// Whether the line may be stored; if not, the user has been told.
    bool fCheckDetail();
    InvoiceLine line();

    QPushButton* const CmdDeleteDetail =
        button("CmdDeleteDetail", "Produkt regel verwijderen", "Verwijder de geselecteerde regel definitief");

private:
    void layOut();
    void fill(const InvoiceLine& line);
    void showTotal();
    void SubFillFields();
    void takeProduct(const Row& product) override;
    void CmdShowListview_Click() override;
    void CmdBTW_Click();
    /// Takes a typed VAT code, which must be a current one, with its percentage. Any other stays in the box, which
    /// gets the focus, and gives false with a message, or throws it.
    bool takeVatCode(bool throwing);
    /// Takes a typed percentage with a current code that has it, the line's own if it does; refused as a code.
    bool takeVatPercentage(bool throwing);
    /// The current code with that percentage, `preferred` among several; null when none has it.
    const Row* vatCodeOf(Decimal percentage, const QString& preferred) const;
    void showVatCode(const Row& code);
    bool refuseVat(QLineEdit* box, bool throwing);

    Database& db_;
    const RowSet vatCodes_;
    bool vatCodeRefused_ = false;  ///< just now
    std::function<QDate()> statusDate_;
    Decimal costPrice_;  // has no box

    QLineEdit* description_ = textBox("txtDetFields_0");
    DateBox* DTPicker1 = new DateBox("DTPicker1");
    NumberBox* total_ = narrow(new NumberBox("txtDetFields_5", NumberFormat::Fixed), 10);
    QPushButton* CmdBTW = button("CmdBTW", "BTW");
};

}  // namespace bx
