#pragma once

#include "platform/widgets/Kit.h"
#include "relations/rules/ImportText.h"

namespace bx {

/// What has been read from the text, for the user to correct before it goes to a card.
class ImportFieldsPanel : public QWidget {
public:
    explicit ImportFieldsPanel(Database& db);

    void showCard(const ImportedCard& card);
    ImportedCard card() const;
    void offerSalutations(bool offered);
    QLineEdit* box(ImportField field) const { return boxes_.at(field); }

private:
    QLineEdit* addBox(ImportField field, const QString& hint = {});
    void DataCombo1_Click();

    std::map<ImportField, QLineEdit*> boxes_;
    MemoBox* information_ = new MemoBox(element("TxtInlees", static_cast<int>(ImportField::Information)), 2);
    PickList* DataCombo1 = new PickList("DataCombo1");
    QLabel* salutationHint_ = label("LblField_15");
    std::optional<int> salutationCode_;
};

}  // namespace bx
