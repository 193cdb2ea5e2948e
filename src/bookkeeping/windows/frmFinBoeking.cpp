#include "bookkeeping/windows/frmFinBoeking.h"

#include "bookkeeping/windows/FrmFinBoekKop.h"
#include "bookkeeping/windows/InvoicePayment.h"
#include "core/rules/MasterTables.h"
#include "core/windows/dFrmDialog.h"
#include "core/windows/dFrmListing.h"

namespace bx {
namespace {

/// In the order of SoortBoek.
constexpr std::array Captions{"Inboeken Facturen", "Inboeken Uitgaven",
                              "Inboeken diverse Ontvangsten (Niet gebruiken voor het inboeken van facturen!)",
                              "Overboeken van Kas/Bank naar andere rekeningen", "Memoriaalboekingen "};

/// The colour stays while the button is disabled, which it is for most of a line.
void highlight(QPushButton* kindButton, bool current) {
    const QColor orange = bgr(0x80C0FF);
    setBackColor(kindButton, current ? orange : QColor());
    if (!current) return;
    QPalette palette = kindButton->palette();
    palette.setColor(QPalette::Disabled, QPalette::Button, orange);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, inkOn(orange));
    kindButton->setPalette(palette);
}

}  // namespace

frmFinBoeking::frmFinBoeking(Desktop& desktop, Mode mode)
    : Form("frmFinBoeking", Captions[0], desktop.mainWindow()),
      desktop_(desktop),
      context_(desktop.context()),
      mode_(mode) {
    layOut();
    connectHeader();
    connectAmounts();
    connectButtons();

    const BookingLine none;
    amounts_->display(none, chart_);
    checks_->display(none);
    showButtons(none);
    desktop.LockForBooking(false);
}

void frmFinBoeking::layOut() {
    LblMededeling->setMargin(4);
    setLayout(
        column({row({CmdSoortBoek[0], CmdSoortBoek[1], CmdSoortBoek[2], CmdSoortBoek[3], stretch(), journal_}), header_,
                grow(row({grow(amounts_, 3), grow(column({checks_, new QLabel("Opmerking:"), grow(remark_)}), 2)})),
                LblMededeling, row({PicPeriod, writeOff_, leaveOpen_, stretch(), CmdAdd, cmdClose, cmdCancel})}));
    setCancelButton(cmdCancel);
}

void frmFinBoeking::connectHeader() {
    for (int index = 0; QPushButton * kindButton : CmdSoortBoek) {
        onClick(kindButton, this, [this, kind = static_cast<SoortBoek>(index++)] { CmdSoortBoek_Click(kind); });
    }
    on(header_->document, &QLineEdit::textEdited, this, [this](const QString& text) { line().document = text; });
    on(remark_, &MemoBox::edited, this, [this] { line().remark = remark_->text(); });
    onClick(header_->CmdGetDate, this, &frmFinBoeking::CmdGetDate_Click);
    onClick(header_->CmdShowPraktijk, this, &frmFinBoeking::CmdShowPraktijk_Click);
    onClick(CmdShowPeriod, this, &frmFinBoeking::CmdShowPeriod_Click);
}

void frmFinBoeking::connectAmounts() {
    onClick(
        amounts_->CmdShowOpenInvoice, this, [this] { pickInvoice({}); }, "Listview1_Click");
    onKey(amounts_->invoice, [this](const QKeyEvent& key) {
        if (typedCharacter(key).isNull()) return false;
        pickInvoice(key.text());
        return true;
    });
    onLeave(amounts_->invoice, [this] {
        if (series_ && line().invoice.number == 0) setNotice({});
    });
    onLeave(amounts_->TxtBoekBedrag, [this] { TxtBoekBedrag_LostFocus(); });

    const auto connectAccount = [this](PickList* list, LedgerLine BookingLine::*amount) {
        on(list, &PickList::picked, this, [this, list, amount] {
            (line().*amount).account = list->key().toInt();
            spelledOut_ |= line().kind == SoortBoek::Transfer;
            showLine();
        });
    };
    connectAccount(amounts_->ownAccount, &BookingLine::own);
    connectAccount(amounts_->contraAccount, &BookingLine::contra);
    connectAccount(amounts_->differenceAccount, &BookingLine::difference);

    for (const int index : {0, 1}) {
        const auto takeCode = [this, index] {
            // Typed text that is no code leaves the line without one, until the user chooses.
            const Row* code = amounts_->vatCode[index]->current();
            line().setVatCode(index, code ? toVatCode(*code) : VatCode());
            showLine();
        };
        const auto takeAmount = [this, index] {
            // The box may have been hidden with the focus in it, when the line it belonged to ended.
            if (line().carriesVat()) line().setVatAmount(index, amounts_->vatAmount[index]->value());
            showLine();
        };
        on(amounts_->vatCode[index], &PickList::picked, this, takeCode, "setBTWaccount");
        onLeave(amounts_->vatAmount[index], takeAmount, "txtfields lostfocus");
    }
}

