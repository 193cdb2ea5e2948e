#include "relations/windows/NamesPanel.h"

#include "relations/rules/Cards.h"

namespace bx {

NamesPanel::NamesPanel(Context& context, CardFields& fields)
    : fields_(fields),
      FraNaam(new PersonPanel(context, fields, Person::Main)),
      FraNaamRel(new PersonPanel(context, fields, Person::Related)),
      DataCombo2(fields.list("DataCombo2", "KoppelReleatie", relatedPersonKinds(context.gcnMain))) {
    setLocked(adresnr, true);
    fields.offerSearch(adresnr, "adresnummer");
    const int firstColumn = fontMetrics().horizontalAdvance("Contactpersoon") + 32;
    adresnr->setFixedWidth(firstColumn);
    DataCombo2->setFixedSize(firstColumn, adresnr->sizeHint().height());
    for (QLabel* notice : {LblFoutDatum, LblTeVerwijderen, LblOudAdres}) setTextColor(bold(notice), Qt::darkRed);

    // Nothing shifts while the user pages through cards with and without a related person.
    QSizePolicy keepsItsPlace = FraNaamRel->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    FraNaamRel->setSizePolicy(keepsItsPlace);

    QLayout* notices =
        row({label("LblKoppel", "Gerelateerde persoon"), stretch(), LblFoutDatum, LblTeVerwijderen, LblOudAdres});
    QLayout* related = row({DataCombo2, grow(FraNaamRel)});
    QVBoxLayout* lines =
        column({row({captioned(label("lblRelatienr", "Relatienummer"), adresnr), grow(FraNaam)}), notices, related});
    lines->setContentsMargins({});
    lines->setSpacing(2);
    lines->insertSpacing(1, 3);
    setLayout(lines);

    on(&fields, &CardFields::modeChanged, this, &NamesPanel::setEditing);
    on(DataCombo2, &QComboBox::currentIndexChanged, this, &NamesPanel::showRelatedPerson);
    onLeave(DataCombo2, [this] {
        // Without a kind there is no related person to fill in.
        while (DataCombo2->currentText().isEmpty() && FraNaamRel->isAncestorOf(window()->focusWidget())) {
            moveOn(window()->focusWidget());
        }
    });
    for (PersonPanel* line : {FraNaam, FraNaamRel}) {
        on(line, &PersonPanel::impossibleDate, this, [this](const QString& text) { LblFoutDatum->setText(text); });
    }
}

void NamesPanel::showNumber(RelationNr relation) {
    adresnr->setText(relation == 0 ? QString() : QString::number(relation));
}

void NamesPanel::showStatus(bool current, bool markedForDeletion) {
    LblOudAdres->setVisible(!current);
    LblTeVerwijderen->setVisible(markedForDeletion);
}

void NamesPanel::setEditing(bool editing) {
    adresnr->setFocusPolicy(editing ? Qt::ClickFocus : Qt::StrongFocus);
    clearDateError();
    showRelatedPerson();
}

void NamesPanel::showRelatedPerson() {
    FraNaamRel->setVisible(fields_.isEditing() || DataCombo2->key().toInt() != 0);
}

}  // namespace bx
