#include "platform/Printers.h"
#include "reports/rules/PrintPref.h"
#include "reports/windows/PrintService.h"
#include "support/Practice.h"
#include "support/Reports.h"

#include <QScrollArea>
#include <QScrollBar>

namespace bx::test {
namespace {

class Printing : public Practice {
protected:
    InvoiceNr addInvoice(PrintedNr number, const Fields& fields) {
        const InvoiceNr invoice = db.insert("Tbl_FactuurKop", {{"FactuurnummerGen", number},
                                                               {"Naam", "Mevr. A. Jansen"},
                                                               {"Adres", "Dorpsstraat 1"},
                                                               {"PC_Woonplaats", "1234 AB  Zeist"},
                                                               {"Filiaal", "Praktijk"},
                                                               {"Statusnr", 11},
                                                               {"Datum", Today}});
        db.update("Tbl_FactuurKop", fields, {{"Factuurnummer", invoice}});
        return invoice;
    }

    void addLine(InvoiceNr invoice, int position, const QString& text, Decimal quantity, Decimal price, int vat) {
        db.execute("INSERT INTO Tbl_FactuurDetail (factuurnummerD, DetailID, Consultant, DatumConsult, Aantal, per, "
                   "Tarief, BTW) VALUES (?, ?, ?, '2025-03-03', ?, 'uur', ?, ?)",
                   invoice, position, text, quantity, price, vat);
    }

    void copyInvoices() {
        CopyToReportDb(context, "Tbl_Factuurkop", db.select(R"(
            SELECT K.*, P.*, D.*, S.Status, S.OmschrijvingSts, S.FacuurTxt, S.dagen,
                'Graag binnen 14 dagen betalen.' AS regel1, 'Dank u wel.' AS regel2
            FROM Tbl_FactuurKop K JOIN Tbl_FactuurDetail D ON factuurnummerD = Factuurnummer
            JOIN tbl_PraktijkAdres P ON AgendacodePt = Filiaal JOIN Tbl_Factuurstatus S ON S.StatusNr = K.Statusnr
            ORDER BY DetailID)"),
                       {.addEmpty = true});
    }

    void copyOneInvoice() {
        addLine(addInvoice(2041, {{"TotaalBedrag", 75}}), 1, "Behandeling", 1, 75, 0);
        copyInvoices();
    }

    PrintOutcome print() { return printReport(context, nullptr, job); }

