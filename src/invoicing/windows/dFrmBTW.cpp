#include "invoicing/windows/dFrmBTW.h"

#include "core/rules/MasterTables.h"

#include <QAbstractItemView>

namespace bx {

dFrmBTW::dFrmBTW(QWidget* parent, Database& db, std::optional<Decimal> percentage)
    : Form("dFrmBTW", "Selecteer BTW percentage", parent) {
    QPushButton* OKButton = button("OKButton", "OK");
    setLayout(column({label("LblMsg", "Welk BTW percentage moet worden gebruikt?"),
                      row({grow(DataCombo3), TxtBTW, label("LblPercent", "%")}), row({stretch(), OKButton})}));
    layout()->setSpacing(12);
    setDefaultButton(OKButton);

    RowSet codes = currentVatCodes(db);
    std::ranges::stable_sort(codes, {}, [](const Row& code) { return code["Percentage"].toDecimal(); });
    const Row* start = percentage ? codes.find("Percentage", *percentage) : nullptr;
    if (!start) start = codes.find("standaard", true);
    DataCombo3->setRows(codes, "Soort", "Soort");
    if (start) DataCombo3->setKey((*start)["Soort"]);
    showPercentage();

    on(DataCombo3, &QComboBox::currentIndexChanged, this, &dFrmBTW::showPercentage);
    // A pick from the dropped list confirms; the arrow keys on the closed list only browse.
    onEvent(DataCombo3->view(), QEvent::Hide, [this](QEvent&) {
        listJustClosed_ = true;
        later(this, [this] { listJustClosed_ = false; });
        return false;
    });
    on(DataCombo3, &PickList::picked, this, [this] {
        showPercentage();
        if (listJustClosed_) OKButton_Click();
    });
    onClick(OKButton, this, &dFrmBTW::OKButton_Click);
}

std::optional<VatChoice> dFrmBTW::ask() {
    exec();
    return choice_;
}

void dFrmBTW::Form_Activate() {
    DataCombo3->dropDown();
}

void dFrmBTW::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return reject();
    Form::keyPressEvent(event);
}

void dFrmBTW::showPercentage() {
    const Row* code = DataCombo3->current();
    TxtBTW->setValue(code ? (*code)["Percentage"] : Value());
}

void dFrmBTW::OKButton_Click() {
    // Typed text that is no code chooses none.
    if (!DataCombo3->current()) return DataCombo3->setFocus();
    choice_ = {DataCombo3->key().toString(), TxtBTW->value()};
    accept();
}

}  // namespace bx
