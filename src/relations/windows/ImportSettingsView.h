#pragma once

#include "platform/widgets/Kit.h"
#include "relations/rules/ImportText.h"

namespace bx {

/// Sets the import definition on a sample text.
class ImportSettingsView : public QWidget {
public:
    ImportSettingsView();

    void subEditScreen(Database& db, const ImportDefinition& definition, const QString& sample);
    /// The definition with the targets, delimiters and kinds that have been chosen here.
    ImportDefinition applyTo(ImportDefinition definition) const;

    // These two act at once, whether or not the definition is stored.
    QCheckBox* const ChkIncludeInfo =
        checkBox("ChkIncludeInfo", "Kopieer veldbeschrijving mee naar 'overige informatie'");
    QCheckBox* const moveFile =
        checkBox("ChkProgramControl_1", "Verplaats ingelezen bestand naar submap ...\\Verwerkt");

private:
    QGroupBox* optionsFrame();
    void ListView1_Click();
    void Combo1_Click();

    QLineEdit* valueDelimiter_ = narrow(textBox("TxtDelimiter_0"), 8);
    QLineEdit* dateDelimiter_ = narrow(textBox("TxtDelimiter_1"), 8);
    const std::array<PickList*, 3> DataCombo2{new PickList("DataCombo2_0"), new PickList("DataCombo2_1"),
                                              new PickList("DataCombo2_2")};
    Grid* ListView1 = new Grid("ListView1");
    PickList* Combo1 = new PickList("Combo1");
    QLabel* selectedLabel_ = bold(label("LblField_11"));
};

}  // namespace bx
