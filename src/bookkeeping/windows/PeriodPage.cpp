#include "bookkeeping/windows/PeriodPage.h"

namespace bx {

PeriodPage::PeriodPage(const Context& context, QWidget* options)
    : calendar(new ClosingCalendar(context)),
      choices(
          panel("picscreen_3",
                column({
                    row({grow(equityCaption), narrow(equity, 36)}),
                    row({grow(paragraph("LblPic3_1", "De journaalposten gaan via het volgende dagboek (tip: maak een "
                                                     "apart dagboek aan voor de jaarafsluiting):")),
                         narrow(journal, 36)}),
                }))),
      options_(options) {
    // The list takes the spare room while it is shown.
    setLayout(column({mainText_, options, calendar, grow(list_, 100), choices, attention_, extraText_, stretch()}));
    layout()->setContentsMargins({});
    layout()->setSpacing(12);
    cleanUp->hide();
    clear();
}

void PeriodPage::clear() {
    for (QWidget* part : QWidgetList{options_, calendar, list_, choices, attention_, extraText_, CmdCheckBalance}) {
        part->hide();
    }
    mainText_->clear();
    setTextColor(mainText_, {});
}

void PeriodPage::sayMore(const QString& text) {
    extraText_->setText(text);
    extraText_->show();
}

void PeriodPage::refuse(const QString& text) {
    say(text);
    setTextColor(mainText_, Qt::red);
    next->setEnabled(false);
}

void PeriodPage::drawAttention(const QString& text, int pointSize) {
    QFont font = LblAttention->font();
    font.setPointSize(pointSize);
    LblAttention->setFont(font);
    LblAttention->setText(text);
    attention_->show();
}

void PeriodPage::showList(Columns columns, RowSet rows, bool checkBoxes) {
    ListView1->setRows({});
    ListView1->setColumns(std::move(columns));
    ListView1->setRows(std::move(rows));
    ListView1->setCheckBoxes(checkBoxes);
    showList();
}

void PeriodPage::reportArchived(const QString& title, const QString& text) {
    list_->hide();
    say(title);
    sayMore(text + "\n\nDruk op Stoppen om dit scherm te sluiten of op Verder om een andere periode af- of ontsluiting "
                   "uit te voeren\n\nHet is ook raadzaam om de opruim functie uit te voeren. Deze kunt u eenvoudig "
                   "starten met onderstaande knop");
    cleanUp->show();
}

}  // namespace bx