void frmFinBoeking::connectButtons() {
    onClick(amounts_->CmdCopySaldo, this, [this] {
        series_->copySaldo();
        showLine();
    });
    onClick(amounts_->CmdWisselOverboek, this, [this] {
        line().swapSigns();
        spelledOut_ = true;
        showLine();
    });
    onClick(
        writeOff_, this, [this] { showSettled(writeOffDifference(this, line(), chart_.costs)); }, "cmdAfboeken");
    onClick(
        leaveOpen_, this, [this] { showSettled(leaveInvoiceOpen(this, line())); }, "cmdAfboeken");
    onClick(CmdAdd, this, &frmFinBoeking::CmdAdd_Click, "cmdAdd");
    onClick(cmdClose, this, &frmFinBoeking::cmdClose_Click, "cmdClose");
    onClick(cmdCancel, this, &frmFinBoeking::cmdCancel_Click);
}

void frmFinBoeking::Form_Activate() {
    const auto readChart = [this] { chart_ = BookingChart::read(context_); };
    const auto begin = [this] { series_ = openSeries(); };
    if (guarded(this, readChart, "FormLoad")) guarded(this, begin, "FormActivate");
    if (!series_) return reject();
    amounts_->offer(chart_);
    journal_->setText(journalText(series_->journal()));
    showNewLine();
}

std::optional<BookingSeries> frmFinBoeking::openSeries() {
    Database& db = context_.gcnMain;
    if (const auto* staged = std::get_if<AdjustLine>(&mode_)) return BookingSeries::adjust(db, chart_, staged->key);
    if (const auto* more = std::get_if<MoreLines>(&mode_)) return BookingSeries::resume(db, chart_, more->date);

    const auto chosen = ListSelect(this, "Selecteer uit onderstaande lijst het dagboek waarmee u wilt boeken",
                                   bookableJournals(db), "Selecteer Dagboek");
    if (!chosen) return std::nullopt;
    const Journal journal = ReadJournal(db, chosen->key.toInt());
    const auto document = askText(this,
                                  "Voer het eerste Boekstuknummer in, dit is bijvoorbeeld het bankafschriftnummer. "
                                  "U kunt dit ook later nog invullen of veranderen",
                                  {});
    const QDate date = journal.type == DagboekType::Memorial ? askMemorialDate() : context_.today();
    return BookingSeries::start(context_, chart_, journal,
                                leftWhole(document.value_or(""), BookingHeader::DocumentLength),
                                context_.firstOpenDay(date));
}

QDate frmFinBoeking::askMemorialDate() {
    dFrmDialog dialog(this, "Kies datum",
                      "Een serie memoriaalboekingen kunnen slechts één datum bevatten om fouten te voorkomen in de "
                      "balans. \n\nKies hieronder de boekingsdatum",
                      {"OK"});
    DateBox* box = dialog.addDate("Datum:", context_.today());
    dialog.ask(0);
    const QDate allowed = context_.firstOpenDay(box->value());
    if (allowed != box->value()) {
        tell(this, QString("Periode kan niet voor de afsluitdatum van %1 liggen. De datum wordt nu gezet op %2\n\n"
                           "U kunt de datum evt onstluiten in het scherm 'periode beheer'")
                       .arg(formatDate(context_.gdatClosingDate), formatDate(allowed)));
    }
    return allowed;
}

