#pragma once

#include "courses/windows/CourseList.h"

namespace bx {

/// The days on which a course meets.
class DayList : public CourseList {
public:
    DayList(Context& context, ShownCourse course);

protected:
    RowSet read(CourseNr course, Show show) override;
    void add(bool several) override;
    void open(const Row& row) override;
    QString removalQuestion(const Row& row) const override;
    void remove(const Row& row) override;
};

}  // namespace bx
