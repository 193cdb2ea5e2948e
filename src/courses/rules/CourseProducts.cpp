#include "courses/rules/CourseProducts.h"

namespace bx {

RowSet courseProducts(Database& db, CourseNr course) {
    return db.select("SELECT l.*, Tarief, Per, Kostprijs, Soort, Percentage, "
                     "pcpAmount * Tarief * (100 + Percentage) / 100.0 AS totaalbedrag FROM Tbl_ProjectCourseProd l "
                     "JOIN Tbl_FinProducten ON Productcode = pcpProductcode JOIN Tbl_BTW ON Soort = fpBTWcode "
                     "WHERE pcpProject = ? ORDER BY pcpDetailID",
                     course);
}

void addCourseProduct(Database& db, const Course& course, const CourseProduct& product) {
    Transaction transaction(db);
    const int number =
        db.scalar("SELECT max(pcpDetailID) FROM Tbl_ProjectCourseProd WHERE pcpProject = ?", course.number).toInt() + 1;
    db.insert("Tbl_ProjectCourseProd", {{"pcpProject", course.number}, {"pcpDetailID", number}});
    changeCourseProduct(db, course, number, product);
    transaction.commit();
}

void changeCourseProduct(Database& db, const Course& course, int number, const CourseProduct& product) {
    Transaction transaction(db);
    db.update("Tbl_ProjectCourseProd",
              {{"pcpProductcode", product.code},
               {"pcpProductDescription", product.text},
               {"pcpDatumConsult", course.start},
               {"pcpAmount", product.quantity}},
              {{"pcpProject", course.number}, {"pcpDetailID", number}});
    // An amount that is too large throws now, and not each time the course is opened.
    courseProducts(db, course.number);
    transaction.commit();
}

void removeCourseProduct(Database& db, CourseNr course, int number) {
    db.execute("DELETE FROM Tbl_ProjectCourseProd WHERE pcpProject = ? AND pcpDetailID = ?", course, number);
}

}  // namespace bx
