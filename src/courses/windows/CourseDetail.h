#pragma once

#include "core/Desktop.h"
#include "courses/windows/DayList.h"
#include "courses/windows/EnrolmentList.h"
#include "courses/windows/InvoicingTab.h"
#include "courses/windows/ProductList.h"

#include <QTabWidget>

namespace bx {

/// One course: its fields, its lists and its invoicing. The fields are stored on saving, the lists at once.
class CourseDetail : public QWidget {
    Q_OBJECT

public:
    explicit CourseDetail(Desktop& desktop);

    void open(CourseNr course);
    void showInvoicing() { SSTab1->setCurrentWidget(invoicing_); }
    CourseNr number() const { return stored_.number; }
    EnrolmentList& participants() const { return *participants_; }

    // Both end in finished(), unless the user turns back or saving fails.
    void saveAndClose();
    void cancel();

signals:
    void finished();

private:
    void layOut();
    Course shown() const;
    void showKind();
    void showEndDate(bool shown);
    void subSetDtpicker();
    void pickBranch();
    bool acceptsMissingProducts();
    void save();
    /// Says so, and hands the status list the keyboard, when no status is chosen.
    bool hasStatus();
    void invoiceTicked();
    void mailParticipants();

    Desktop& desktop_;
    Context& context_;
    Course stored_;
    bool openedRunning_ = false;

    QLineEdit* number_ = narrow(textBox("TxtFields_0"), 10);
    DateBox* start_ = new DateBox("TxtFields_1");
    QLineEdit* name_ = textBox("TxtFields_2", 255);
    MemoBox* description_ = new MemoBox("TxtFields_3", 2);
    QLineEdit* branch_ = textBox("TxtFields_8");
    PickList* status_ = new PickList("DataCombo1_0");
    PickList* category_ = new PickList("DataCombo1_1");
    QLabel* endLabel_ = label("Label1_9", "Einddatum");
    DateBox* end_ = new DateBox("DTPicker1_0");
    const std::array<QRadioButton*, 2> OptType{option("OptType_0", "Cursus"), option("OptType_1", "Abonnement")};

    QTabWidget* SSTab1 = tabWidget("SSTab1");
    const ShownCourse shownCourse_ = [this] { return shown(); };
    EnrolmentList* participants_ = new EnrolmentList(desktop_, shownCourse_, Role::Participant);
    EnrolmentList* teachers_ = new EnrolmentList(desktop_, shownCourse_, Role::Teacher);
    DayList* days_ = new DayList(context_, shownCourse_);
    ProductList* products_ = new ProductList(context_, shownCourse_);
    InvoicingTab* invoicing_ = new InvoicingTab(context_, shownCourse_);
};

}  // namespace bx
