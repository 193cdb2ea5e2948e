#include "courses/windows/ProductList.h"

#include "courses/windows/dFrmProducten.h"

namespace bx {

ProductList::ProductList(Context& context, ShownCourse course)
    : CourseList(
          context, std::move(course),
          {.index = 3,
           .columns = {{"pcpProductcode", "Product code", 133},
                       {.field = "pcpProductDescription", .caption = "Omschrijving", .width = 267, .stretch = true},
                       {"Tarief", "Tarief", 67, NumberFormat::Currency},
                       {"Per", "per", 67},
                       {.field = "pcpAmount", .caption = "Aantal", .width = 67, .right = true},
                       {.field = "Soort", .caption = "BTW", .width = 100, .right = true},
                       {"totaalbedrag", "Totaal inc BTW", 133, NumberFormat::Currency}},
           .addTip = "Product toevoegen",
           .openTip = "Productgegevens openen en aanpassen",
           .removeTip = "Geselecteerde product(en) uit cursus of abonnement verrwijderen",
           .filtered = false}) {}

RowSet ProductList::read(CourseNr course, Show) {
    return courseProducts(db_, course);
}

void ProductList::add(bool) {
    if (const auto product = dFrmProducten(this, db_, {}).ask()) addCourseProduct(db_, course_(), *product);
}

void ProductList::open(const Row& row) {
    const CourseProduct stored{row["pcpProductcode"].toString(), row["pcpProductDescription"].toString(),
                               row["pcpAmount"].toDecimal()};
    if (const auto product = dFrmProducten(this, db_, stored).ask())
        changeCourseProduct(db_, course_(), row["pcpDetailID"].toInt(), *product);
}

QString ProductList::removalQuestion(const Row& row) const {
    return "Wilt u het product " + row["pcpProductcode"].toString() + " - " + row["pcpProductDescription"].toString() +
           " uit deze cursus verwijderen?";
}

void ProductList::remove(const Row& row) {
    removeCourseProduct(db_, row["pcpProject"].toInt(), row["pcpDetailID"].toInt());
}

}  // namespace bx
