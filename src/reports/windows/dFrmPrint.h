#pragma once

#include "platform/widgets/Kit.h"
#include "reports/rules/PrintPref.h"

#include <QSpinBox>

namespace bx {

struct PrintChoice {
    QString printer;
    int copies = 1;
    bool preview = false;
};

/// Asks where a report should go, and lets the user say so once and for all.
class dFrmPrint : public Form {
public:
    struct Setup {
        QString fixedPrinter;  ///< empty lets the user choose
        bool noCancel = false;
        bool noPreview = false;
    };

    dFrmPrint(Context& context, QWidget* parent, const Setup& setup);

    /// Nothing when cancelled.
    std::optional<PrintChoice> ask();

private:
    enum class Button { Cancel, Print, Preview };

    void listPrinters(const QString& preselected);
    QWidget* optionsPanel();
    void CmdPrint_Click(Button pressed);
    void CmdOptions_Click();

    Context& context_;
    QComboBox* ImageCombo1 = named("ImageCombo1", new QComboBox);
    QSpinBox* TxtAantal = named("TxtAantal", new QSpinBox);
    QPushButton* CmdOptions = button("CmdOptions", "Meer >>>");
    QWidget* options_ = optionsPanel();
    std::optional<PrintChoice> choice_;
};

}  // namespace bx
