#include "purchases/windows/PurchaseLineEditor.h"

#include "invoicing/windows/LineEntry.h"
#include "purchases/rules/PurchaseChoices.h"

#include <QCoreApplication>

namespace bx {

PurchaseLineEditor::PurchaseLineEditor(Database& db, std::function<int()> proposedProject)
    : db_(db), proposedProject_(std::move(proposedProject)), products_(purchaseProducts(db)) {
    setObjectName("picDetailregel");
    layOut();
    showAccount(0);
    showProject(0);
    hide();

    CmdShowListview->setFocusPolicy(Qt::NoFocus);
    onClick(CmdShowListview, this, &PurchaseLineEditor::offerProducts);
    onKey(TxtProductcode, [this](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Down) return false;
        offerProducts();
        return true;
    });
}

void PurchaseLineEditor::layOut() {
    setLayout(column({
        row({column({captioned("Productcode", row({TxtProductcode, CmdShowListview})), stretch()}),
             grow(captioned("Omschrijving", description_)),
             column({row({captioned("Aantal", quantity_), captioned("Bedrag/eenheid", price_), captioned("Per", unit_),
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
    detailId_ = 0;
    description_->setText("Omschrijving");
    quantity_->setValue(1);
    show();
    // The list hangs on a box that has no place yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    offerProducts();
}

void PurchaseLineEditor::SubEditDetail(const PurchaseLine& line) {
    showAccount(line.account);
    showProject(line.project);
    detailId_ = line.IDDetailID;
    TxtProductcode->setText(line.product);
    description_->setText(line.description);
    quantity_->setValue(line.quantity);
    price_->setValue(line.price);
    unit_->setText(line.unit);
    vatPercentage_->setValue(line.vatPercentage);
    vatCode_->setText(line.vatCode);
    skipFilledPrice(price_);
    show();
    description_->setFocus(Qt::TabFocusReason);
}

void PurchaseLineEditor::offerProducts() {
    TxtProductcode->setFocus(Qt::TabFocusReason);
    if (const auto product = pickProduct(TxtProductcode, products_, "kostprijs")) SubFillFields(*product);
}

void PurchaseLineEditor::SubFillFields(const Row& product) {
    TxtProductcode->setText(product["Productcode"].toString());
    description_->setText(product["Omschrijving"].toString());
    price_->setValue(product["kostprijs"]);
    unit_->setText(product["Per"].toString());
    vatPercentage_->setValue(product["BTW"]);
    vatCode_->setText(product["fpBTWcode"].toString());
    if (detailId_ == 0) {
        showAccount(product["fpgInkoopRekening"].toInt());
        showProject(proposedProject_());
    }
    skipFilledPrice(price_);
    description_->setFocus(Qt::TabFocusReason);
    description_->selectAll();
}

std::optional<PurchaseLine> PurchaseLineEditor::CheckRegel() {
    if (!checkLine(TxtProductcode, description_, description_->text(), quantity_, price_)) return std::nullopt;
    return PurchaseLine{.IDDetailID = detailId_,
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
