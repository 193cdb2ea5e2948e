#include "bookkeeping/windows/frmBookChange.h"

#include "core/windows/dFrmFactStatus.h"
#include "core/windows/dFrmListing.h"

namespace bx {
namespace {

/// The last status that a reopened invoice can be given.
constexpr int LastReminder = 14;

/// Without a field of its own, a column sorts as text.
Column numberColumn(const char* field, const QString& caption, int width, NumberFormat format = NumberFormat::Plain) {
    return {.caption = caption, .width = width, .right = true, .text = [=](const Row& entry) {
                return displayText(entry[field], format);
            }};
}

Columns entryColumns() {
    return {
        {"fdnBoekdatum", "Boekdatum"},
        {"fdnDagboekdatum", "Invoerdatum"},
        {"fdnBoekstuknr", "Boekstknr", 87},
        numberColumn("fdnBedrag", "Bedrag", 80, NumberFormat::Standard),
        {"DCtxt", "D/C", 47},
        {.field = "fdnOpmerking", .caption = "Opmerking", .width = 200, .stretch = true},
        {"fdnFiliaal", "Filiaal"},
        {"fdDagboekNaam", "Dagboek", 167},
        numberColumn("fdnFactuurnummer", "Factuurnr", 100),
        numberColumn("fdnNummer", "Referentie nr", 100),
    };
}

QString memorialHint(const PostedLines& lines) {
    const QString total = "Totaal van de te wijzigen memoriaalboekingingen is " +
                          formatNumber(lines.total, NumberFormat::Standard) + "\n";
    if (!lines.total.isZero()) {
        return total +
               "Memoriaal moet tot 0,00 salderen. Selecteer meerdere regels uit dezelfde memoriaalboeking. U "
               "doet dit door de SHIFT ingedrukt te houden en de laatste regel van de boeking aan te klikken\n\n";
    }
    return total + "U kunt de gegevens aanpassen\n\n" +
           (lines.datesDiffer ? "\nLET OP: u selecteert verschillende boekingsdatums, deze worden allen overschreven "
                                "naar één datum\n\n"
                              : "");
}

}  // namespace

frmBookChange::frmBookChange(Desktop& desktop, Journal& journal)
    : Form("frmBookChange", "Aanpassen gemaakte boekingen", desktop.mainWindow()),
      desktop_(desktop),
      context_(desktop.context()),
      journal_(journal),
      ListView1(new Grid("ListView1", entryColumns())),
      document_(textBox("TxtField_1", context_.gcnMain.maxLength("Tbl_FinDagBoeking", "fdnBoekstuknr"))) {
    QToolButton* CmdGetDate = iconButton("CmdGetDate", "calendar", "Kies een boekdatum");
    QPushButton* otherJournal = button("CmdButtons_2", "Ander dagboek", "Kies een ander dagboek");
    QPushButton* close = button("CmdButtons_0", "Afsluiten", "Sluit deze functie af");
    QGroupBox* Frame1 = group("Frame1", "Basisgegevens boeking",
                              form({
                                  {label("LblField_0", "Boekdatum"), row({date_, CmdGetDate, stretch()})},
                                  {label("LblField_1", "Boekstuknr"), document_},
                                  {label("LblField_3", "Opmerking"), remark_},
                                  {label("LblField_2", "Filiaal"), branch_},
                              }));
    setLayout(column({
        message_,
        grow(ListView1),
        grow(row({grow(Frame1, 2), grow(lines_, 3)})),
        panel("PicButtons", row({write_, undo_, stretch(), otherJournal, close})),
    }));
    ListView1->setSortable(Grid::SortBy::Value, false);
    setLocked(date_, true);
    branch_->setTexts(allBranchCodes(context_.gcnMain));
    setCancelButton(close);
    setPreferredSize(1120, 680);

    on(ListView1, &Grid::currentRowChanged, this, &frmBookChange::ListView1_Click, "Click List 1");
    on(ListView1, &Grid::sorted, this, &frmBookChange::ListView1_Click, "Click kolom List 1");
    on(lines_, &PostedLinesPanel::accountChanged, this, &frmBookChange::ListView1_Click);
    onClick(CmdGetDate, this, &frmBookChange::CmdGetDate_Click);
    onClick(close, this, [this] { unload(); });
    onClick(write_, this, &frmBookChange::writeBasics, "Command nr 1");
    onClick(otherJournal, this, &frmBookChange::subListDagboek, "Command nr 2");
    onClick(undo_, this, &frmBookChange::undoBooking, "Command nr 3");
}

void frmBookChange::subListDagboek() {
    Database& db = context_.gcnMain;
    const auto choice = ListSelect(this, "Selecteer uit onderstaande lijst het dagboek waarin u wilt wijzigen",
                                   bookableJournals(db), "Selecteer Dagboek");
    journal_ = GetJournal(db, choice ? choice->key.toInt() : journal_.number)
                   .value_or(Journal{.type = DagboekType::Financial});
    message_->setText(isMemorial() ? "Selecteer een aaneengesloten reeks boekingen. Houd de SHIFT knop ingedrukt en "
                                     "klik op de laatste boekingsregel"
                                   : "");
    message_->setVisible(isMemorial());
    ListView1->setSelectionMode(isMemorial() ? Grid::ExtendedSelection : Grid::SingleSelection);
    subFormatList();
    if (ListView1->rowCount() == 0) tell(this, "Er zijn geen boekingen te wijzigen");
}

void frmBookChange::subFormatList() {
    // Fresh columns end the user's sorting, which may have torn memorial bookings apart.
    ListView1->setColumns(entryColumns());
    // After a failure the list is empty, never that of the previous journal.
    RowSet entries;
    const auto read = [&] { entries = changeableEntries(context_.gcnMain, journal_.number, context_.gdatClosingDate); };
    guarded(this, read, "Format list");
    ListView1->setRows(std::move(entries));
    ListView1->setCurrentRow(0);
    ListView1_Click();
    ListView1->setFocus();
}

void frmBookChange::ListView1_Click() {
    write_->setEnabled(false);
    undo_->setEnabled(false);
    readSelection();
    if (selection_.isEmpty()) {
        lines_->setLines({}, {});
        return setBasics({.branch = context_.gstrDefaultPraktijk});
    }
    const PostedLines lines = postedLines(context_.gcnMain, selection_);
    lines_->setLines(lines.rows, (isMemorial() ? memorialHint(lines) : "") +
                                     "U kunt een rekening aanpassen door op een regel in de journaalpost te klikken");
    setBasics({shown_["fdnBoekdatum"].toDate(), shown_["fdnBoekstuknr"].toString(), shown_["fdnOpmerking"].toString(),
               shown_["fdnFiliaal"].toString()});
    const bool changeable = !lines.rows.isEmpty() && (!isMemorial() || lines.total.isZero());
    write_->setEnabled(changeable);
    undo_->setEnabled(changeable);
}

// The first unbroken run of selected entries. The one with the focus is shown, if it is among them.
void frmBookChange::readSelection() {
    selection_.clear();
    for (int position = 0; position < ListView1->rowCount(); ++position) {
        if (!ListView1->selectionModel()->isSelected(ListView1->model()->index(position, 0))) {
            if (selection_.isEmpty()) continue;
            break;
        }
        const Row& entry = ListView1->rowAt(position);
        if (selection_.isEmpty() || position == ListView1->currentIndex().row()) shown_ = entry;
        selection_ << entry["fdnNummer"].toInt();
    }
}

void frmBookChange::setBasics(const EntryBasics& basics) {
    setBookingDate(basics.bookedOn);
    document_->setText(basics.document);
    remark_->setText(basics.remark);
    branch_->setKey(basics.branch);
}

EntryBasics frmBookChange::basics() const {
    return {bookedOn_, document_->text(), remark_->text(), branch_->key().toString()};
}

void frmBookChange::setBookingDate(QDate date) {
    bookedOn_ = date;
    date_->setText(formatDate(date));
}

void frmBookChange::CmdGetDate_Click() {
    if (!bookedOn_.isValid()) return;
    const std::optional<QDate> picked = pickDate(date_, bookedOn_);
    if (!picked) return;
    const QDate allowed = context_.firstOpenDay(*picked);
    if (allowed != picked) {
        warn(this,
             "Deze datum ligt in de afgesloten periode, u kunt geen boekingen maken in deze periode\n\n"
             "De eerstmogelijke datum wordt nu gekozen, u kunt in het scherm 'periode afsluiten', de periode weer "
             "ontsluiten",
             windowTitle());
    }
    setBookingDate(allowed);
}

void frmBookChange::writeBasics() {
    if (!confirm(this, "Wilt u de boeking aanpassen met de veranderde gegevens?", "Journaalposten")) return;
    ChangeEntries(context_.gcnMain, selection_, basics());
    subFormatList();
}

void frmBookChange::undoBooking() {
    const QString title = "Boeking ongedaan maken";
    const auto isSure = [&](const QString& question) {
        return confirm(this, question, title, Icon::Exclamation, Answer::No);
    };
    if (!isSure("LET OP, u gaat met deze functie de gehele boeking ongedaan maken. U kunt na het uitvoeren van deze "
                "functie de originele bedragen niet meer terughalen!\n\nDe bedragen worden op 0,00 gezet, de "
                "journaalpost blijft wel bestaan voor het audittrail. U wordt gevraagd om de reden, deze wordt in het "
                "opmerkingenveld geplaatst\n\nDoorgaan?")) {
        return;
    }

    Undo undo{.entries = selection_, .journalType = journal_.type, .basics = basics()};
    const PrintedNr invoice = shown_["fdnFactuurnummer"].toLong();
    if (invoice != 0 && isLiveInvoice(context_.gcnMain, invoice)) {
        const std::optional<InvoiceStatus> status = askReopenedStatus();
        if (!status) return;
        undo.reopening = Reopening{invoice, shown_["fdnBedrag"].toDecimal(), *status};
    } else if (invoice != 0) {
        warn(this,
             QString("Factuur %1 is bij de jaarafsluiting gearchiveerd en kan niet meer worden opengezet. Alleen de "
                     "boeking wordt ongedaan gemaakt")
                 .arg(invoice),
             title);
    }
    undo.reason = askText(this, "Voer hier de reden in van het ongedaan maken", title).value_or("");
    if (!isSure("Weet u zeker dat u deze boeking ongedaan wilt maken?")) return;
    UndoEntries(context_.gcnMain, undo);
    subFormatList();
}

std::optional<InvoiceStatus> frmBookChange::askReopenedStatus() {
    const QString prompt =
        "U wilt een boeking ongedaan maken waarop ook een factuur is geboekt. De factuurstatus wordt dan ook weer "
        "teruggezet van gesloten naar open. \n\nU dient nu aan te geven wat de status moet zijn. Brelafonix kan niet "
        "bepalen wat de voorlaatste status is, dit dient u uit uw administratie te halen.\n\nAls u niet zeker bent van "
        "de vorige status dan kunt u hier status factuur kiezen. De factuur loopt dan wel weer mee in de totale "
        "aanmaningscyclus";
    const auto status = GetInvoiuceStatus(this, context_.gcnMain, static_cast<int>(InvoiceStatus::Invoiced),
                                          LastReminder, prompt, {}, false);
    return status ? std::optional(InvoiceStatus{*status}) : std::nullopt;
}

}  // namespace bx
