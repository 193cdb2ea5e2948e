#include "bookkeeping/windows/ClosingCalendar.h"

#include <array>

namespace bx {
namespace {

constexpr std::array QuarterTexts{"/ kwartaal 1, ", "/ kwartaal 2 (eerste half jaar), ", "/ kwartaal 3, ",
                                  "/ kwartaal 4, (geheel jaar) "};

}  // namespace

ClosingCalendar::ClosingCalendar(const Context& context) : context_(context) {
    setObjectName("picscreen_1");
    setLayout(column({LblTxtMonthview, row({MonthView1, stretch()}), periodText_}));
    layout()->setContentsMargins({});
    MonthView1->setFirstDayOfWeek(Qt::Monday);
    MonthView1->setSelectedDate(context.gdatClosingDate.addDays(1));
    MonthView1_SelChange();
    on(MonthView1, &QCalendarWidget::selectionChanged, this, &ClosingCalendar::MonthView1_SelChange);
}

void ClosingCalendar::MonthView1_SelChange() {
    if (date() > context_.gdatClosingDate) {
        LblTxtMonthview->setText("Selecteer een einddatum en druk op 'Volgende' om de periode op slot te zetten");
    } else {
        LblTxtMonthview->setText(formatDate(date()) +
                                 " ligt vóór de reeds afgesloten datum, de datum wordt een dag later gezet");
        const QSignalBlocker fromCode(MonthView1);
        MonthView1->setSelectedDate(context_.gdatClosingDate.addDays(1));
    }
    describePeriod();
}

void ClosingCalendar::describePeriod() {
    const QDate day = date();
    const QString month = formatDate(day, "MMMM, yyyy");
    const bool endsMonth = day.day() == day.daysInMonth();
    QString text = "Afsluitperiode tot en met " + formatDate(day) + "\n";
    if (endsMonth) {
        text += "Afsluitperiode tot en met " + month;
        if (day.month() % 3 == 0) text += QuarterTexts.at(day.month() / 3 - 1) + QString::number(day.year());
    } else {
        text += "LET OP: Dit is niet de laatste dag van " + month + ". Dit is geen logische einddatum!";
    }
    periodText_->setText(text);
    setTextColor(periodText_, endsMonth ? QColor() : QColor(Qt::red));
}

}  // namespace bx
