#pragma once

#include "courses/windows/CourseList.h"

namespace bx {

/// What every participant of a course is invoiced for.
class ProductList : public CourseList {
public:
    ProductList(Context& context, ShownCourse course);

protected:
    RowSet read(CourseNr course, Show show) override;
    void add(bool several) override;
    void open(const Row& row) override;
    QString removalQuestion(const Row& row) const override;
    void remove(const Row& row) override;
};

}  // namespace bx
