#pragma once

#include "core/Desktop.h"
#include "courses/windows/ShowFilter.h"

namespace bx {

/// The panel with the current relation's projects and its enrolments in courses and subscriptions.
class FrmProjectKop : public Panel {
public:
    explicit FrmProjectKop(Desktop& desktop);

    void refresh() override;

private:
    void openCurrent();
    void remove();
    void add();
    void openEnrolment(const Row& enrolment);
    void enrolInCourse();
    std::optional<CourseNr> fSelectCourse();

    QString noun_;
    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
    ShowFilter* filter_ = new ShowFilter("PicShow", 0);
};

}  // namespace bx
