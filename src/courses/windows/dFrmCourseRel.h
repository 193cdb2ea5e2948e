#pragma once

#include "courses/rules/Enrolments.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The dates of an enrolment, and whether it is active.
class dFrmCourseRel : public Form {
public:
    /// Terms without a next invoice date hide that box, and with a fixed date for everybody it cannot be changed.
    dFrmCourseRel(QWidget* parent, const QString& caption, const EnrolmentTerms& terms, InvoiceMethod method,
                  const QString& remark, QDate today);

    void showRelation(Database& db, RelationNr relation);
    void showListing(const QString& relations);

    std::optional<EnrolmentTerms> ask();

private:
    QFormLayout* dates_ = nullptr;
    MemoBox* address_ = new MemoBox("TxtBlock_0", 4);
    MemoBox* numbers_ = new MemoBox("TxtBlock_1", 4);
    DateBox* start_ = new DateBox("DTPicker1_0");
    DateBox* end_ = new DateBox("DTPicker1_1");
    DateBox* nextInvoice_ = new DateBox("DTPicker1_2");
    QCheckBox* Check1 = checkBox("Check1");
};

}  // namespace bx
