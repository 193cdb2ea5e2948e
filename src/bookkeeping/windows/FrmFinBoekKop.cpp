#include "bookkeeping/windows/FrmFinBoekKop.h"

#include <QScopeGuard>

namespace bx {
namespace {

Columns gridColumns() {
    return {{.field = "Boekdatum", .caption = "Boekdatum", .width = 100, .right = true, .bold = true},
            {"Boekstuk", "Boekstuk", 67},
            {.field = "FactNr", .caption = "FactNr", .width = 47, .right = true},
            {"Filiaal", "Filiaal", 80},
            {.field = "Totaal", .caption = "Totaal", .width = 100, .format = NumberFormat::Fixed, .bold = true},
            {.field = "Opmerking", .caption = "Opmerking", .width = 200, .stretch = true},
            {"GBrek1", "GBrek1", 100},
            {"GBrek2", "GBrek2", 100},
            {"GBrekBTW1", "GBrekBTW1", 100},
            {"GBrek3", "GBrek3", 100},
            {"GBrekBTW2", "GBrekBTW2", 100}};
}

/// "0400: -12,50"
QString posting(const LedgerLine& line) {
    return QString::number(line.account).rightJustified(4, u'0') + ": " + amountText(net(line.amount, line.sign));
}

QString postingIfUsed(const LedgerLine& line) {
    return line.amount.isZero() ? QString() : posting(line);
}

RowSet gridRows(const std::vector<BookingLine>& lines) {
    QStringList fields;
    for (const Column& shown : gridColumns()) fields << shown.field;
    RowSet rows(fields);
    for (const BookingLine& line : lines) {
        rows.append({formatDate(line.date, "dd-MM-yyyy"), line.document,
                     line.invoice.number == 0 ? Value() : Value(line.invoice.number), line.branch, line.ownNet(),
                     line.remark, posting(line.own), posting(line.contra), postingIfUsed(line.vat[0]),
                     postingIfUsed(line.difference), postingIfUsed(line.vat[1])});
    }
    return rows;
}

}  // namespace

FrmFinBoekKop::FrmFinBoekKop(Desktop& desktop, QDate lastDate)
    : Form("FrmFinBoekKop", "Verwerken Boeking", desktop.mainWindow()),
      desktop_(desktop),
      context_(desktop.context()),
      lastDate_(lastDate),
      MSHFlexGrid1(new Grid("MSHFlexGrid1", gridColumns())) {
    auto* adjust = button("cmdAdjustBooking", "Aanpassen", "Pas geselecteerde betaling aan");
    auto* remove = button("cmdDeleteBooking", "Verwijderen", "Verwijder geselecteerde betaling");
    auto* back = button("CmdBack", "Meer inboeken", "Verder gaan met inboeken");
    auto* advice = bold(paragraph(
        "lblLabels_4", "Controleer de boekdatum, het bedrag en de grootboekrekeningen goed alvorens te verwerken!"));
    setLayout(column({row({journal_, stretch(), totals_}), Label1, grow(MSHFlexGrid1), advice,
                      row({adjust, remove, stretch(), PicMededeling, back, cmdClose})}));
    PicMededeling->hide();
    cmdClose->setEnabled(false);
    MSHFlexGrid1->setBackColors([this](const Row&, int column) {
        return MSHFlexGrid1->columns().at(column).bold ? QColor(Qt::yellow) : QColor();
    });

    on(MSHFlexGrid1, &Grid::rowActivated, this, &FrmFinBoekKop::cmdAdjustBooking_Click);
    onClick(adjust, this, &FrmFinBoekKop::cmdAdjustBooking_Click);
    onClick(remove, this, &FrmFinBoekKop::cmdDeleteBooking_Click);
    onClick(back, this, &FrmFinBoekKop::CmdBack_Click);
    onClick(cmdClose, this, &FrmFinBoekKop::cmdClose_Click);
    desktop.LockForBooking(false);
}

void FrmFinBoekKop::Form_Activate() {
    FormatGrid();
    if (!lastDate_.isValid() && !lines_.empty()) lastDate_ = lines_.front().date;
    MSHFlexGrid1->setFocus();
    checkBalance();
}

void FrmFinBoekKop::FormatGrid() {
    Database& db = context_.gcnMain;
    const auto fill = [&] {
        lines_ = StagedLines(db);
        MSHFlexGrid1->setRows(gridRows(lines_));
        MSHFlexGrid1->setCurrentRow(0);
        if (lines_.empty()) return totals_->display({});
        const JournalNr journal = lines_.front().journal;
        journal_->setText(journalText(ReadJournal(db, journal)));
        totals_->display({JournalBalance(db, journal), Mutation(lines_)});
    };
    guarded(this, fill, Trap({}, "\nModule: FormatGrid", "Boekings kop"));
}

void FrmFinBoekKop::checkBalance() {
    const Imbalance imbalance = FindImbalance(lines_);
    cmdClose->setEnabled(imbalance.isNone());
    if (imbalance.memorialSaldo.isZero()) {
        Label1->setText(
            "Onderstaande betalingen en ontvangsten staan op het punt om definitief geboekt te worden. Druk "
            "op de knop Verwerken om dit te doen. \nU kunt nu ook nog boekingen aanpassen (mbv de knop of "
            "door te dubbelklikken op de regel) of verwijderen. Na verwerken kan dit niet meer");
    } else {
        Label1->setText("Alle memoriaalboekingen moeten optellen tot een saldo van 0 om te kunnen verwerken, er is "
                        "momenteel een saldo van: " +
                        amountText(imbalance.memorialSaldo));
    }
    if (imbalance.lines.isEmpty()) return;
    QString numbers;
    for (const int number : imbalance.lines) numbers += QString::number(number) + ", ";
    tell(this,
         "Het saldo in regel(s) " + numbers +
             " is ongelijk aan nul. Dit duidt op een invoerfout.Controleer de gegevens of haal deze regel weg",
         {}, Icon::Critical);
}

const BookingLine* FrmFinBoekKop::selectedLine() {
    if (MSHFlexGrid1->current()) return &lines_.at(MSHFlexGrid1->currentRow());
    tellToChoose(this, MSHFlexGrid1, "Selecteer eerst een regel");
    return nullptr;
}

void FrmFinBoekKop::handOverToEntry(frmFinBoeking::Mode mode) {
    handingOver_ = true;
    accept();
    desktop_.open<frmFinBoeking>(Placement::Filling, mode);
}

void FrmFinBoekKop::cmdAdjustBooking_Click() {
    if (const BookingLine* line = selectedLine()) handOverToEntry(frmFinBoeking::AdjustLine{line->key});
}

void FrmFinBoekKop::CmdBack_Click() {
    if (!lines_.empty()) return handOverToEntry(frmFinBoeking::MoreLines{lastDate_});
    tell(this, "Voor het verder boeken heeft Brelafonix gegevens nodig uit de lijst van boekingen. Zojuist heeft u "
               "echter alle boekingen verwijderd. Om verder te boeken dient u dit scherm te verlaten en de functie "
               "Inboeken opnieuw te kiezen");
}

void FrmFinBoekKop::cmdDeleteBooking_Click() {
    const BookingLine* line = selectedLine();
    if (!line) return;
    const bool isLast = lines_.size() == 1;
    const QString warning =
        isLast
            ? "Let op, dit is de laatste boeking, als u deze verwijdert dan sluit het scherm boekingen automatisch.\n"
            : "";
    if (!confirm(this, warning + "Wilt u de geselecteerde boeking verwijderen?", "Verwijderen")) return;
    DeleteStagedLine(context_.gcnMain, line->key);
    if (isLast) return accept();
    FormatGrid();
    checkBalance();
}

void FrmFinBoekKop::cmdClose_Click() {
    if (lines_.empty()) return accept();
    if (!confirmOk(this,
                   "De ingevoerde betalingen staan op het punt om definitief verwerkt te worden\n\n"
                   "Druk op OK als u dit wilt, Annuleren om in dit scherm te blijven",
                   "Verwerken betalingen")) {
        return;
    }
    {
        const BusyCursor busy;
        const auto done = qScopeGuard([this] { PicMededeling->hide(); });
        PicMededeling->show();
        repaint();
        PostBookings(context_.gcnMain, context_.today(), PaidInvoices::Update);
    }
    accept();
}

bool FrmFinBoekKop::Form_QueryUnload(CloseReason reason) {
    return reason == CloseReason::Program || lines_.empty() || confirmLeavingUnposted(this);
}

void FrmFinBoekKop::Form_Unload() {
    if (handingOver_) return;
    desktop_.LockForBooking(true);
    desktop_.returnToDesktop();
}

}  // namespace bx
