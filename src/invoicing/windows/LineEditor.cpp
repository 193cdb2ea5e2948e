#include "invoicing/windows/LineEditor.h"

#include "invoicing/windows/LineEntry.h"

#include <QCoreApplication>

namespace bx {
namespace {

QLabel* captionFor(QWidget* box, const QString& caption) {
    auto* text = new QLabel(caption);
    text->setBuddy(box);
    return text;
}

}  // namespace

LineEditor::LineEditor(RowSet products, QString priceColumn)
    : products_(std::move(products)), priceColumn_(std::move(priceColumn)) {
    setObjectName("picDetailregel");
    hide();
    cancels(CmdCancelRow);

    // Asking for the list is neither entering nor leaving the code box, where leaving may look the code up.
    CmdShowListview->setFocusPolicy(Qt::NoFocus);
    on(CmdShowListview, &QToolButton::clicked, this, [this] { CmdShowListview_Click(); });
    onKey(TxtProductcode, [this](const QKeyEvent& key) {
        if (key.key() == Qt::Key_Down) offerProducts();
        return key.key() == Qt::Key_Down;
    });
}

QLayout* LineEditor::productField() {
    return captioned(captionFor(TxtProductcode, "&Productcode"), row({TxtProductcode, CmdShowListview}));
}

QLayout* LineEditor::priceField(const QString& caption) {
    return captioned(captionFor(price_, caption), price_);
}

void LineEditor::startNewLine() {
    detailId_ = 0;
    quantity_->setValue(1);
    show();
    TxtProductcode->setFocus(Qt::TabFocusReason);
}

void LineEditor::showPrice(Decimal price) {
    price_->setValue(price);
    skipFilledPrice(price_);
}

void LineEditor::offerProducts() {
    // The list hangs on the box, which may only just have been shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (const auto product = pickProduct(TxtProductcode, products_, priceColumn_)) takeProduct(*product);
}

}  // namespace bx
