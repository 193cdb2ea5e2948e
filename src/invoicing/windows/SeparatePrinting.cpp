#include "invoicing/windows/SeparatePrinting.h"

#include "core/windows/dFrmDialog.h"
#include "core/windows/dFrmListview.h"
#include "invoicing/rules/Runs.h"
#include "invoicing/windows/Printing.h"
#include "platform/Launch.h"
#include "relations/rules/Numbers.h"

#include <QClipboard>
#include <QGuiApplication>

namespace bx {
namespace {

constexpr char Printed[] = "Afgedrukt";
constexpr char Mailed[] = "e-Mail gemaakt";

dFrmListview::Setup listOf(RowSet invoices) {
    invoices.addColumn("Status");
    return {
        .mode = dFrmListview::Mode::PickOne,
        .caption = "Facturen en aanmaningen één voor één afdrukken",
        .explanation =
            "Met deze functie drukt u facturen/aanmaningen één voor één af. Dit is bedoeld om separate pdf bestanden "
            "te maken. U selecteert als printer uw PDF writer (bv Adobe Professional of Cute PDF) en het is aan te "
            "raden om dan altijd direct te printen (dus geen voorbeeld op scherm)\n\n"
            "In de onderstaande lijst staan alle facturen, selecteer een factuur en druk op afdrukken, u kunt in het "
            "scherm van uw PDF writer met plakken (CTRL-V) de juiste naam aan het pdf bestand geven. \n"
            "Als u een factuur hebt afgedrukt dan staat dit in de status kolom. U kunt deze factuur eventueel nog eens "
            "afdrukken.",
        .columns = {{"FactuurnummerGen", "FactuurNr", 80},
                    {"Naam", "Naam", 200},
                    {"TotaalBedrag", "Bedrag", 100, NumberFormat::Standard},
                    {.field = "Omschrijving", .caption = "Omschrijving", .width = 333, .stretch = true},
                    {"Status", "Status", 120}},
        .rows = std::move(invoices),
        .checkBoxes = false,
    };
}

class SeparatePrinting {
public:
    SeparatePrinting(Context& context, QWidget* parent, RunNr run, QString title)
        : context_(context),
          db_(context.gcnMain),
          parent_(parent),
          title_(std::move(title)),
          dialog_(parent, listOf(issuedInvoicesOfRun(db_, run))),
          list_(*dialog_.ListView1) {
        dialog_.Label2->clear();
        dialog_.Label2->show();
        dialog_.OKButton->setText("Afdrukken");
        dialog_.CancelButton->setText("Stoppen");
        dialog_.CmdButton[0]->setText("e-Mails klaarzetten");
        dialog_.CmdButton[0]->show();
    }

    /// Whether every invoice was printed.
    bool run() {
        for (;;) {
            const dFrmListview::Choice choice = dialog_.ask();
            if (choice == dFrmListview::Choice::Ok) {
                while (printSelected() && moveOn()) {
                }
            } else if (choice == dFrmListview::Choice::Extra0) {
                prepareMails();
            } else if (mayStop()) {
                return !someUnprinted();
            }
        }
    }

private:
    QString selectedName() const { return documentName(title_, *list_.current()); }

    bool printSelected() {
        const QString name = selectedName();
        QGuiApplication::clipboard()->setText(name);
        const InvoiceNr invoice = (*list_.current())["Factuurnummer"].toInt();
        if (!printInvoices(context_, parent_, invoicePrintRows(db_, invoice), ClosingLines::Normal,
                           {.windowTitle = RunPrintTitle,
                            .documentTitle = name,
                            .noCancel = true,
                            .alwaysAsk = true,
                            .waitForPreview = true})) {
            dialog_.Label2->setText(name + " is niet afgedrukt");
            return false;
        }
        list_.setField(list_.currentRow(), "Status", Printed);
        dialog_.Label2->setText(name + " is afgedrukt");
        return true;
    }

    /// Selects the next invoice; true when it is to be printed at once.
    bool moveOn() {
        const int next = list_.currentRow() + 1;
        const bool wasLast = next == list_.rowCount();
        const QString message =
            selectedName() +
            " wordt afgedrukt. \nWacht totdat u het factuurnummer als bestandsnaam hebt geplakt (CRTL-V) in het PDF "
            "scherm, druk daarna op " +
            (wasLast ? "'overzicht' om terug te gaan naar de lijst. \nDit was de laatste factuur in de lijst"
                     : "'Naar overzicht' om terug te gaan naar de lijst, of op 'volgende afdrukken' om de volgende "
                       "factuur af te drukken");
        dFrmDialog question(parent_, "Één voor één afdrukken", message, {"Naar overzicht", "Volgende afdrukken"});
        question.CmdAction(1)->setEnabled(!wasLast);
        question.setDefaultButton(question.CmdAction(wasLast ? 0 : 1));
        if (!wasLast) list_.setCurrentRow(next);
        return question.ask(0) == 1;
    }

    void prepareMails() {
        if (!confirm(parent_,
                     "Hiermee maakt u voor alle afgedrukte facturen een e-mail aan als het e-mail adres bekend is. "
                     "Hier dient u nog de factuur aan te koppelen \nDoorgaan?",
                     "e-Mails aanmaken")) {
            return;
        }
        const QString closing = letterClosing(db_);
        for (int position = 0; position < list_.rowCount(); ++position) {
            const Row& invoice = list_.rowAt(position);
            if (invoice["Status"] != Printed) continue;
            const QStringList addresses = mailAddresses(db_, invoice["Relatie"].toInt());
            if (addresses.isEmpty()) continue;
            const QString name = documentName(title_, invoice);
            SendMail(addresses.first(), name,
                     "Hierbij ontvangt u als bijlage de " + name +
                         ". Indien u de bijlage niet kunt openen, neem dan s.v.p contact op dmv een antwoord op deze "
                         "mail. " +
                         closing);
            list_.setField(position, "Status", Mailed);
        }
        dialog_.Label2->setText("e-Mails zijn aangemaakt");
    }

    bool someUnprinted() const {
        for (int position = 0; position < list_.rowCount(); ++position) {
            if (list_.rowAt(position)["Status"].isNull()) return true;
        }
        return false;
    }

    bool mayStop() {
        return !someUnprinted() ||
               confirm(parent_, "U heeft nog niet alle facturen afgedrukt, wilt u stoppen?", {}, Icon::Exclamation);
    }

    Context& context_;
    Database& db_;
    QWidget* parent_;
    QString title_;
    dFrmListview dialog_;
    Grid& list_;
};

}  // namespace

bool sPrintSeparate(Context& context, QWidget* parent, RunNr run, const QString& title) {
    bool printed = false;
    guarded(parent, [&] { printed = SeparatePrinting(context, parent, run, title).run(); });
    return printed;
}

}  // namespace bx
