#pragma once

#include "bookkeeping/windows/VatPanels.h"
#include "core/Desktop.h"

namespace bx {

/// Takes the user through the VAT return of a period, and books it in the last step.
class FrmBTWaangifte : public Form {
public:
    explicit FrmBTWaangifte(Desktop& desktop);

protected:
    void Form_Activate() override;
    void Form_Unload() override { desktop_.returnToDesktop(); }

private:
    enum class Step { Period, Overview, Saldo, Accounts, Summary, Done };

    FrmBTWaangifte(Desktop& desktop, PreviousVatReturn previous);

    bool closeWhenLinesWait();
    bool figuresChanged();
    void goForward();
    void subSetStep(Step step);
    void showPanels();
    void showOverview(const VatOverview& figures);
    void printOverview();
    void book();

    Desktop& desktop_;
    Context& context_;
    Step step_ = Step::Period;

    QWidget* previousEnd_;
    VatPeriodPanel* period_;
    VatOverviewPanel* overview_ = new VatOverviewPanel;
    VatSaldoPanel* saldo_ = new VatSaldoPanel;
    VatAccountsPanel* accounts_ = new VatAccountsPanel(context_);
    QLabel* summaryText_ = paragraph("Label1_12");
    QCheckBox* Check1 = checkBox("Check1", "Periode op slot zetten");
    QWidget* summary_ = panel("PicBTW_5", column({heading("Label1_13", "Samenvatting"), summaryText_, Check1}));
    QLabel* stepCaption_ = bold(paragraph("Label1_6", "Stap 1: selecteer periode"));
    QPushButton* next_ = button("CmdSteps_0", "Volgende >>");
    QPushButton* back_ = button("CmdSteps_1", "<< Vorige");
    QPushButton* cancel_ = button("CmdSteps_2", "Annuleren");
};

}  // namespace bx
