#include "relations/windows/dFrmAddKoppel.h"

#include "relations/rules/Cards.h"

namespace bx {
namespace {

constexpr char SwapCaption[] = "Wissel adressen om";

QLayout* endLayout(QLineEdit* number, MemoBox* description) {
    description->setMinimumWidth(250);
    return column({row({new QLabel("Adresnummer "), shownOnly(narrow(number, 7)), stretch()}), shownOnly(description)});
}

}  // namespace

LinkEnd LinkEnd::of(const Row& card, const QString& name) {
    return {card["adresnummer"].toInt(), (name.isEmpty() ? fullName(card) : name) + CrLf + postalAddress(card)};
}

dFrmAddKoppel::dFrmAddKoppel(QWidget* parent, Database& db, LinkEnd from, const std::optional<LinkEnd>& to)
    : Form("dFrmAddKoppel", "Toevoegen gekoppeld adres", parent),
      db_(db),
      from_(std::move(from)),
      to_(to.value_or(LinkEnd{0, "Kies een naam uit de lijst"})) {
    QPushButton* CmdShowListview = button("CmdShowListview", "Kies te koppelen adres");
    QPushButton* CmdWissel = button("CmdWissel", SwapCaption);
    QPushButton* OKButton = button("OKButton", "OK");
    QPushButton* CancelButton = button("CancelButton", "Annuleren");
    setDefaultButton(OKButton);
    setCancelButton(CancelButton);
    DataCombo1->setTexts(linkKinds(db));
    DataCombo1->setMinimumContentsLength(14);
    ListView1->setSortable(Grid::SortBy::Value, false);
    ListView1->setMinimumHeight(300);

    QGridLayout* kind = new QGridLayout;
    kind->addWidget(new QLabel("Soort kopeling "), 0, 1, Qt::AlignBottom);
    kind->addWidget(bold(label("Label1_0", "is")), 1, 0);
    kind->addWidget(DataCombo1, 1, 1);
    kind->addWidget(bold(label("Label1_1", "van")), 1, 2);
    setLayout(column({row({endLayout(TxtAdresnrVan, TxtNaamVan), column({stretch(), kind, stretch()}),
                           endLayout(TxtAdresnrNaar, TxtNaamNaar)}),
                      Label2, ListView1, row({CmdShowListview, CmdWissel, stretch(), OKButton, CancelButton})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // the dialog grows and shrinks with its list
    showEnds();

    onClick(CmdShowListview, this, &dFrmAddKoppel::CmdShowListview_Click);
    onClick(CmdWissel, this, [this] {
        std::swap(from_, to_);
        showEnds();
    });
    onClick(OKButton, this, &dFrmAddKoppel::OKButton_Click);
    onClick(CancelButton, this, [this] { reject(); });
    on(ListView1, &Grid::rowClicked, this, &dFrmAddKoppel::ListView1_Click);
    on(ListView1, &Grid::rowActivated, this, &dFrmAddKoppel::ListView1_Click);
    on(DataCombo1, &PickList::picked, this, [this] {
        showHint(QString("U kunt eventueel met de knop '%1' de koppeling omkeren").arg(SwapCaption), Qt::AlignLeft);
    });

    if (to) {
        CmdShowListview->hide();
        ListView1->hide();
    } else {
        ListView1->setRows(linkCandidates(db));
        CmdShowListview_Click();
    }
}

void dFrmAddKoppel::Form_Activate() {
    if (ListView1->isHidden()) askKind();
}

void dFrmAddKoppel::mousePressEvent(QMouseEvent* event) {
    if (childAt(event->pos()) != Label2) Label2->clear();
    ListView1->hide();
}

void dFrmAddKoppel::showEnds() {
    TxtAdresnrVan->setText(QString::number(from_.relation));
    TxtNaamVan->setText(from_.description);
    TxtAdresnrNaar->setText(QString::number(to_.relation));
    TxtNaamNaar->setText(to_.description);
}

void dFrmAddKoppel::showHint(const QString& text, Qt::Alignment alignment) {
    Label2->setText(text);
    Label2->setAlignment(alignment);
}

void dFrmAddKoppel::CmdShowListview_Click() {
    showHint("Kies uit onderstaande lijst een relatie die u aan uw cliënt wilt koppelen", Qt::AlignLeft);
    ListView1->show();
    ListView1->setFocus();
}

void dFrmAddKoppel::ListView1_Click(int position) {
    to_ = LinkEnd::of(readCard(db_, ListView1->rowAt(position)["adresnummer"].toInt()).value());
    showEnds();
    ListView1->hide();
    askKind();
}

void dFrmAddKoppel::askKind() {
    showHint("Kies het soort koppeling", Qt::AlignHCenter);
    DataCombo1->dropDown();
}

void dFrmAddKoppel::OKButton_Click() {
    const QString incomplete = "Niet alle velden zijn gevuld";
    const Link link{from_.relation, to_.relation, DataCombo1->key().toString()};
    if (link.from == 0 || link.to == 0) {
        if (ListView1->rowCount() == 0) return warn(this, "U moet een adres kiezen", incomplete);
        // The list may have been put away with a click beside it.
        CmdShowListview_Click();
        return tellToChoose(this, ListView1, "U moet een adres kiezen", incomplete, Icon::Exclamation);
    }
    if (link.kind.isEmpty())
        return tellToChoose(this, DataCombo1, "U moet een soort koppeling kiezen", incomplete, Icon::Exclamation);
    if (addLink(db_, link)) return accept();
    warn(this, "U heeft deze koppeling al voor deze relatie, kies een ander koppelsoort of een andere cliënt",
         "Dubbele invoer");
}

}  // namespace bx