    PrintJob job{.templateName = "INVOICE01.rpt", .windowTitle = "Facturen"};
};

TEST_F(Printing, AnInvoiceCarriesWhatTheLawAsks) {
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    logo.save(file("logo.png"));
    db.execute("UPDATE Scr_Logo SET logo = ?", readFile(file("logo.png")));
    // 120,00 + 25,20 at 21%, 40,00 + 3,60 at 9%, 75,00 exempt.
    const InvoiceNr invoice = addInvoice(2041, {{"Statusnr", 14},
                                                {"DatumAanmaning", QDate(2025, 5, 12)},
                                                {"Patient", "Tim Jansen"},
                                                {"Periode", "maart 2025"},
                                                {"TotaalBedrag", 263.8_dec},
                                                {"facBTWbedrag0", 3.6_dec},
                                                {"facBTWbedrag1", 25.2_dec},
                                                {"facKosten", 40},
                                                {"facBetaaldBedrag", 100}});
    addLine(invoice, 1, "Consult", 1.5_dec, 80, 21);
    addLine(invoice, 2, "Boek", 2, 20, 9);
    addLine(invoice, 3, "Behandeling van de klachten aan nek en schouders, met oefeningen voor thuis", 1, 75, 0);
    copyInvoices();

    const PdfPrint pdf(ui);
    EXPECT_EQ(print(), PrintOutcome::Printed);
    EXPECT_TRUE(holds(pdf.text(), {"Naam van uw praktijk",
                                   "Straatnaam 1",
                                   "KvK-nummer",
                                   "Btw-nummer",
                                   "Mevr. A. Jansen\nDorpsstraat 1\n1234 AB Zeist",
                                   "Laatste aanmaning",
                                   "Datum 12 mei 2025",
                                   "Factuurnummer 2041",
                                   "Factuurdatum 10 maart 2025",
                                   "Betreft Tim Jansen",
                                   "03-03-2025 Consult 1,5 uur 80,00 21% 120,00",
                                   "voor thuis",
                                   "Totaal exclusief btw 235,00",
                                   "Btw 21% over 120,00 25,20",
                                   "Btw 9% over 40,00 3,60",
                                   "Btw 0% over 75,00 0,00",
                                   "Totaal € 263,80",
                                   "Kosten 40,00",
                                   "Reeds betaald 100,00",
                                   "Te betalen € 203,80",
                                   "Graag binnen 14 dagen betalen.\nDank u wel.",
                                   "info@uwpraktijk.example"}));
}

TEST_F(Printing, EachInvoiceOfARunHasItsOwnPages) {
    const InvoiceNr longOne = addInvoice(2041, {{"TotaalBedrag", 400}});
    for (int line = 1; line <= 40; ++line) addLine(longOne, line, QString("Zitting %1").arg(line), 1, 10, 0);
    addLine(addInvoice(2042, {{"TotaalBedrag", -96.8_dec}, {"facBTWbedrag0", -16.8_dec}}), 1, "Consult", -1, 80, 21);
    copyInvoices();

    const PdfPrint pdf(ui);
    print();
    EXPECT_TRUE(holds(pdf.text(), {"Zitting 1 ", "Pagina 1 van 2\n\f", "Factuur 2041 (vervolg)", "Datum Omschrijving",
                                   "Zitting 40", "Totaal € 400,00", "Pagina 2 van 2\n\f", "Creditnota", "2042",
                                   "Btw 21% over -80,00 -16,80", "Totaal € -96,80", "Pagina 1 van 1"}));
}

TEST_F(Printing, ThePreferenceSkipsTheDialogUnlessTheCallerInsists) {
    copyOneInvoice();
    context.gstrPrinter = "Verdwenen printer";
    ui.expectMessage("Selecteer eerst een printer");
    ui.expectDialog("dFrmPrint", [](const Window& dialog) {
        dialog.click("CmdPrint_1");
        EXPECT_EQ(dialog.focused(), "ImageCombo1");
        dialog.pick("ImageCombo1", PdfPrinter);
        dialog.click("CmdOptions");
        dialog.click("Option1_1");
        EXPECT_TRUE(holds(dialog.text("LblOptions"),
                          {"rechtstreeks naar de printer gestuurd\nU kunt deze keuze ook aanpassen in het menu: "
                           "&Onderhoud/Standaard instellingen"}));
        dialog.snapshot("dFrmPrint-more");
        dialog.click("CmdPrint_0");
    });
    EXPECT_EQ(print(), PrintOutcome::Cancelled);
    EXPECT_EQ(context.gstrPrinter, PdfPrinter);

    const PdfPrint pdf(ui, PdfPrint::Dialog::Skipped);
    EXPECT_EQ(print(), PrintOutcome::Printed);
    EXPECT_EQ(context.ReadIni("Defaults", "PdfDirectory", ""), FolderOf(pdf.path()));
    ui.expectFile({});
    EXPECT_EQ(print(), PrintOutcome::Cancelled);

    job.alwaysAsk = job.noCancel = job.fixedPrinter = true;
    ui.expectDialog("dFrmPrint", [](const Window& dialog) {
        EXPECT_FALSE(dialog.isEnabled("CmdPrint_0"));
        EXPECT_FALSE(dialog.isEnabled("ImageCombo1"));
        EXPECT_TRUE(dialog.text("LblText_1").endsWith("i.v.m. formaatkeuze"));
        dialog.close();
    });
    EXPECT_EQ(print(), PrintOutcome::Cancelled);
}

TEST_F(Printing, ThePreviewOutlivesItsRowsAndItsCaller) {
    copyOneInvoice();
    addLine(addInvoice(2042, {}), 1, "Kennismaking", 1, 0, 0);
    copyInvoices();
    writePrintPref(context, PrintPref::Preview);
    {
        Form caller("Caller", "Caller", nullptr);
        caller.setModal(true);
        caller.show();
        EXPECT_EQ(printReport(context, &caller, job), PrintOutcome::Previewed);
        caller.unload();
    }
    CopyToReportDb(context, "Tbl_Factuurkop", {});

    const Window preview = ui.window("FrmPreview");
    EXPECT_EQ(preview.caption(), "Facturen");
    const QScrollBar* bar = preview.find<QScrollArea>("ScrPage")->verticalScrollBar();
    for (int presses = 0; presses < 9 && bar->value() < bar->maximum(); ++presses) preview.press(Qt::Key_PageDown);
    EXPECT_EQ(preview.text("lblStatus"), "Pagina 1 van 2");
    preview.press(Qt::Key_PageDown);
    EXPECT_EQ(preview.text("lblStatus"), "Pagina 2 van 2");
    preview.press(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), bar->maximum());
    const PdfPrint pdf(ui);
    preview.click("CmdPrint");
    EXPECT_TRUE(holds(pdf.text(), {"Behandeling", "Kennismaking"}));
    EXPECT_EQ(takePreviewText(ui), pdf.text());
}

TEST_F(Printing, ACopyBlanksASingleRowAndAFailedOneThrows) {
    copyOneInvoice();
    Database report = context.openReportDb();
    EXPECT_EQ(report.scalar("SELECT Periode FROM Tbl_Factuurkop"), " ");
    EXPECT_TRUE(report.scalar("SELECT Relatie FROM Tbl_Factuurkop").isNull());

    EXPECT_THAT([&] { CopyToReportDb(context, "Tbl_Factuurkop", db.select("SELECT 1 AS Onbekend")); },
                testing::ThrowsMessage<CopyError>(testing::HasSubstr("Foutomschijving: De tabel")));

    // No rows still make a report, under its own heading; appending none leaves the heading of the rows before.
    CopyToReportDb(context, "Tbl_Factuurkop", {}, {.selection = {.Selection1 = "maart"}});
    EXPECT_FALSE(report.exists("SELECT 1 FROM Tbl_Factuurkop"));
    EXPECT_EQ(report.scalar("SELECT Selection1 FROM Scr_Logo"), "maart");
    CopyToReportDb(context, "Tbl_Factuurkop", {}, {.selection = {.Selection1 = "april"}, .append = true});
    EXPECT_EQ(report.scalar("SELECT Selection1 FROM Scr_Logo"), "maart");
}

TEST_F(Printing, ACopyTurnsRelationNumbersIntoNamesAndSalutations) {
    const RelationNr jansen = addCard("Anna", "Jansen", {{"Aanspreekcode", 2}});
    RowSet source({"Naam"});
    for (const Value& name : Values{0, jansen, jansen, "Al een naam", 0}) source.append({name});
    CopyToReportDb(context, "rpt_Aanschrijven", source, {.nameField = "Naam", .attField = "Aanhef"});

    QStringList copied;
    for (const Row& row : context.openReportDb().select("SELECT Naam, Aanhef FROM rpt_Aanschrijven")) {
        copied << row[0].toString().simplified() + "|" + row[1].toString();
    }
    const QString named = "Mevr. A. Jansen|Geachte mevrouw Jansen,";
    EXPECT_THAT(copied, ElementsAre("|", named, named, "Al een naam|", "|"));
}

}  // namespace
}  // namespace bx::test
