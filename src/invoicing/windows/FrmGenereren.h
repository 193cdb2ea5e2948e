#pragma once

#include "core/Desktop.h"
#include "invoicing/rules/Runs.h"
#include "invoicing/windows/RunTabs.h"

#include <QTabWidget>

namespace bx {

/// Invoice and reminder runs. It shows either the due statuses and the history, or the run that waits to be executed.
class FrmGenereren : public Form {
public:
    explicit FrmGenereren(Desktop& desktop);

protected:
    void Form_Activate() override;
    bool Form_QueryUnload(CloseReason reason) override;
    void Form_Unload() override;

private:
    void layOut();
    void setRunDate(QDate date);
    void sGenerateRun(const Row& step);
    void showView();
    void backToStatusList();
    void fillLists();
    void warnIfNumbering(const Run& run);
    void showStage(int value, const QString& text);

    void CmdVerwijderTijdelijk_Click();
    void CmdAnnuleren_Click();
    void CmdPrint_Click();
    void CmdPrintExample_Click();
    void CmdPrintRun_Click(const Row& run);
    bool confirmNumbering();
    bool execute(const Run& run, Decimal fee);
    /// Whether every invoice was printed (or shown).
    bool printRun(RunNr run, const QString& title, bool justExecuted);

    Desktop& desktop_;
    Context& context_;
    QDate runDate_;
    std::optional<Run> pending_;
    QString pendingTitle_;

    DateBox* TxtDate = new DateBox("TxtFields_1");
    QToolButton* CmdGetDate = calendarButton("CmdGetDate", TxtDate);
    QTabWidget* SSTab1 = tabWidget("SSTab1");
    DueStepsTab* dueTab_ = new DueStepsTab;
    RunHistoryTab* historyTab_ = new RunHistoryTab;
    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
    QLabel* LblKosten = label("lblLabels_2", "Kosten bij deze factuur:");
    NumberBox* TxtKosten = narrow(new NumberBox("TxtKosten", NumberFormat::Fixed), 10);
    QCheckBox* ChkSeparate = checkBox(
        "ChkSeparate", "Één voor één afdrukken. Dit is handig als u één of meerdere PDF bestanden wilt aanmaken");
    QProgressBar* Pbr = progressBar("Pbr");
    QLabel* TxtVoortgang = label("TxtVoortgang");
    QPushButton* CmdVerwijderTijdelijk = button("CmdVerwijderTijdelijk", "Factuur deze keer niet genereren");
    QPushButton* CmdAnnuleren = button("CmdAnnuleren", "<- Vorige");
    QPushButton* CmdPrintExample = button("CmdPrintExample", "Voorbeeld Afdrukken");
    QPushButton* CmdPrint = button("CmdPrint", "Afdrukken");
    QPushButton* cmdClose = button("cmdClose", "Afsluiten");
};

}  // namespace bx
