#pragma once

#include "courses/rules/CourseProducts.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// One product line of a course. Rate, unit and VAT are only shown: they belong to the product.
class dFrmProducten : public Form {
public:
    /// Without a line it makes a new one. An existing line keeps its text when another product is picked.
    dFrmProducten(QWidget* parent, Database& db, const std::optional<CourseProduct>& line);

    std::optional<CourseProduct> ask();

protected:
    void Form_Activate() override;

private:
    void CmdShowListview_Click();
    void SubFillFields();
    bool fCheckProductLine();

    Database& db_;
    RowSet products_;
    bool keepsText_;

    QLineEdit* TxtProductcode = narrow(textBox("TxtProductcode", 20), 16);
    QLineEdit* text_ = selectingOnFocus(textBox("txtDetFields_0"));
    NumberBox* quantity_ = selectingOnFocus(narrow(new NumberBox("txtDetFields_1"), 10));
    NumberBox* rate_ = selectingOnFocus(narrow(new NumberBox("txtDetFields_2", NumberFormat::Fixed), 10));
    QLineEdit* unit_ = selectingOnFocus(narrow(textBox("txtDetFields_3"), 10));
    NumberBox* vat_ = selectingOnFocus(narrow(new NumberBox("txtDetFields_4"), 10));
    QLineEdit* vatCode_ = selectingOnFocus(narrow(textBox("txtDetFields_9"), 10));
};

}  // namespace bx
