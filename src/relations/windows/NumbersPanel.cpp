#include "relations/windows/NumbersPanel.h"

#include <QGuiApplication>

namespace bx {

NumbersPanel::NumbersPanel(Database& db)
    : db_(db),
      // The number takes the rest of the width, and a long e-mail address gives it back first, so that its kind shows.
      MSHFlexGrid1(new Grid("MSHFlexGrid1",
                            {{.field = "Nummer", .caption = "Nummer", .width = 160, .stretch = true, .yields = true},
                             {"Omschrijving", "Omschrijving", 100}})),
      TxtTel(textBox("TxtTel", db.maxLength("Tbl_AdressenTel", "communicatienummer"))) {
    TxtTel->setPlaceholderText("Nummer of e-mailadres");
    DataCombo3->setTexts(numberKinds(db));
    LblTekstTel->setAlignment(Qt::AlignTop);
    LblTekstTel->setFrameShape(QFrame::StyledPanel);
    LblTekstTel->setMargin(8);

    const auto action = [this](const char* name, const char* caption, auto handler) {
        QPushButton* control = button(name, caption);
        control->setMinimumWidth(control->fontMetrics().horizontalAdvance(caption) + 16);
        onClick(control, this, handler);
        return control;
    };
    FraTelefoon =
        panel("FraTelefoon", column({row({grow(TxtTel, 3), grow(DataCombo3, 2)}),
                                     row({action("CmdOKtel", "OK", &NumbersPanel::CmdOKtel_Click),
                                          action("CmdNewTel", "Nieuw", &NumbersPanel::CmdNewTel_Click),
                                          action("CmdCancelTel", "Annuleer", &NumbersPanel::CmdCancelTel_Click),
                                          action("CmdDeleteTel", "Verwijder", &NumbersPanel::CmdDeleteTel_Click)})}));
    setLayout(column({grow(captioned("Communicatie", column({grow(MSHFlexGrid1), grow(LblTekstTel)}))), FraTelefoon}));
    layout()->setContentsMargins({});

    onKey(TxtTel, std::bind_front(&NumbersPanel::TxtTel_KeyPress, this));
    on(MSHFlexGrid1, &Grid::rowClicked, this, &NumbersPanel::MSHFlexGrid1_Click);
    on(MSHFlexGrid1, &Grid::currentRowChanged, this, [this] {
        // No question in the middle of a click.
        if (QGuiApplication::mouseButtons() == Qt::NoButton || original_) MSHFlexGrid1_Click();
    });
}

void NumbersPanel::showCard(RelationNr relation) {
    relation_ = relation;
    sLoadNumbers();
    showMode();
}

void NumbersPanel::setEditing(bool editing) {
    editing_ = editing;
    showSelected();
    showMode();
}

void NumbersPanel::showMode() {
    const bool unsaved = editing_ && relation_ == 0;
    LblTekstTel->setVisible(unsaved);
    MSHFlexGrid1->setVisible(!unsaved);
    FraTelefoon->setVisible(editing_ && !unsaved);
}

void NumbersPanel::sLoadNumbers() {
    MSHFlexGrid1->setRows(readNumbers(db_, relation_));
    MSHFlexGrid1->setCurrentRow(0);
    showSelected();
}

void NumbersPanel::showSelected() {
    const Row* selected = MSHFlexGrid1->current();
    original_ = selected ? std::optional((*selected)["Nummer"].toString()) : std::nullopt;
    TxtTel->setText(original_.value_or(""));
    DataCombo3->setKey(selected ? (*selected)["Omschrijving"] : Value());
}

bool NumbersPanel::settleTypedNumber() {
    if (original_ || TxtTel->text().isEmpty()) return true;
    if (confirm(this, "Wilt u het net ingevoerde nummer bewaren?", "Communicatienummer ingevoerd")) {
        return CmdOKtel_Click();
    }
    showSelected();
    return true;
}

bool NumbersPanel::add(const ContactNumber& number) {
    return number.number.isEmpty() || finishWrite(addNumber(db_, relation_, number));
}

void NumbersPanel::tellDouble() {
    warn(this,
         "U probeert een reeds bestaand nummer in te voeren \n\n"
         "Communicatienummers kunnen niet dubbel voorkomen bij één relatie",
         "Fout bij invoer");
}

bool NumbersPanel::finishWrite(bool stored) {
    if (stored) {
        sLoadNumbers();
    } else {
        tellDouble();
    }
    return stored;
}

bool NumbersPanel::CmdOKtel_Click() {
    const ContactNumber typed{TxtTel->text(), DataCombo3->key().toString()};
    if (typed.number.isEmpty()) return true;
    return original_ ? finishWrite(changeNumber(db_, relation_, *original_, typed)) : add(typed);
}

void NumbersPanel::CmdNewTel_Click() {
    if (CmdOKtel_Click()) {
        original_.reset();
        TxtTel->clear();
        DataCombo3->setKey({});
    }
    TxtTel->setFocus();
}

void NumbersPanel::CmdCancelTel_Click() {
    showSelected();
    TxtTel->setFocus();
}

void NumbersPanel::CmdDeleteTel_Click() {
    const Row* selected = MSHFlexGrid1->current();
    if (!selected) return;
    const QString number = (*selected)["Nummer"].toString();
    if (!confirm(this, "Wilt u telefoonnummer of e-mailadres " + number + " Verwijderen?",
                 "Verwijderen communicatienummer", Icon::Exclamation)) {
        return;
    }
    deleteNumber(db_, relation_, number);
    sLoadNumbers();
}

void NumbersPanel::MSHFlexGrid1_Click() {
    if (settleTypedNumber()) showSelected();
}

bool NumbersPanel::TxtTel_KeyPress(const QKeyEvent& key) {
    if (isEnter(key)) {
        CmdOKtel_Click();
    } else if (key.key() == Qt::Key_Escape) {
        CmdCancelTel_Click();
    } else {
        return false;
    }
    return true;
}

}  // namespace bx
