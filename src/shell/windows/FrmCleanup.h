#pragma once

#include "core/Desktop.h"
#include "platform/widgets/Kit.h"
#include "shell/rules/Cleanup.h"

namespace bx {

/// Walks through the data that is no longer needed, one table a step, and deletes what the user leaves in the list.
class FrmCleanup : public Form {
public:
    explicit FrmCleanup(Desktop& desktop);

protected:
    void Form_Activate() override;
    void Form_Unload() override;

private:
    static constexpr int Introduction = 1;

    /// Null on the first and the last page.
    const CleanupStep* step() const;
    /// Goes a page on or back, and further while there are no master rows to list.
    void turnPage(int direction);
    void sShowStep();
    void showCandidates(RowSet candidates);
    void focusNextAction();
    void sDeleteEntry();
    void ok_Click();
    void stop_Click();

    Desktop& desktop_;
    Context& context_;
    int page_ = Introduction;
    RowSet candidates_;
    QDate listedUpTo_;  // the date of the appointments listed

    QLabel* explanation_ = paragraph("LblText_0");
    QLabel* deleteHint_ = bold(paragraph("LblText_1", "Druk op OK om de items in de lijst definitief te verwijderen"));
    QLabel* feedback_ = paragraph("LblText_2");
    QLabel* image_ = picture("Image1", "remove", 64);
    QLabel* TxtSturing = label("TxtSturing");
    DateBox* DTPicker1 = new DateBox("DTPicker1");
    QWidget* PicDate = panel("PicDate", row({label({}, "Afspraken tot en met:"), DTPicker1, stretch()}));
    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
    QPushButton* ok_ = button("CmdSteps_0", "OK");
    QPushButton* skip_ = button("CmdSteps_1", "Overslaan >>");
    QPushButton* back_ = button("CmdSteps_2", "<< Vorige");
    QPushButton* stop_ = button("CmdSteps_3", "Stoppen");
};

}  // namespace bx
