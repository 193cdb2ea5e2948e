#include "purchases/windows/PurchaseLineEditor.h"

#include "invoicing/windows/LineEntry.h"
#include "purchases/rules/PurchaseChoices.h"

namespace bx {

PurchaseLineEditor::PurchaseLineEditor(Database& db, std::function<int()> proposedProject)
    : LineEditor(purchaseProducts(db), "kostprijs"), db_(db), proposedProject_(std::move(proposedProject)) {
    layOut();
    showAccount(0);
    showProject(0);
}

void PurchaseLineEditor::layOut() {
    narrow(price_, 13);
    setLayout(column({
        row({column({productField(), stretch()}), grow(captioned("Omschrijving", description_)),
             column({row({captioned("Aantal", quantity_), priceField("&Bedrag/eenheid"), captioned("Per", unit_),
                          captioned("BTW", vatPercentage_), captioned("BTW code", vatCode_)}),
                     form({{"Rekening", account_}, {"Project", project_}})})}),
        row({stretch(), CmdAddDetail, CmdOKdet, CmdCancelRow}),
    }));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PurchaseLineEditor::proposeDefaultAccount() {
    showAccount(defaultPurchaseAccount(db_));
}

void PurchaseLineEditor::showAccount(AccountNr account) {
    account_->setRows(purchaseAccounts(db_, account), "RekeningNummer", "Post");
    account_->setKey(account);
}

void PurchaseLineEditor::showProject(int project) {
    project_->setRows(purchaseProjects(db_, project), "HulpverleningID", "Omschrijving");
    project_->setKey(project);
}

void PurchaseLineEditor::SubNewDetail() {
    startNewLine();
    description_->setText("Omschrijving");
    offerProducts();
}

void PurchaseLineEditor::SubEditDetail(const PurchaseLine& line) {
    showAccount(line.account);
    showProject(line.project);
    setDetailId(line.IDDetailID);
    showLine(line);
    description_->setText(line.description);
    show();
    description_->setFocus(Qt::TabFocusReason);
}

void PurchaseLineEditor::takeProduct(const Row& product) {
    TxtProductcode->setText(product["Productcode"].toString());
    description_->setText(product["Omschrijving"].toString());
    showPrice(product["kostprijs"].toDecimal());
    unit_->setText(product["Per"].toString());
    vatPercentage_->setValue(product["BTW"]);
    vatCode_->setText(product["fpBTWcode"].toString());
    if (detailId() == 0) {
        showAccount(product["fpgInkoopRekening"].toInt());
        showProject(proposedProject_());
    }
    description_->setFocus(Qt::TabFocusReason);
    // The line's boxes do not select on focus: only the description that a product has just filled is there to be
    // typed over, also when the box had the focus already.
    description_->selectAll();
}

std::optional<PurchaseLine> PurchaseLineEditor::CheckRegel() {
    if (!checkLine(TxtProductcode, description_, description_->text(), quantity_, price_)) return std::nullopt;
    return PurchaseLine{.IDDetailID = detailId(),
                        .product = TxtProductcode->text(),
                        .description = description_->text(),
                        .quantity = quantity_->value(),
                        .price = price_->value(),
                        .unit = unit_->text(),
                        .vatPercentage = vatPercentage_->value(),
                        .vatCode = vatCode_->text().trimmed(),
                        .account = account_->key().toInt(),
                        .project = project_->key().toInt()};
}

}  // namespace bx