void frmFinBoeking::showLine() {
    const BookingLine& shown = line();
    setWindowTitle(Captions.at(static_cast<size_t>(shown.kind)));
    header_->display(shown, series_->totals());
    amounts_->display(shown, chart_);
    amounts_->CmdShowOpenInvoice->setVisible(!series_->isAdjusting());
    if (spelledOut_) {
        amounts_->LblOverboek->setText(sOverboekOmschrijving(shown, chart_.accountText(shown.own.account),
                                                             chart_.accountText(shown.contra.account)));
    } else {
        amounts_->LblOverboek->setText(shown.own.sign == DCteken::Credit ? "Er wordt credit geboekt"
                                                                         : "Er wordt Debet geboekt");
    }
    checks_->display(shown);
    if (remark_->text() != shown.remark) remark_->setText(shown.remark);
    period_->setText(QString::number(shown.period));
    showButtons(shown);
}

void frmFinBoeking::showNewLine() {
    spelledOut_ = series_->isAdjusting() && line().kind == SoortBoek::Transfer;
    showLine();
    const bool needsInvoice = line().kind == SoortBoek::InvoicePayment && !series_->isAdjusting();
    (needsInvoice ? amounts_->invoice : amounts_->TxtBoekBedrag)->setFocus(Qt::TabFocusReason);
    setNotice({});
}

void frmFinBoeking::showButtons(const BookingLine& shown) {
    for (int index = 0; QPushButton * kindButton : CmdSoortBoek) {
        kindButton->setVisible(shown.kind != SoortBoek::Memorial);
        kindButton->setEnabled(series_ && series_->mayChangeKind());
        highlight(kindButton, shown.kind == static_cast<SoortBoek>(index++));
    }
    PicPeriod->setVisible(shown.kind == SoortBoek::Memorial);
    for (QPushButton* settle : {writeOff_, leaveOpen_}) {
        settle->setVisible(shown.kind == SoortBoek::InvoicePayment && !shown.isBalanced());
    }
    for (QPushButton* store : {CmdAdd, cmdClose}) store->setEnabled(shown.isBalanced());
}

void frmFinBoeking::setNotice(const QString& text, QColor color) {
    LblMededeling->setText(text);
    setBackColor(LblMededeling, text.isEmpty() ? QColor() : color);
}

void frmFinBoeking::CmdSoortBoek_Click(SoortBoek kind) {
    series_->chooseKind(kind);
    showNewLine();
    if (kind == SoortBoek::InvoicePayment) {
        setNotice("Voer direct het factuurnummer in of kies een openstaande factuur uit het pull down lijst", {});
    } else if (kind == SoortBoek::Transfer) {
        spelledOut_ = true;
        showLine();
    }
}

void frmFinBoeking::CmdGetDate_Click() {
    const auto picked = pickDate(header_->date, line().date);
    if (!picked) return;
    const QDate allowed = context_.firstOpenDay(*picked);
    if (allowed != picked) {
        warn(this,
             "Deze datum ligt in de afgesloten periode, u kunt hier niet meer in boeken\n\n"
             "De eerstmogelijke datum wordt nu gekozen",
             windowTitle());
    }
    series_->chooseDate(allowed);
    showLine();
    header_->date->setFocus();
}

void frmFinBoeking::CmdShowPraktijk_Click() {
    const RowSet branches = currentBranches(context_.gcnMain);
    if (branches.isEmpty()) {
        return warn(this,
                    "U heeft nog geen filiaal ingevoerd of er is geen actueel filiaal meer\n\n"
                    "Ga naar onderhoud om de filialen aan te passen",
                    "Selectie filiaal");
    }
    const Columns columns{{"AgendacodePt", "Praktijk", 120}, {"Praktijkadres", "Praktijkadres", 220}};
    if (const auto picked = pickRow(header_->branch, "ListView3", columns, branches, line().branch)) {
        series_->chooseBranch((*picked)["AgendacodePt"].toString());
        showLine();
        header_->branch->setFocus();
    }
}

void frmFinBoeking::CmdShowPeriod_Click() {
    RowSet periods({"Periode"});
    for (int period = BoekPeriode::Opening; period <= BoekPeriode::YearEnd; ++period) periods.append({period});
    if (const auto picked = pickRow(period_, "ListView2", {{"Periode", "Periode", 80}}, periods, line().period)) {
        line().period = (*picked)[0].toInt();
        showLine();
        period_->setFocus();
    }
}

