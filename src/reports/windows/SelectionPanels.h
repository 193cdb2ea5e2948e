#pragma once

#include "platform/widgets/Kit.h"
#include "reports/rules/Catalogue.h"

#include <QSpinBox>

#include <array>

// The panels with which a report is narrowed down. One with a tick box counts only while that is ticked.
namespace bx {

class PeriodPanel : public QWidget {
public:
    PeriodPanel(const RowSet& months, int year);

    void offer(bool offered);
    void addTo(ReportSelection& selection) const;

private:
    QCheckBox* ChkSelPeriod = checkBox("ChkSelPeriod", "Selecteer &Periode");
    const std::array<PickList*, 2> DataCombo1{new PickList("DataCombo1_0"), new PickList("DataCombo1_1")};
    const std::array<QSpinBox*, 2> TxtYear{named("TxtYear_0", new QSpinBox), named("TxtYear_1", new QSpinBox)};
};

class DatePanel : public QWidget {
public:
    explicit DatePanel(QDate today);

    void offer(bool offered);
    void addTo(ReportSelection& selection) const;

private:
    void checkLastDay();
    void CmdWeek_Click();

    QCheckBox* ChkSelDatum = checkBox("ChkSelDatum", "Selecteer &Datum");
    const std::array<DateBox*, 2> DTPicker1{new DateBox("DTPicker1_0"), new DateBox("DTPicker1_1")};
};

/// One card out of a list. Picking one ticks the box, and ticking the box brings back the last one picked.
class CardPanel : public QWidget {
public:
    /// `remark` stands beside the list.
    CardPanel(QCheckBox* tick, PickList* list, QLabel* remark, RowSet cards, RelationNr preselected);

    /// Lets the remark be the address of the chosen card.
    void showAddress() { showsAddress_ = true; }
    void offer(bool offered);
    /// Nothing while unticked; throws when it is ticked without a card.
    std::optional<RelationNr> card() const;
    QString name() const { return list_->currentText(); }

private:
    void showCard();

    QCheckBox* tick_;
    PickList* list_;
    QLabel* remark_;
    RelationNr preselected_;
    bool showsAddress_ = false;
};

/// The salutation for cards that yield none of their own.
class SalutationPanel : public QWidget {
public:
    explicit SalutationPanel(const QString& text);

    QString text() const { return TxtSalutation->text(); }

private:
    QLineEdit* TxtSalutation = textBox("TxtSalutation");
};

}  // namespace bx
