#pragma once

#include "courses/windows/CourseList.h"

#include <QSpinBox>

namespace bx {

/// How and when the participants of a course are invoiced.
class InvoicingTab : public QWidget {
    Q_OBJECT

public:
    InvoicingTab(Context& context, ShownCourse course);

    void fill(const Course& course);
    void readInto(Course& course) const;
    void clearWarning() { LblInvWarning->clear(); }

signals:
    void datesShifted();

private:
    InvoiceMethod method() const;
    void showMethod();
    void CmdAdjustInvoice_Click();

    Context& context_;
    ShownCourse course_;

    QList<QRadioButton*> Option1;
    QSpinBox* months_ = named("TxtFields_10", new QSpinBox);
    DateBox* nextInvoice_ = new DateBox("TxtFields_11");
    QWidget* periodBox_ = nullptr;
    QWidget* nextInvoiceBox_ = nullptr;
    QPushButton* CmdAdjustInvoice = button("CmdAdjustInvoice", "Aanpassen volgende factuurdatum");
    QLabel* LblInvWarning = label("LblInvWarning");
};

}  // namespace bx
