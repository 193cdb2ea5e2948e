#pragma once

#include "bookkeeping/windows/ClosingCalendar.h"

namespace bx {

/// What the steps of period management show. Each step starts with an empty page and brings up what it needs.
class PeriodPage : public QWidget {
public:
    /// `options` is the panel of the start screen.
    PeriodPage(const Context& context, QWidget* options);

    void clear();
    void say(const QString& text) { mainText_->setText(text); }
    void sayMore(const QString& text);
    /// Says in red why the job cannot go on.
    void refuse(const QString& text);
    void drawAttention(const QString& text, int pointSize = 24);
    void showList(Columns columns, RowSet rows, bool checkBoxes = false);
    /// With the rows and ticks that it had.
    void showList() { list_->show(); }
    /// The end of a job that has moved rows to the archives.
    void reportArchived(const QString& title, const QString& text);

    ClosingCalendar* const calendar;
    Grid* const ListView1 = new Grid("ListView1");
    QLabel* const equityCaption = paragraph("LblPic3_0");
    PickList* const equity = new PickList("DataCombo1");
    PickList* const journal = new PickList("DataCombo2");
    QWidget* const choices;

    // The window lays these out.
    QPushButton* const CmdCheckBalance = button("CmdCheckBalance", "Check Balans");
    QPushButton* const next = button("CmdSteps_0", "Volgende >>");
    QPushButton* const cleanUp = button("CmdSteps_1", "Opruim functie");
    QPushButton* const back = button("CmdSteps_2", "<< Vorige");

private:
    QWidget* options_;
    QLabel* mainText_ = bold(paragraph("LblText_0"));
    QLabel* extraText_ = paragraph("LblText_2");
    QWidget* list_ = panel("picscreen_2", column({ListView1}));
    QLabel* LblAttention = bold(paragraph("LblAttention"));
    QWidget* attention_ = panel("picscreen_4", row({picture("Image1", "warning", 40), grow(LblAttention)}));
};

/// One of the things that period management can do, as steps that are counted from 1.
class PeriodJob {
public:
    enum class Outcome {
        Shown,
        PreviousStep,
        Cancelled,  ///< to the start screen, with this job still chosen
        Finished,
    };

    PeriodJob(Context& context, PeriodPage& page) : context_(context), page_(page) {}
    virtual ~PeriodJob() = default;

    virtual Outcome runStep(int step) = 0;

protected:
    Context& context_;
    PeriodPage& page_;
};

}  // namespace bx
