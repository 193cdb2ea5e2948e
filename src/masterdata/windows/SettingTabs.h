#pragma once

#include "masterdata/windows/SettingFields.h"
#include "reports/rules/PrintPref.h"

namespace bx {

QWidget* appointmentsTab(const Context& context, SettingFields& fields);
QWidget* addressCardTab(SettingFields& fields);

/// How courses and subscriptions are invoiced.
class CourseTab : public QWidget {
public:
    explicit CourseTab(SettingFields& fields);

private:
    QLayout* invoiceText();
    void sShowCourseSample();

    const std::array<QLineEdit*, 4> TxtCourseNames;
    QLineEdit* TxtCrsInvoice;
    QLabel* courseSample_ = previewLabel("LblCrsVoorbeeld_0");
    QLabel* subscriptionSample_ = previewLabel("LblCrsVoorbeeld_1");
};

/// The backup reminder, the desktop's colour, mail and printing.
class MiscellaneousTab : public QWidget {
public:
    MiscellaneousTab(const Context& context, SettingFields& fields);

    QColor desktopColor() const { return color_; }

private:
    QGroupBox* colorFrame();
    QGroupBox* printFrame();
    void showColor(QColor color);
    void chooseColor();
    void Option2_Click(PrintPref preference);

    QColor color_;
    PrintPref printPref_;
    QLabel* LblColor = label("LblColor");
    QLabel* LblOptions = paragraph("LblOptions");
};

}  // namespace bx
