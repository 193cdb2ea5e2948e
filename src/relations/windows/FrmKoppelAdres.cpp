#include "relations/windows/FrmKoppelAdres.h"

#include "relations/rules/Cards.h"
#include "relations/windows/dFrmAddKoppel.h"

namespace bx {
namespace {

constexpr quint32 IncomingColor = 0xE8E7C8;

}  // namespace

FrmKoppelAdres::FrmKoppelAdres(Desktop& desktop) : Panel("FrmKoppelAdres", "Gekoppelde adressen", desktop) {
    MSHFlexGrid1->setToolTip("Dubbel klik op een adres om daar rechtstreeks heen te gaan");
    MSHFlexGrid1->setAlternatingRowColors(false);
    MSHFlexGrid1->setBackColors(
        [](const Row& link, int) { return link["R"].toBool() ? bgr(IncomingColor) : QColor(); });
    on(MSHFlexGrid1, &Grid::rowActivated, this, &FrmKoppelAdres::goToLinkedCard);
    onKey(MSHFlexGrid1, [this](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Delete && key.key() != Qt::Key_Backspace) return false;
        removeLink();
        return true;
    });

    QPushButton* goTo = button("CmdControlButton_0", "Ga naar..", "Naar de gerelateerde kaart");
    QPushButton* remove = button("CmdControlButton_1", "Verwijder", "Verwijder deze relatiekoppeling");
    QPushButton* add = button("CmdControlButton_2", "Nieuw", "Maak nieuwe relatiekoppeling");
    onClick(goTo, this, &FrmKoppelAdres::goToLinkedCard);
    onClick(remove, this, &FrmKoppelAdres::removeLink);
    onClick(add, this, &FrmKoppelAdres::newLink);
    setLayout(column({grow(MSHFlexGrid1), panel("PicButtons", row({goTo, remove, stretch(), add}))}));
    layout()->setContentsMargins(6, 6, 6, 6);
}

void FrmKoppelAdres::refresh() {
    MSHFlexGrid1->setRows(linksOf(context_.gcnMain, context_.gintAdresnummer));
    MSHFlexGrid1->setCurrentRow(0);
}

void FrmKoppelAdres::goToLinkedCard() {
    const Row* link = MSHFlexGrid1->current();
    if (!link) {
        desktop_.setMessage("Er zijn geen gekoppelde adressen om te openen");
        return MSHFlexGrid1->setFocus();
    }
    desktop_.showRelation((*link)["Click"].toInt());
}

void FrmKoppelAdres::removeLink() {
    if (!MSHFlexGrid1->current()) return;
    const Row link = *MSHFlexGrid1->current();
    if (!confirm(this, "Wilt u de relatie\n\n" + link["Naam"].toString() + "\n\nVerwijderen?", "Verwijderen koppeling",
                 Icon::Question, Answer::No)) {
        return;
    }
    deleteLink(context_.gcnMain, linkIn(link));
    refresh();
}

void FrmKoppelAdres::newLink() {
    const auto card = readCard(context_.gcnMain, context_.gintAdresnummer);
    if (card && dFrmAddKoppel(this, context_.gcnMain, LinkEnd::of(*card)).exec() == Accepted) refresh();
}

}  // namespace bx
