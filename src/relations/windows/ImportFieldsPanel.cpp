#include "relations/windows/ImportFieldsPanel.h"

#include "relations/rules/Cards.h"

namespace bx {

ImportFieldsPanel::ImportFieldsPanel(Database& db) {
    DataCombo1->setPlaceholderText("<Kies aanhef>");
    DataCombo1->setRows(salutationCodes(db), "Aanspreekcode", "Aanspreek");
    setTextColor(salutationHint_, Qt::red);

    using enum ImportField;
    QFormLayout* fields = form({
        {"Firma", addBox(Firm)},
        {"Naam", row({grow(addBox(FirstName, "Voornaam"), 2), narrow(addBox(Infix, "Voegsel"), 9),
                      grow(addBox(Surname, "Achternaam"), 3)})},
        {"Aanhef + Initalen",
         row({narrow(addBox(Salutation), 7), narrow(addBox(Initials), 7), stretch(), salutationHint_, DataCombo1})},
        {"Straat", addBox(Street)},
        {"PC + plaats", row({narrow(addBox(Postcode), 9), addBox(Town)})},
        {"Land", addBox(Country)},
        {"e-Mail", addBox(Email)},
        {"Telefoon", row({addBox(Phone), label({}, "GSM"), addBox(Mobile)})},
        {"Extra Informatie", information_},
        {"Geboortedatum (D-M-J)",
         row({narrow(addBox(BirthDay), 3), narrow(addBox(BirthMonth), 3), narrow(addBox(BirthYear), 5), stretch()})},
    });
    fields->setContentsMargins({});
    setLayout(fields);
    offerSalutations(false);
    on(DataCombo1, &PickList::picked, this, &ImportFieldsPanel::DataCombo1_Click);
}

QLineEdit* ImportFieldsPanel::addBox(ImportField field, const QString& hint) {
    QLineEdit* box = textBox(element("TxtInlees", static_cast<int>(field)));
    box->setPlaceholderText(hint);
    return boxes_[field] = box;
}

void ImportFieldsPanel::showCard(const ImportedCard& card) {
    for (const auto& [field, box] : boxes_) box->setText(card[field]);
    information_->setText(card[ImportField::Information]);
    salutationCode_ = card.salutationCode;
    offerSalutations(false);
}

ImportedCard ImportFieldsPanel::card() const {
    ImportedCard card{.salutationCode = salutationCode_};
    for (const auto& [field, box] : boxes_) card[field] = box->text();
    card[ImportField::Information] = information_->text();
    return card;
}

void ImportFieldsPanel::offerSalutations(bool offered) {
    DataCombo1->setKey({});
    DataCombo1->setVisible(offered);
    if (offered) DataCombo1->setFocus();
    salutationHint_->setText(offered ? "Aanhef onbekend. Kies de juiste:" : "");
}

void ImportFieldsPanel::DataCombo1_Click() {
    salutationCode_ = DataCombo1->key().toInt();
    boxes_.at(ImportField::Salutation)->setText(DataCombo1->currentText());
    salutationHint_->clear();
}

}  // namespace bx
