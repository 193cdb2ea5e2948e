#pragma once

#include "relations/windows/PersonPanel.h"

namespace bx {

/// The head of the address card: its number, its two people and the notices about it.
class NamesPanel : public QWidget {
public:
    NamesPanel(Context& context, CardFields& fields);

    PersonPanel& person(Person which) { return which == Person::Main ? *FraNaam : *FraNaamRel; }
    /// 0 for a card that has no number yet.
    void showNumber(RelationNr relation);
    void showStatus(bool current, bool markedForDeletion);
    void clearDateError() { LblFoutDatum->clear(); }

private:
    void setEditing(bool editing);
    void showRelatedPerson();

    CardFields& fields_;
    PersonPanel* FraNaam;
    PersonPanel* FraNaamRel;
    PickList* DataCombo2;
    QLineEdit* adresnr = textBox("adresnr");
    QLabel* LblFoutDatum = label("LblFoutDatum");
    QLabel* LblTeVerwijderen = label("LblOudAdres_0", "(Te verwijderen  Adres)");
    QLabel* LblOudAdres = label("LblOudAdres_1", "(Oud Adres)");
};

}  // namespace bx
