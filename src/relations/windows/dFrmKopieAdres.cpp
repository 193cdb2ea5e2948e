#include "relations/windows/dFrmKopieAdres.h"

namespace bx {

dFrmKopieAdres::dFrmKopieAdres(QWidget* parent, const QString& caption, const QString& explanation,
                               const QStringList& answers)
    : Form("dFrmKopieAdres", caption, parent) {
    QHBoxLayout* buttons = row({stretch()});
    QPushButton* first = nullptr;
    for (const int index : {1, 2, 0}) {
        if (answers.at(index).isEmpty()) continue;
        QPushButton* CmdOptie = button(element("CmdOptie", index), answers.at(index));
        onClick(CmdOptie, this, [this, index] {
            answer_ = index;
            accept();
        });
        buttons->addWidget(CmdOptie);
        if (!first) first = CmdOptie;
        if (index == 0) setCancelButton(CmdOptie);
    }
    setDefaultButton(first);
    setLayout(column({paragraph("Label1", explanation), grow(ListView1), PicOptions, buttons}));
    ListView1->hide();
    PicOptions->hide();
    setPreferredSize(540, 160);
}

void dFrmKopieAdres::offerLinks(RowSet links, const QString& address) {
    ListView1->setCheckBoxes(true);
    ListView1->setRows(std::move(links));
    for (int position = 0; position < ListView1->rowCount(); ++position) {
        ListView1->setTicked(position, ListView1->rowAt(position)["AdresTxt"].toString() == address);
    }
    ListView1->setCurrentRow(0);
    ListView1->show();
    PicOptions->show();
    ListView1->setFocus();
    setPreferredSize(680, 460);
}

int dFrmKopieAdres::ask() {
    exec();
    return answer_;
}

QList<RelationNr> dFrmKopieAdres::tickedCards() const {
    QList<RelationNr> cards;
    for (const Row& link : ListView1->tickedRows()) cards << link["Click"].toInt();
    return cards;
}

CardParts dFrmKopieAdres::tickedParts() const {
    return {Chk_Items[0]->isChecked(), Chk_Items[1]->isChecked(), Chk_Items[2]->isChecked(), Chk_Items[3]->isChecked()};
}

}  // namespace bx
