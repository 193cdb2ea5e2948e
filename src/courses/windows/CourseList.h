#pragma once

#include "courses/windows/ShowFilter.h"

namespace bx {

/// The course as it stands on the screen, saved or not.
using ShownCourse = std::function<Course()>;

/// The frame of a course's four lists: rows to tick, and buttons to add, open and remove. A change is stored at once.
class CourseList : public QWidget {
    Q_OBJECT

public:
    void subSetListview();
    /// The same after a change.
    void refill();
    Grid& list() const { return *list_; }

signals:
    void changed();

protected:
    struct Setup {
        int index;  ///< of the list and its buttons in their control arrays
        Columns columns;
        QString addTip;
        QString openTip;
        QString removeTip;
        QString addSeveralTip;  ///< empty for no such button
        bool filtered = true;
    };

    CourseList(Context& context, ShownCourse course, const Setup& setup);

    virtual RowSet read(CourseNr course, Show show) = 0;
    virtual void add(bool several) = 0;
    virtual void open(const Row& row) = 0;
    virtual QString removalQuestion(const Row& row) const = 0;
    virtual void remove(const Row& row) = 0;

    void CmdAdd_Click(bool several);
    void CmdOpen_Click();

    Context& context_;
    Database& db_;
    ShownCourse course_;
    ShowFilter* filter_ = nullptr;

private:
    void CmdDel_Click();

    Grid* list_;
    QToolButton* CmdOpen;
};

}  // namespace bx
