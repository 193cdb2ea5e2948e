#pragma once

#include "platform/widgets/Kit.h"
#include "relations/rules/Links.h"

#include <array>

namespace bx {

/// A question of the address card, with up to three answers and, on request, a choice of linked cards and parts.
class dFrmKopieAdres : public Form {
public:
    /// The first answer cancels; an empty one has no button.
    dFrmKopieAdres(QWidget* parent, const QString& caption, const QString& explanation, const QStringList& answers);

    /// Lists the rows of linksOf(), with a tick at those that live at `address`.
    void offerLinks(RowSet links, const QString& address);
    /// The index of the answer.
    int ask();

    QList<RelationNr> tickedCards() const;
    CardParts tickedParts() const;

private:
    Grid* ListView1 = new Grid("ListView1", {{"Naam", "Naam", 270},
                                             {.field = "AdresTxt", .caption = "Adres", .width = 260, .stretch = true},
                                             {.field = "Click", .caption = "Rel.Nr.", .width = 60, .right = true}});
    const std::array<QCheckBox*, 4> Chk_Items{
        checkBox("Chk_Items_0", "Kopieer adresgegevens"), checkBox("Chk_Items_1", "Kopieer gekoppeld filiaal"),
        checkBox("Chk_Items_2", "Kopieer kenmerken (actueel of verwijderen)"),
        checkBox("Chk_Items_3",
                 "Kopieer telefoongegevens (alle aanwezige nummers worden overschreven bij de relatie!)")};
    QWidget* PicOptions = panel("PicOptions", column({Chk_Items[0], Chk_Items[1], Chk_Items[2], Chk_Items[3]}));
    int answer_ = 0;
};

}  // namespace bx
