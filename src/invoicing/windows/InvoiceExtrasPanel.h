#pragma once

#include "invoicing/rules/InvoiceDraft.h"
#include "invoicing/rules/Overview.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The card's extra functions: another cycle, another status, and a printed copy.
class InvoiceExtrasPanel : public QWidget {
    Q_OBJECT

public:
    InvoiceExtrasPanel(Context& context, InvoiceDraft& invoice);

    void refresh();
    /// For a credit note.
    void fixCycle() {
        cycleFixed_ = true;
        refresh();
    }
    void hideCycles() { FraSoort->hide(); }
    /// From what is stored, in a status of the user's choice.
    void printCopy();

signals:
    void statusChosen(int status);
    void copyWanted();

private:
    QString statusName(int status) const;
    void CmdAdjustCyclus_Click();
    void CmdAdjustStatus_Click();
    void chooseCycle(Cycle cycle);

    Context& context_;
    InvoiceDraft& invoice_;
    bool cycleFixed_ = false;

    const std::array<std::pair<Cycle, QRadioButton*>, 3> OptFactsrt{
        {{Cycle::Invoice, option("OptFactsrt_0", "Factuur")},
         {Cycle::Declaration, option("OptFactsrt_1", "Declaratie")},
         {Cycle::Quote, option("OptFactsrt_2", "Offerte")}}};
    QWidget* FraSoort = nullptr;
    QPushButton* CmdAdjustCyclus = button("CmdAdjustCyclus", "Aanpassen Cyclus",
                                          "Cyclus aanpassen (factuur, declaratie of offerte cyclus starten)");
    QPushButton* CmdAdjustStatus = button("CmdAdjustStatus", "Aanpassen Status", "Status aanpassen");
};

}  // namespace bx
