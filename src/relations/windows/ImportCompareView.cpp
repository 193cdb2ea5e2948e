#include "relations/windows/ImportCompareView.h"

namespace bx {

ImportCompareView::ImportCompareView() {
    // The values take the rest of the width, and where a long one would push the other out of view, the longer gives
    // its room back first.
    list_->setColumns(
        {{"caption", "Veld", 133},
         {.field = "stored", .caption = "Cliëntkaart gegevens", .width = 267, .stretch = true, .yields = true},
         {.field = "imported", .caption = "Import gegevens", .width = 267, .stretch = true, .yields = true}});
    list_->setCheckBoxes(true);
    setLayout(column(
        {grow(list_), group("FraListView_2", "Gegevens kopieren naar bestaande adreskaart", column({explanation_}))}));
    layout()->setContentsMargins({});
}

void ImportCompareView::subUseDouble(Comparison comparison) {
    QString explanation = "Aangevinkte velden worden gekopieerd. Alle geselecteerde velden worden overschreven in de "
                          "cliëntkaart, behalve e-mail, telefoonnummer(s) en extra informatie: deze gegevens worden "
                          "toegevoegd ";
    if (!comparison.isCurrent) {
        explanation += "\nLET OP: deze cliëntkaart betreft een niet-actuele kaart. "
                       "Dit wordt op actueel gezet als u de gegevens kopieert";
    }
    explanation_->setText(explanation);

    list_->setRows(std::move(comparison.fields));
    for (int position = 0; position < list_->rowCount(); ++position) {
        list_->setTicked(position, bringsNews(list_->rowAt(position)));
    }
    list_->setCurrentRow(0);
    list_->setFocus();
}

QList<ImportField> ImportCompareView::tickedFields() const {
    QList<ImportField> fields;
    for (const Row& ticked : list_->tickedRows()) fields << ticked["field"].toCode<ImportField>();
    return fields;
}

}  // namespace bx
