#include "core/windows/dFrmListview.h"

#include "platform/Text.h"

namespace bx {

dFrmListview::dFrmListview(QWidget* parent, Setup setup)
    : Form("dFrmListview", setup.caption, parent), mode_(setup.mode), markField_(setup.markField) {
    ListView1->setColumns(std::move(setup.columns));
    ListView1->setRows(std::move(setup.rows));
    ListView1->setCheckBoxes(setup.checkBoxes);
    ListView1->setSortable(Grid::SortBy::Text, false);
    // Before the window is sized: the arrow of the sorted column widens the headings.
    if (setup.sortColumn >= 0) ListView1->sortOn(setup.sortColumn);
    Label1->setText(withLf(setup.explanation));
    LblFind[1]->setWordWrap(true);
    LblFind[2]->setAlignment(Qt::AlignRight | Qt::AlignTop);

    setLayout(column({
        Label1,
        grow(ListView1),
        row({grow(column({LblFind[0], LblFind[1]})), LblFind[2]}),
        row({Label2, DTPicker1, CmdButton[0], CmdButton[1], stretch(), OKButton, CancelButton}),
    }));
    DTPicker1->setValue(setup.referenceDate);
    tickedUpTo_ = setup.referenceDate;
    Label2->setVisible(setup.referenceDate.isValid());
    DTPicker1->setVisible(setup.referenceDate.isValid());
    for (QPushButton* extra : CmdButton) extra->hide();
    setDefaultButton(OKButton);
    cancels(CancelButton);
    if (setup.escapeCancels) setCancelButton(CancelButton);
    setMinimumSize(731, 360);
    setPreferredSize(std::max(ListView1->sizeHint().width() + 30, 760), 520);

    onClick(OKButton, this, [this] { answer(Choice::Ok); });
    onClick(CancelButton, this, [this] { answer(Choice::Cancel); });
    onClick(CmdButton[0], this, [this] { answer(Choice::Extra0); });
    onClick(CmdButton[1], this, [this] { answer(Choice::Extra1); });
    on(DTPicker1, &DateBox::edited, this, [this] {
        sCheckItems();
        if (mode_ == Mode::Due) CmdButton[0]->setEnabled(true);
    });
    // The date changes from its first typed key: the buttons take it first.
    on(DTPicker1, &QLineEdit::textEdited, this, [this] {
        if (mode_ == Mode::Due) CmdButton[0]->setEnabled(true);
    });
    on(DTPicker1, &QLineEdit::textChanged, this, &dFrmListview::enableOk);
    on(ListView1, &Grid::sorted, this, &dFrmListview::subWriteKolomtext);
    on(ListView1, &Grid::ticksChanged, this, &dFrmListview::enableOk);
    on(ListView1, &Grid::rowClicked, this, [this](int position) {
        if (ticksByDate()) ListView1->setTicked(position, !ListView1->isTicked(position));
        enableOk();
    });
    on(ListView1, &QAbstractItemView::doubleClicked, this, [this] {
        if (!ListView1->hasCheckBoxes()) answer(Choice::Ok);
    });
    onKey(ListView1, [this](const QKeyEvent& key) { return ListView1_KeyPress(key); });
}

dFrmListview::Choice dFrmListview::ask() {
    choice_ = Choice::Cancel;
    exec();
    return choice_;
}

void dFrmListview::Form_Activate() {
    if (mode_ != Mode::PickOne) sCheckItems();
    if (mode_ == Mode::PickOne && !ListView1->current()) ListView1->setCurrentRow(0);
    search({});
    subWriteKolomtext();
    ListView1->setFocus();
}

void dFrmListview::answer(Choice choice) {
    const bool needsSelection = !ticksByDate() && !ListView1->hasCheckBoxes();
    if (choice == Choice::Ok && needsSelection && !ListView1->current()) {
        tellToChoose(this, ListView1,
                     "U heeft niets geselecteerd, kies een item uit de lijst of druk op " + CancelButton->text());
        return;
    }
    choice_ = choice;
    accept();
}

void dFrmListview::sCheckItems() {
    if (!ticksByDate()) return OKButton->setEnabled(true);
    const QDate limit = tickedUpTo_ = DTPicker1->value();
    for (int position = 0; position < ListView1->rowCount(); ++position) {
        const Row& listed = ListView1->rowAt(position);
        const QDate date = listed[ListView1->columns().front().field].toDate();
        const bool marked = mode_ == Mode::Due || listed[markField_].toBool();
        ListView1->setTicked(position, date.isValid() && date <= limit && marked);
    }
    enableOk();
}

void dFrmListview::enableOk() {
    const bool needsTick = ticksByDate() || (mode_ == Mode::CallerTicks && ListView1->hasCheckBoxes());
    // A date being typed brings its own ticks, which OK takes first.
    const bool typing = ticksByDate() && DTPicker1->text() != formatDate(tickedUpTo_);
    OKButton->setEnabled(!needsTick || typing || !ListView1->tickedRows().isEmpty());
}

void dFrmListview::subWriteKolomtext() {
    const QString& heading = ListView1->columns().at(std::max(ListView1->sortColumn(), 0)).caption;
    LblFind[2]->setText("Gesorteerd op kolom " + heading + "\nKlik op een kolomkop om een kolom te sorteren");
}

bool dFrmListview::ListView1_KeyPress(const QKeyEvent& key) {
    const QString typed = LblFind[0]->text();
    if (key.key() == Qt::Key_Backspace) {
        search(typed.left(typed.size() - 1));
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        search({});
        return !typed.isEmpty();
    }
    if (typedCharacter(key).isNull()) return false;
    // The space bar is the list's, as in every list (it chooses the first row where none is chosen, and ticks it),
    // except in the middle of a search text that goes on with a blank: a search that no row can match would take the
    // chosen row away.
    if (key.key() == Qt::Key_Space && (typed.isEmpty() || ListView1->findPrefix(typed + " ") < 0)) {
        search({});
        return false;
    }
    if (key.text().front() <= u'z') search(typed + key.text());
    return true;
}

void dFrmListview::search(const QString& text) {
    LblFind[0]->setText(text);
    if (text.isEmpty()) return LblFind[1]->clear();

    const int match = ListView1->findPrefix(text);
    ListView1->setCurrentRow(match);
    if (match < 0) return LblFind[1]->setText("Niet gevonden, druk op Backspace of Escape om zoekveld leeg te maken");
    LblFind[1]->setText("Druk op Backspace of Escape om zoekveld leeg te maken");
    OKButton->setEnabled(true);
}

}  // namespace bx
