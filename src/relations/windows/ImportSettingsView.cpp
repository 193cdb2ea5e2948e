#include "relations/windows/ImportSettingsView.h"

#include "relations/rules/Numbers.h"

namespace bx {

ImportSettingsView::ImportSettingsView() {
    const QStringList names = importTargetNames();
    Combo1->setTexts(names);
    Combo1->setMinimumContentsLength(24);
    Combo1->setMaxVisibleItems(Combo1->count());
    selectedLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ListView1->setColumns({
        {"Regel", "Regel", 67},
        {"Veld", "Veld", 200},
        {.field = "Voorbeeld", .caption = "Voorbeeld", .width = 267, .stretch = true},
        {.caption = "Kopieer naar",
         .width = 200,
         .text = [names](const Row& line) { return names[line["index"].toInt()]; }},
    });

    QLabel* hint = label("LblField_12", "Selecter een regel en kies een doelveld voor de import");
    QGroupBox* targets =
        group("FraListView_1", "Veld definitie", column({grow(ListView1), row({hint, grow(selectedLabel_), Combo1})}));
    setLayout(column({optionsFrame(), grow(targets)}));
    layout()->setContentsMargins({});

    on(ListView1, &Grid::currentRowChanged, this, &ImportSettingsView::ListView1_Click);
    on(Combo1, &PickList::picked, this, &ImportSettingsView::Combo1_Click);
}

QGroupBox* ImportSettingsView::optionsFrame() {
    QLayout* delimiters = column({
        row({valueDelimiter_, grow(paragraph({}, "Scheidingsteken(s) tussen het veld en de waarde in het tekstbestand. "
                                                 "Denk aan eventuele spaties. \n"
                                                 "De > en < tekens gegeven het begin en eind aan van de reeks"))}),
        row({dateDelimiter_, grow(paragraph({}, "Scheidingsteken(s) voor de datum "
                                                "(alleen nodig als volledige datumstring wordt ingelezen) "))}),
        ChkIncludeInfo,
        moveFile,
    });
    QLayout* kinds = form({{"e-Mail", DataCombo2[0]}, {"Telefoon", DataCombo2[1]}, {"GSM", DataCombo2[2]}});
    return group("FraListView_0", "Instellingen", row({grow(delimiters, 3), grow(kinds)}));
}

void ImportSettingsView::subEditScreen(Database& db, const ImportDefinition& definition, const QString& sample) {
    valueDelimiter_->setText(markedDelimiter(definition.valueDelimiter));
    dateDelimiter_->setText(markedDelimiter(definition.dateDelimiter));
    for (size_t index = 0; index < DataCombo2.size(); ++index) {
        DataCombo2[index]->setTexts(numberKinds(db));
        DataCombo2[index]->setKey(definition.numberKinds[index]);
    }

    RowSet lines({"Regel", "Veld", "Voorbeeld", "index"});
    for (const ImportLine& line : importLines(sample, definition.valueDelimiter)) {
        const int target = definition.targets.value(lines.size()).toInt();
        lines.append({lines.size() + 1, line.label, line.value, target > 0 && target < Combo1->count() ? target : 0});
    }
    ListView1->setRows(std::move(lines));
    ListView1->setCurrentRow(0);
    ListView1_Click();
    ListView1->setFocus();
}

ImportDefinition ImportSettingsView::applyTo(ImportDefinition definition) const {
    definition.valueDelimiter = unmarkedDelimiter(valueDelimiter_->text());
    definition.dateDelimiter = unmarkedDelimiter(dateDelimiter_->text());
    for (size_t index = 0; index < DataCombo2.size(); ++index) {
        definition.numberKinds[index] = DataCombo2[index]->key().toString();
    }
    definition.targets.clear();
    for (int position = 0; position < ListView1->rowCount(); ++position) {
        definition.targets << ListView1->rowAt(position)["index"].toString();
    }
    return definition;
}

void ImportSettingsView::ListView1_Click() {
    const Row* line = ListView1->current();
    selectedLabel_->setText(line ? (*line)["Veld"].toString() : QString());
    Combo1->setKey(line ? Combo1->itemText((*line)["index"].toInt()) : QString());
}

void ImportSettingsView::Combo1_Click() {
    if (ListView1->current()) {
        // Typed text that is no target leaves the line without one: it is not copied.
        if (Combo1->currentIndex() < 0) Combo1->setKey(Combo1->itemText(0));
        return ListView1->setField(ListView1->currentRow(), "index", Combo1->currentIndex());
    }
    // A click beside the lines left none to take the target.
    Combo1->setKey(QString());
    if (ListView1->rowCount() > 0) tellToChoose(this, ListView1, "Selecteer eerst een regel uit de lijst");
}

}  // namespace bx
