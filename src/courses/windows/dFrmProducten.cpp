#include "courses/windows/dFrmProducten.h"

#include "core/rules/MasterTables.h"
#include "invoicing/rules/Proposals.h"
#include "invoicing/windows/LineEntry.h"

namespace bx {

dFrmProducten::dFrmProducten(QWidget* parent, Database& db, const std::optional<CourseProduct>& line)
    : Form("dFrmProducten", line ? "Product voor cursus aanpassen" : "Producten", parent),
      db_(db),
      products_(currentProducts(db)),
      keepsText_(line.has_value()) {
    const QString instruction =
        QString(line ? "Inzien en aanpassen cursusproducten" : "Selecteer een product om toe te voegen aan de cursus") +
        "\nTarief en BTW kunt u niet aanpassen, deze worden automatisch uit de stamgegevens gehaald";
    QToolButton* CmdShowListview = iconButton("CmdShowListview", "list", "Kies een product");
    QPushButton* CmdOKdet = button("CmdOKdet", "OK / Selecteren", "Regel opslaan detail sluiten");
    QPushButton* CmdCancelRow = button("CmdCancelRow", "Annuleren", "Veranderingen annuleren");
    setLayout(column({
        label("LblCaptionText", instruction),
        form({{"Productcode", row({TxtProductcode, CmdShowListview, stretch()})},
              {"Omschrijving", text_},
              {"Aantal", quantity_},
              {"Tarief", row({rate_, unit_, stretch()})},
              {"BTW", vat_},
              {"BTW code", vatCode_}}),
        row({stretch(), CmdOKdet, CmdCancelRow}),
    }));
    setDefaultButton(CmdOKdet);
    setCancelButton(CmdCancelRow);
    for (QWidget* box : QWidgetList{rate_, unit_, vat_, vatCode_}) shownOnly(box);

    const CourseProduct shown = line.value_or(CourseProduct{});
    TxtProductcode->setText(shown.code);
    text_->setText(shown.text);
    quantity_->setValue(shown.quantity);
    rate_->setValue(0);
    vat_->setValue(0);

    onClick(CmdShowListview, this, &dFrmProducten::CmdShowListview_Click);
    onClick(CmdCancelRow, this, &Form::reject);
    onClick(CmdOKdet, this, [this] {
        if (fCheckProductLine()) accept();
    });
}

std::optional<CourseProduct> dFrmProducten::ask() {
    if (exec() != Accepted) return std::nullopt;
    return CourseProduct{TxtProductcode->text(), text_->text(), quantity_->value()};
}

void dFrmProducten::Form_Activate() {
    if (products_.isEmpty()) tell(this, "U heeft geen actieve producten ingevoerd. Voeg deze toe bij de stangegevens");
    TxtProductcode->text().isEmpty() ? CmdShowListview_Click() : SubFillFields();
}

void dFrmProducten::CmdShowListview_Click() {
    const std::optional<Row> product = pickProduct(TxtProductcode, products_, "Tarief", "Kostprijs");
    if (!product) return;
    TxtProductcode->setText((*product)["Productcode"].toString());
    SubFillFields();
}

void dFrmProducten::SubFillFields() {
    const Row* found = products_.find("Productcode", TxtProductcode->text());
    if (!found) {
        warnOfUnknownProduct(this);
        return CmdShowListview_Click();
    }
    const Row& product = *found;
    if (!keepsText_) text_->setText(product["Omschrijving"].toString());
    rate_->setValue(product["Tarief"]);
    unit_->setText(product["Per"].toString());
    vat_->setValue(product["BTW"]);
    vatCode_->setText(product["fpBTWcode"].toString());
    text_->setFocus(Qt::TabFocusReason);
}

bool dFrmProducten::fCheckProductLine() {
    const QString code = TxtProductcode->text();
    if (code.isEmpty() || productExists(db_, code))
        return checkLine(TxtProductcode, text_, text_->text(), quantity_, rate_);
    warnOfUnknownProduct(this);
    TxtProductcode->setFocus();
    return false;
}

}  // namespace bx