void frmFinBoeking::pickInvoice(const QString& typed) {
    const auto invoice = pickOpenInvoice(amounts_->invoice, context_.gcnMain, typed);
    if (!invoice) return;
    line().pay(*invoice);
    showLine();
    setNotice(invoiceNotice(*invoice, line().own.amount));
    amounts_->TxtBoekBedrag->setFocus(Qt::TabFocusReason);
}

void frmFinBoeking::TxtBoekBedrag_LostFocus() {
    if (!series_) return;
    const AfboekSoort settlement = line().settlement;
    line().setAmount(amounts_->TxtBoekBedrag->value());
    if (line().settlement != settlement) setNotice({});
    spelledOut_ |= line().kind == SoortBoek::Transfer;
    showLine();
}

void frmFinBoeking::showSettled(const std::optional<QString>& notice) {
    if (!notice) return;
    showLine();
    setNotice(*notice);
    CmdAdd->setFocus();
}

void frmFinBoeking::takeTyping() {
    for (const int index : {0, 1}) {
        NumberBox* box = amounts_->vatAmount[index];
        if (box->isModified()) line().setVatAmount(index, box->value());
    }
    TxtBoekBedrag_LostFocus();
}

bool frmFinBoeking::confirmChoices() {
    const bool staged = line().key != 0 || !line().isBlank();
    const std::optional<size_t> missing = staged ? line().unchosen() : std::nullopt;
    if (!missing) return true;
    const std::array<PickList*, 5> lists{amounts_->ownAccount, amounts_->contraAccount, amounts_->differenceAccount,
                                         amounts_->vatCode[0], amounts_->vatCode[1]};
    tellToChoose(this, lists.at(*missing),
                 *missing < 3 ? "U heeft een niet bestaand of niet actueel rekeningnummer gekozen. Kies een rekening "
                                "uit de lijst"
                              : "U heeft een niet bestaande of niet courante BTW code gebruikt. Kies een BTW code uit "
                                "de lijst",
                 windowTitle());
    return false;
}

bool frmFinBoeking::confirmDocument() {
    if (!line().document.isEmpty()) return true;
    if (confirm(this, "U heeft geen boekstuknummer ingevuld! Doorgaan?", windowTitle(), Icon::Exclamation)) return true;
    header_->document->setFocus();
    return false;
}

void frmFinBoeking::CmdAdd_Click() {
    takeTyping();
    if (!confirmChoices() || !confirmDocument()) return;
    series_->next();
    showNewLine();
}

void frmFinBoeking::cmdCancel_Click() {
    if (!confirm(this,
                 "Alle veranderingen in dit scherm worden geannuleerd. Eerder gemaakte boekingen blijven wel staan\n\n"
                 "Doorgaan?",
                 "Boeking annuleren", Icon::Exclamation)) {
        return takeTyping();
    }
    if (series_->isAdjusting()) return handOverToReview({});
    series_->startLine();
    showNewLine();
}

void frmFinBoeking::cmdClose_Click() {
    takeTyping();
    if (!confirmChoices() || !confirmDocument()) return;
    series_->store();
    if (HasStagedLines(context_.gcnMain)) return handOverToReview(line().date);
    if (confirm(this, "Er staan geen boekingen klaar om verwerkt te worden, wilt u de module inboeken verlaten?", {},
                Icon::None)) {
        accept();
    }
}

void frmFinBoeking::handOverToReview(QDate lastDate) {
    handingOver_ = true;
    accept();
    desktop_.open<FrmFinBoekKop>(Placement::Filling, lastDate);
}

bool frmFinBoeking::Form_QueryUnload(CloseReason reason) {
    if (reason == CloseReason::Program || !series_) return true;
    bool stored = false;
    const auto store = [&] {
        takeTyping();
        if (!confirmChoices()) return;
        series_->store();
        stored = true;
    };
    return guarded(this, store, "FormQueryUnload") && stored &&
           (!HasStagedLines(context_.gcnMain) || confirmLeavingUnposted(this));
}

void frmFinBoeking::Form_Unload() {
    if (handingOver_) return;
    desktop_.LockForBooking(true);
    desktop_.returnToDesktop();
}

}  // namespace bx
