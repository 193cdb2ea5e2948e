#include "invoicing/windows/FrmFactuurvoorstel.h"

#include "invoicing/windows/FrmGenererenBalie.h"
#include "invoicing/windows/InvoiceExtrasPanel.h"
#include "invoicing/windows/InvoiceHeaderPanel.h"
#include "invoicing/windows/InvoiceLinesPanel.h"
#include "invoicing/windows/InvoiceTotalsPanel.h"
#include "invoicing/windows/Prompts.h"

#include <QApplication>

namespace bx {
namespace {

/// The current relation, unless the invoice has nothing to do with it: then the invoice's client.
RelationNr relationFor(const InvoiceDraft& invoice, RelationNr current) {
    return invoice["Relatie"].toInt() == current ? current : invoice["RelatieLev"].toInt();
}

}  // namespace

FrmFactuurvoorstel::FrmFactuurvoorstel(Context& context, QWidget* parent, const QString& caption, Mode mode,
                                       InvoiceDraft invoice)
    : Form("FrmFactuurvoorstel", caption, parent),
      context_(context),
      mode_(mode),
      invoice_(std::move(invoice)),
      relation_(relationFor(invoice_, context.gintAdresnummer)),
      header_(new InvoiceHeaderPanel(context, invoice_, relation_)),
      lines_(new InvoiceLinesPanel(context, invoice_)),
      totals_(new InvoiceTotalsPanel(invoice_)),
      extras_(new InvoiceExtrasPanel(context, invoice_)) {
    layOut();
    connectPanels();
    for (const Row& listed : invoicesOfRelation(context.gcnMain, relation_, Listed::All)) {
        numbers_ << listed["VolgNr"].toInt();
    }
    showExtras(context.ReadIniFlag("Defaults", "InvoiceExtraFunct", "False"));
    showInvoice();
    prepareMode();
    header_->description->setFocus();
}

void FrmFactuurvoorstel::layOut() {
    setLayout(column({header_, grow(lines_), totals_, horizontalLine("Line1"), extras_,
                      row({navigation_, CmdExtra, stretch(), CmdBalie, cmdUpdate, cmdCancel})}));
    setCancelButton(cmdCancel);
    setPreferredSize(1120, 660);
}

void FrmFactuurvoorstel::connectPanels() {
    on(lines_, &InvoiceLinesPanel::changed, this, &FrmFactuurvoorstel::showHeader);
    on(lines_, &InvoiceLinesPanel::editorOpened, this, [this] {
        extras_->hideCycles();
        setCancelButton(lines_->cancelButton());
    });
    on(lines_, &InvoiceLinesPanel::editorClosed, this, [this] {
        setCancelButton(cmdCancel);
        (cmdUpdate->isEnabled() ? cmdUpdate : cmdCancel)->setFocus();
    });
    on(extras_, &InvoiceExtrasPanel::statusChosen, this, &FrmFactuurvoorstel::setStatus);
    on(extras_, &InvoiceExtrasPanel::copyWanted, this, [this] {
        SubSaveFactuurkop();
        extras_->printCopy();
    });
    on(navigation_, &NavigationBar::moved, this, &FrmFactuurvoorstel::navigate);
    onClick(totals_->CmdDeleteCost, this, &FrmFactuurvoorstel::CmdDeleteCost_Click);
    onClick(CmdExtra, this, [this] { showExtras(extras_->isHidden()); });
    onClick(CmdBalie, this, &FrmFactuurvoorstel::CmdBalie_Click, "cmdBalie");
    onClick(cmdUpdate, this, &FrmFactuurvoorstel::cmdUpdate_Click);
    onClick(cmdCancel, this, [this] { reject(); });
}

void FrmFactuurvoorstel::prepareMode() {
    if (mode_ == Mode::CreditNote) {
        header_->setDateCaption("Datum creditnota");
        navigation_->hide();
        lines_->setEnabled(false);
        extras_->fixCycle();
    } else if (isNewProposal()) {
        header_->setDateCaption("Datum voorstel");
    }
}

bool FrmFactuurvoorstel::isNewProposal() const {
    return mode_ == Mode::New || mode_ == Mode::Appointment || mode_ == Mode::AppointmentWithoutProduct;
}

void FrmFactuurvoorstel::Form_Activate() {
    CenterCursor(cmdUpdate);
    if (isNewProposal() && hasIncompleteBillingCard(context_.gcnMain, invoice_)) {
        tell(this,
             "Het adres van het factuuradres is onvolledig, hierdoor bevat de factuur geen geldig adres!\n\n"
             "Pas het factuuradres eerst aan en maak dan de factuur",
             "Adres niet volledig", Icon::Critical);
    }
    switch (mode_) {
        case Mode::Existing:
        case Mode::New: return;
        case Mode::Appointment: return askForMissingLine("de afspraak of een die niet (meer) bestaat");
        case Mode::AppointmentWithoutProduct: return askForMissingLine("de afspraak");
        case Mode::Course: return askForMissingLine("de cursus of abonnement");
        case Mode::CreditNote:
            return tell(
                this,
                "U kunt in dit scherm alleen de tekst van de omschrijving aanpassen en de datum. Druk daarna op "
                "OK om de credit nota aan te maken. Druk op annuleren om de creditering ongedaan te maken\n\n"
                "De factuurinformatie wordt op het klembord gezet, als u de creditnota in PDF opslaat dan kunt "
                "u met plakken (CTRL-V) de gegevens in de bestandsnaam kopieren",
                "Aanmaken credit factuur", Icon::Information);
    }
}

void FrmFactuurvoorstel::askForMissingLine(const QString& source) {
    if (!invoice_.lines().empty()) return;
    tell(this, "U heeft geen productcode ingevoerd bij " + source + ", u moet de detailregel zelf invoeren",
         "Geen productcode gevonden", Icon::Information);
    lines_->SubNewDetail();
}

void FrmFactuurvoorstel::showInvoice() {
    lines_->refresh();
    showHeader();
}

void FrmFactuurvoorstel::showHeader() {
    header_->refresh();
    totals_->refresh();
    extras_->refresh();

    const InvoiceNr number = invoice_.number();
    if (number != 0 && !numbers_.contains(number)) numbers_ << number;
    navigation_->setStatus(
        number == 0 ? "toevoegen factuur"
                    : QString("Factuur: %1 van totaal %2").arg(numbers_.indexOf(number) + 1).arg(numbers_.size()));

    const bool hasLines = !invoice_.lines().empty();
    navigation_->setEnabled(hasLines);
    cmdUpdate->setEnabled(hasLines);
    CmdBalie->setEnabled(hasLines && mode_ != Mode::CreditNote);
}

void FrmFactuurvoorstel::showExtras(bool shown) {
    extras_->setHidden(!shown);
    CmdExtra->setText(shown ? "Verberg extra &functies" : "Toon extra &functies");
}

void FrmFactuurvoorstel::mousePressEvent(QMouseEvent* event) {
    extras_->hideCycles();
    Form::mousePressEvent(event);
}

void FrmFactuurvoorstel::SubSaveFactuurkop() {
    lines_->closeEditor();
    invoice_.save();
    showHeader();
}

void FrmFactuurvoorstel::navigate(Move move) {
    SubSaveFactuurkop();
    const int position = static_cast<int>(numbers_.indexOf(invoice_.number()));
    const int target = positionAfter(move, position, static_cast<int>(numbers_.size()));
    if (target == position && (move == Move::Next || move == Move::Previous)) QApplication::beep();
    invoice_ = InvoiceDraft(context_.gcnMain, numbers_.at(target));
    showInvoice();
}

void FrmFactuurvoorstel::setStatus(int status) {
    lines_->closeEditor();  // the new status may lock the lines
    invoice_.set("Statusnr", status);
    showInvoice();
    header_->description->setFocus();
    header_->description->moveCursor(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
}

void FrmFactuurvoorstel::CmdDeleteCost_Click() {
    if (invoice_["Statusnr"] == InvoiceStatus::Closed) return;
    invoice_.set("facKosten", 0);
    totals_->refresh();
    cmdUpdate->setFocus();
}

void FrmFactuurvoorstel::CmdBalie_Click() {
    if (!invoice_.isEditable())
        return tell(this, "Factuur is al verstuurd, een balifactuur kan nu niet aangemaakt worden");
    SubSaveFactuurkop();
    if (FrmGenererenBalie(context_, this, invoice_.number()).ask()) accept();
}

void FrmFactuurvoorstel::cmdUpdate_Click() {
    if (mode_ == Mode::CreditNote)
        invoice_.set("DatumAanmaning", openInvoiceDate(this, context_, invoice_["DatumAanmaning"].toDate()));
    SubSaveFactuurkop();
    done(mode_ != Mode::CreditNote || confirmCreditNote() ? Accepted : Rejected);
}

bool FrmFactuurvoorstel::confirmCreditNote() {
    return confirm(this,
                   "U maakt nu een definitieve creditnota aan, deze wordt straks afgedrukt en de gerelateerde factuur "
                   "afgeboekt. \n\nDe gegevens staan op het klembord zodat u deze bij het genereren van een PDF kunt "
                   "gebruiken met plakken (CTRL-V)\n\n Doorgaan?",
                   "Aanmaken Creditnota");
}

bool FrmFactuurvoorstel::Form_QueryUnload(CloseReason reason) {
    if (reason == CloseReason::User && invoice_.isEditable()) {
        const Answer save = askToSaveBeforeClosing(this);
        if (save == Answer::Cancel) return false;
        if (save == Answer::Yes) cmdUpdate_Click();
    }
    // Lines are stored as they are entered, so the totals must follow on every way out. Should that fail, the user is
    // told but not locked in.
    guarded(this, [this] { lines_->closeEditor(); });
    return true;
}

void FrmFactuurvoorstel::Form_Unload() {
    ClearConceptDates(context_.gcnMain);
}

}  // namespace bx
