#include "reports/windows/SelectionPanels.h"

namespace bx {
namespace {

/// The tick boxes stand in a column of their own, whichever panels are shown.
void arrange(QWidget* panel, QWidget* lead, std::initializer_list<Item> fields) {
    panel->setLayout(row({narrow(lead, 19), grow(row(fields))}));
    panel->layout()->setContentsMargins({});
}

}  // namespace

PeriodPanel::PeriodPanel(const RowSet& months, int year) {
    for (const int end : {0, 1}) {
        DataCombo1[end]->setRows(months, "MaandNr", "MaandText");
        DataCombo1[end]->setKey(end == 0 ? 1 : 12);
        DataCombo1[end]->setMinimumContentsLength(8);
        TxtYear[end]->setRange(1900, 2999);
        TxtYear[end]->setValue(year);
    }
    QWidget* fields = panel("PicPeriod", row({form({{"Vanaf maand", DataCombo1[0]}, {"Vanaf jaar", TxtYear[0]}}),
                                              form({{"t/m maand", DataCombo1[1]}, {"t/m jaar", TxtYear[1]}})}));
    arrange(this, ChkSelPeriod, {fields, stretch()});

    on(ChkSelPeriod, &QCheckBox::toggled, fields, &QWidget::setEnabled);
    on(TxtYear[0], &QSpinBox::valueChanged, this, [this](int first) {
        TxtYear[1]->setMinimum(first);
        TxtYear[1]->setValue(first);
    });
    TxtYear[1]->setMinimum(year);
    TxtYear[1]->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void PeriodPanel::offer(bool offered) {
    setVisible(offered);
    ChkSelPeriod->setChecked(offered);
}

void PeriodPanel::addTo(ReportSelection& selection) const {
    if (!ChkSelPeriod->isChecked()) return;
    for (PickList* list : DataCombo1) {
        if (list->current()) continue;
        list->setFocus();
        throw InputError("Kies een maand uit de lijst");
    }
    const auto month = [this](int end) { return TxtYear[end]->value() * 100 + DataCombo1[end]->key().toInt(); };
    const auto text = [this](int end) {
        return DataCombo1[end]->currentText() + " " + QString::number(TxtYear[end]->value());
    };
    if (month(1) < month(0))
        throw InputError("De periode eindigt voordat zij begint. Kies een latere maand bij 't/m maand'");
    selection.period = {month(0), month(1)};
    selection.texts.Selection1 = text(0) + " t/m " + text(1);
}

DatePanel::DatePanel(QDate today) {
    for (DateBox* box : DTPicker1) box->setValue(today);
    QPushButton* CmdWeek = button("CmdWeek", "&Week");
    arrange(this, ChkSelDatum,
            {form({{"Vanaf", DTPicker1[0]}}), form({{"tot en met", DTPicker1[1]}}), CmdWeek, stretch()});

    on(DTPicker1[0], &DateBox::edited, DTPicker1[1], &DateBox::setValue);
    on(DTPicker1[1], &DateBox::edited, this, &DatePanel::checkLastDay);
    onClick(CmdWeek, this, &DatePanel::CmdWeek_Click);
}

void DatePanel::offer(bool offered) {
    setVisible(offered);
    ChkSelDatum->setChecked(offered);
}

void DatePanel::addTo(ReportSelection& selection) const {
    if (!ChkSelDatum->isChecked()) return;
    selection.dates = {DTPicker1[0]->value(), DTPicker1[1]->value()};
    selection.texts.Selection2 = formatDate(selection.dates->first) + " t/m " + formatDate(selection.dates->second);
}

void DatePanel::checkLastDay() {
    if (DTPicker1[1]->value() >= DTPicker1[0]->value()) return;
    // The message stands beside the date that it refuses.
    tell(this, "Datum tot en met moet later zijn dan de datum vanaf");
    DTPicker1[1]->setValue(DTPicker1[0]->value());
}

void DatePanel::CmdWeek_Click() {
    const QDate day = DTPicker1[0]->value();
    const QDate monday = day.addDays(Qt::Monday - day.dayOfWeek());
    DTPicker1[0]->setValue(monday);
    DTPicker1[1]->setValue(monday.addDays(7));
}

CardPanel::CardPanel(QCheckBox* tick, PickList* list, QLabel* remark, RowSet cards, RelationNr preselected)
    : tick_(tick), list_(list), remark_(remark), preselected_(preselected) {
    list_->setRows(std::move(cards), "adresnummer", "Naam");
    list_->setMinimumContentsLength(28);
    remark_->setMinimumHeight(2 * fontMetrics().lineSpacing());
    arrange(this, tick_, {list_, grow(remark_)});

    on(tick_, &QCheckBox::toggled, this, &CardPanel::showCard);
    on(list_, &PickList::picked, this, [this] {
        preselected_ = list_->key().toInt();
        tick_->setChecked(true);
        showCard();
    });
}

void CardPanel::offer(bool offered) {
    setVisible(offered);
    if (!offered) tick_->setChecked(false);
}

std::optional<RelationNr> CardPanel::card() const {
    if (!tick_->isChecked()) return std::nullopt;
    if (list_->current()) return list_->key().toInt();
    list_->setFocus();
    throw InputError("Kies een naam uit de lijst of zet het vinkje bij '" + tick_->text().remove(u'&') + "' uit");
}

void CardPanel::showCard() {
    list_->setKey(tick_->isChecked() ? Value(preselected_) : Value());
    if (!showsAddress_) return;
    const Row* card = list_->current();
    const auto field = [card](const char* name) { return (*card)[name].toString(); };
    remark_->setText(card ? field("ADRES") + "\n" + field("POSTCODE") + "  " + field("PLAATS") : QString());
}

SalutationPanel::SalutationPanel(const QString& text) {
    TxtSalutation->setText(text);
    arrange(this, label("LblSalutation", "Briefaanhef algemeen"), {narrow(TxtSalutation, 44), stretch()});
}

}  // namespace bx
