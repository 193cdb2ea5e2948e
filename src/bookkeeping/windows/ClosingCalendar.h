#pragma once

#include "core/Context.h"
#include "platform/widgets/Kit.h"

#include <QCalendarWidget>

namespace bx {

/// Picks a day after the closing date, and says whether it is a logical end of a period.
class ClosingCalendar : public QWidget {
public:
    explicit ClosingCalendar(const Context& context);

    QDate date() const { return MonthView1->selectedDate(); }

    QCalendarWidget* const MonthView1 = named("MonthView1", new QCalendarWidget);

private:
    void MonthView1_SelChange();
    void describePeriod();

    const Context& context_;
    QLabel* LblTxtMonthview = paragraph("LblTxtMonthview");
    QLabel* periodText_ = bold(paragraph("LblText_1"));
};

}  // namespace bx
