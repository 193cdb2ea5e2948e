#pragma once

#include "core/Desktop.h"
#include "courses/rules/Enrolments.h"
#include "courses/windows/CourseList.h"

namespace bx {

/// The participants of a course, or its teachers.
class EnrolmentList : public CourseList {
public:
    EnrolmentList(Desktop& desktop, ShownCourse course, Role role);

    /// Enrols this relation, without the list of cards.
    void enrolRelation(RelationNr relation);
    /// Opens this relation's enrolment, if it is one of this list; `show` can only widen the filter.
    void openRelation(RelationNr relation, Show show);

protected:
    RowSet read(CourseNr course, Show show) override;
    void add(bool several) override;
    void open(const Row& row) override;
    QString removalQuestion(const Row& row) const override;
    void remove(const Row& row) override;

private:
    static Setup setupFor(Role role);
    RowSet pickCards(bool several);
    /// `listing` names the relations when there may be several.
    void subSelectRelations(const QList<RelationNr>& relations, const QString& listing);
    bool mayReturn(const Row& enrolment);

    const Desktop& desktop_;
    Role role_;
};

}  // namespace bx
