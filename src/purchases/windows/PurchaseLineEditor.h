#pragma once

#include "invoicing/windows/LineEditor.h"
#include "purchases/rules/Purchase.h"

namespace bx {

/// The boxes of one purchase line.
class PurchaseLineEditor : public LineEditor {
public:
    /// `proposedProject` gives the project for a new line.
    PurchaseLineEditor(Database& db, std::function<int()> proposedProject);

    void proposeDefaultAccount();
    /// Offers the products.
    void SubNewDetail();
    void SubEditDetail(const PurchaseLine& line);

    /// The line, when it may be stored; if not, the user has been told.
    std::optional<PurchaseLine> CheckRegel();

private:
    void layOut();
    void takeProduct(const Row& product) override;
    void showAccount(AccountNr account);
    void showProject(int project);

    Database& db_;
    std::function<int()> proposedProject_;

    MemoBox* description_ = new MemoBox("txtDetFields_0");
    PickList* account_ = new PickList("DataCombo1_0");
    PickList* project_ = new PickList("DataCombo2_0");
};

}  // namespace bx
