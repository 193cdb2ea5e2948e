#include "relations/windows/frmAdresZoek.h"

#include "relations/rules/CardList.h"

namespace bx {
namespace {

constexpr quint32 BandColor = 0x80FFFF;

/// The surname takes the rest of the width; where the list is short, it gives its room back first, and a long address
/// what it needs beyond its own width, so that the others show whole.
Columns listColumns() {
    Columns columns{{.field = "Achternaam", .width = 167, .stretch = true, .yields = true},
                    {.field = "Naam", .width = 100},
                    {.field = "Achternaam_2", .width = 100},
                    {.field = "Naam_2", .width = 100},
                    {.field = "Adres", .width = 133, .yields = true},
                    {.field = "PC", .width = 67},
                    {.field = "Plaats", .width = 100},
                    {.field = "Nr", .width = 40, .right = true},
                    {.field = "Status", .width = 53}};
    for (Column& column : columns) column.caption = column.field;
    return columns;
}

}  // namespace

frmAdresZoek::frmAdresZoek(QWidget* parent, Database& db, AddressFilter filter, QRect desktop)
    : Form("frmAdresZoek", "Adreslijst", parent), MSHFlexGrid1(new Grid("MSHFlexGrid1", listColumns())) {
    MSHFlexGrid1->setRows(clientList(db, filter));
    MSHFlexGrid1->setSortable();
    MSHFlexGrid1->setCurrentRow(0);
    // A dark theme keeps its own bands: its text would not show on yellow.
    if (QPalette banded = MSHFlexGrid1->palette(); inkOn(banded.color(QPalette::Base)) == Qt::black) {
        banded.setColor(QPalette::AlternateBase, bgr(BandColor));
        MSHFlexGrid1->setPalette(banded);
    }

    QLabel* Label1 =
        label("Label1", "Klik op de kolomkoppen om te sorteren, zoek daarna met een of meer letters\n"
                        "Dubbel klik op een regel om direct naar de adreskaart te gaan of gebruik de knop linksonder");
    QPushButton* cmdClose = button("cmdClose", "&Sluiten");
    setCancelButton(cmdClose);
    CmdSelect->setMinimumWidth(fontMetrics().horizontalAdvance("Ga naar adresnummer: 00000") + 24);
    LblText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LblText->setMinimumHeight(2 * fontMetrics().lineSpacing());
    setLayout(column({Label1, grow(MSHFlexGrid1), panel("PicButtons", row({CmdSelect, grow(LblText), cmdClose}))}));
    // A little lower than the desktop, its frame included, which is taken to be as high as the main window's.
    setPreferredSize(1020, desktop.height() - 20 - (parent->frameGeometry().height() - parent->height()));
    openBelow(desktop.topLeft() + QPoint(10, 0));

    on(MSHFlexGrid1, &Grid::sorted, this, &frmAdresZoek::MSHFlexGrid1_Sorted);
    on(MSHFlexGrid1, &Grid::currentRowChanged, this, &frmAdresZoek::captionSelectButton);
    on(MSHFlexGrid1, &Grid::rowClicked, this, &frmAdresZoek::captionSelectButton);
    on(MSHFlexGrid1, &Grid::rowActivated, this, &frmAdresZoek::CmdSelect_Click);
    onKey(MSHFlexGrid1, std::bind_front(&frmAdresZoek::MSHFlexGrid1_KeyPress, this));
    onClick(CmdSelect, this, &frmAdresZoek::CmdSelect_Click);
    onClick(cmdClose, this, [this] { reject(); });
}

std::optional<RelationNr> frmAdresZoek::ask() {
    if (exec() != Accepted) return std::nullopt;
    return (*MSHFlexGrid1->current())["Nr"].toInt();
}

void frmAdresZoek::MSHFlexGrid1_Sorted() {
    searchText_.clear();
    selectRow(0);
    LblText->setText("Lijst is gesorteerd op de kolom " + searchCaption());
}

bool frmAdresZoek::MSHFlexGrid1_KeyPress(const QKeyEvent& key) {
    const QString typed = typedText(key);
    if (key.key() == Qt::Key_Escape) {
        search({});
    } else if (key.key() == Qt::Key_Backspace) {
        if (!searchText_.isEmpty()) search(withoutLastCharacter(searchText_));
    } else if (!typed.isEmpty()) {
        search(searchText_ + typed);
    } else if (isEnter(key)) {
        selectRow(foundRow_);
    } else {
        return false;
    }
    return true;
}

void frmAdresZoek::search(const QString& text) {
    searchText_ = text;
    if (text.isEmpty()) {
        LblText->setText("Zoekterm voor kolom " + searchCaption() + " leeggemaakt");
        return selectRow(0);
    }
    // An ascending list is searched on from the last match, so that a text keeps its place while it grows or
    // shrinks; a descending one from the top.
    const bool descending = MSHFlexGrid1->sortColumn() >= 0 && MSHFlexGrid1->sortOrder() == Qt::DescendingOrder;
    const int found = MSHFlexGrid1->findPrefix(text, descending ? 0 : foundRow_);
    if (found >= 0) {
        LblText->setText(text.toUpper() + " -> gevonden in kolom " + searchCaption());
    } else {
        LblText->setText(text.toUpper() + " -> niet gevonden in kolom " + searchCaption() +
                         "\nDruk op Backspace of Escape om zoekterm aan te passen");
    }
    selectRow(found >= 0 ? found : foundRow_);
}

void frmAdresZoek::selectRow(int position) {
    foundRow_ = position;
    MSHFlexGrid1->setCurrentRow(position);
    captionSelectButton();
}

void frmAdresZoek::captionSelectButton() {
    if (const Row* card = MSHFlexGrid1->current())
        CmdSelect->setText("Ga naar adresnummer: " + (*card)["Nr"].toString());
}

void frmAdresZoek::CmdSelect_Click() {
    if (MSHFlexGrid1->current()) accept();
}

}  // namespace bx
