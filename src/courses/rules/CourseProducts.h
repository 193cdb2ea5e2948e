#pragma once

#include "courses/rules/Courses.h"

namespace bx {

/// What every participant is invoiced for. Rate, unit and VAT always come from the product itself.
struct CourseProduct {
    QString code;
    QString text;
    Decimal quantity = 1;
};

/// The lines whose product and VAT code exist: the columns of Tbl_ProjectCourseProd, with the product's Tarief, Per,
/// Kostprijs, Soort and Percentage, and `totaalbedrag` including VAT.
RowSet courseProducts(Database& db, CourseNr course);

void addCourseProduct(Database& db, const Course& course, const CourseProduct& product);
void changeCourseProduct(Database& db, const Course& course, int number, const CourseProduct& product);
void removeCourseProduct(Database& db, CourseNr course, int number);

}  // namespace bx
