#pragma once

#include "invoicing/rules/Proposals.h"
#include "platform/widgets/Kit.h"

namespace bx {

class InvoiceExtrasPanel;
class InvoiceHeaderPanel;
class InvoiceLinesPanel;
class InvoiceTotalsPanel;

/// The invoice card: the invoices of one relation, one at a time. It is opened through InvoiceCard.h.
class FrmFactuurvoorstel : public Form {
public:
    enum class Mode {
        Existing,
        New,
        Appointment,  ///< just stored for an appointment that names a product
        AppointmentWithoutProduct,
        CreditNote,  ///< accepted when the user wants it made final
        Course,
    };

    FrmFactuurvoorstel(Context& context, QWidget* parent, const QString& caption, Mode mode, InvoiceDraft invoice);

protected:
    void Form_Activate() override;
    bool Form_QueryUnload(CloseReason reason) override;
    void Form_Unload() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void layOut();
    void connectPanels();
    void prepareMode();
    bool isNewProposal() const;
    void askForMissingLine(const QString& source);

    void showInvoice();
    void showHeader();
    void showExtras(bool shown);

    void SubSaveFactuurkop();
    void navigate(Move move);
    void setStatus(int status);
    void CmdDeleteCost_Click();
    void CmdBalie_Click();
    void cmdUpdate_Click();
    bool confirmCreditNote();

    Context& context_;
    const Mode mode_;
    InvoiceDraft invoice_;
    const RelationNr relation_;
    QList<InvoiceNr> numbers_;  // to page through; one that is billed elsewhere meanwhile keeps its place

    InvoiceHeaderPanel* header_;
    InvoiceLinesPanel* lines_;
    InvoiceTotalsPanel* totals_;
    InvoiceExtrasPanel* extras_;
    NavigationBar* navigation_ =
        new NavigationBar({"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"},
                          {"Eerste factuur", "Vorige factuur", "Volgende factuur", "Laatste factuur"});
    QPushButton* CmdExtra = button("CmdExtra", {}, "Extra functies tonen of verbergen");
    QPushButton* CmdBalie =
        button("CmdBalie", "Print &Baliefactuur", "Afdrukken facuur die direct betaald en ingeboekt wordt");
    QPushButton* cmdUpdate = button("cmdUpdate", "&OK", "Factuur opslaan en scherm sluiten");
    QPushButton* cmdCancel = button("cmdCancel", "&Annuleren", "Veranderingen negeren");
};

}  // namespace bx
