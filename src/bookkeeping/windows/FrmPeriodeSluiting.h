#pragma once

#include "bookkeeping/windows/PeriodPage.h"
#include "core/Desktop.h"

#include <memory>

namespace bx {

/// Period management: a wizard to lock or unlock the books, to close a year and to archive closed projects.
class FrmPeriodeSluiting : public Form {
public:
    explicit FrmPeriodeSluiting(Desktop& desktop);

protected:
    void Form_Activate() override;
    void Form_Unload() override;

private:
    struct Option {
        QRadioButton* button;
        QLabel* explanation;
        std::unique_ptr<PeriodJob> job;
    };
    enum OptionIndex { Lock, Unlock };

    void addOption(const QString& title, const QString& description, std::unique_ptr<PeriodJob> job);
    PeriodJob& chosenJob() const;
    void subSetStep(int step);
    void runStep(int step);
    void showStart();
    /// `undone`: the books are as they were before the job.
    void reportFailure(const QString& part, const Error& error, bool undone = false);
    /// Closes this window and goes on with other work.
    void leaveFor(const std::function<void(Desktop&)>& work);

    Desktop& desktop_;
    Context& context_;
    int mintStep = 0;  ///< 0 is the start screen
    std::vector<Option> options_;

    QLabel* lblStep = heading("lblStep", {});
    QWidget* optionPanel_ = panel("picscreen_0", column({}));
    PeriodPage* page_ = new PeriodPage(context_, optionPanel_);
};

}  // namespace bx
