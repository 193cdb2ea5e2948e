#pragma once

#include "courses/windows/CourseDetail.h"
#include "courses/windows/CourseOverview.h"

#include <QStackedLayout>

namespace bx {

/// Courses and subscriptions: their overview, or the details of one.
class FrmProjectCourse : public Form {
public:
    /// Opens the window, or brings it to the front.
    static FrmProjectCourse& openOn(Desktop& desktop) { return desktop.open<FrmProjectCourse>(Placement::Floating); }

    explicit FrmProjectCourse(Desktop& desktop);

    /// Shows that course, after asking what is to become of another one that is open. Null when that one stays.
    CourseDetail* switchTo(CourseNr course);

protected:
    bool Form_QueryUnload(CloseReason reason) override;

private:
    bool showsOverview() const { return screens_->currentWidget() == overview_; }
    void subSetScreen(QWidget* screen);
    void subOpenCourse(CourseNr course);

    QStackedLayout* screens_ = new QStackedLayout(this);
    CourseOverview* overview_;
    CourseDetail* detail_;
};

}  // namespace bx
