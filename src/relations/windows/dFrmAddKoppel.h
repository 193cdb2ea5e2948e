#pragma once

#include "platform/widgets/Kit.h"
#include "relations/rules/Links.h"

namespace bx {

/// One of the two cards of a link, as the dialog shows it.
struct LinkEnd {
    /// By default under the card's own name.
    static LinkEnd of(const Row& card, const QString& name = {});

    RelationNr relation = 0;
    QString description;
};

/// Adds a link, laid out as the sentence "this card is such a kind of that card". Accepted when it was stored.
class dFrmAddKoppel : public Form {
public:
    /// Without `to`, the user picks that card from a list.
    dFrmAddKoppel(QWidget* parent, Database& db, LinkEnd from, const std::optional<LinkEnd>& to = {});

protected:
    void Form_Activate() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showEnds();
    void showHint(const QString& text, Qt::Alignment alignment);
    void CmdShowListview_Click();
    void ListView1_Click(int position);
    void askKind();
    void OKButton_Click();

    Database& db_;
    LinkEnd from_;
    LinkEnd to_;

    QLineEdit* TxtAdresnrVan = textBox("TxtAdresnrVan");
    QLineEdit* TxtAdresnrNaar = textBox("TxtAdresnrNaar");
    MemoBox* TxtNaamVan = new MemoBox("TxtNaamVan");
    MemoBox* TxtNaamNaar = new MemoBox("TxtNaamNaar");
    PickList* DataCombo1 = new PickList("DataCombo1");
    QLabel* Label2 = label("Label2");
    Grid* ListView1 =
        new Grid("ListView1", {{.field = "ACHTERNAAM", .caption = "Achternaam", .width = 150, .stretch = true},
                               {"Naam", "Voornaam", 130},
                               {"ADRES", "Adres", 170},
                               {"POSTCODE", "Postcode", 75},
                               {"PLAATS", "Plaats", 120},
                               {.field = "adresnummer", .caption = "Nummer", .width = 70, .right = true}});
};

}  // namespace bx
