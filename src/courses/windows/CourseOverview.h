#pragma once

#include "core/Desktop.h"
#include "courses/windows/ShowFilter.h"

namespace bx {

/// The columns of courseOverview(), with the captions and widths of the definitions database.
Columns overviewColumns(Context& context);

/// The list of courses, with the buttons that work on all of them.
class CourseOverview : public QWidget {
    Q_OBJECT

public:
    explicit CourseOverview(Desktop& desktop);

    /// Reads the courses and counts the enrolments that are due.
    void refresh();

signals:
    void opened(bx::CourseNr course);
    void added(bx::CourseNr course);
    void closed();

private:
    void openSelected();
    void runInvoicing();

    Desktop& desktop_;
    Context& context_;
    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
    ShowFilter* filter_ = new ShowFilter("FraShow_3", 6);
    QPushButton* invoiceButton_ = nullptr;
};

}  // namespace bx
