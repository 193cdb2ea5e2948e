#include "bookkeeping/rules/Staging.h"
#include "invoicing/rules/CounterInvoice.h"
#include "invoicing/rules/Runs.h"
#include "invoicing/windows/FrmGenererenBalie.h"
#include "invoicing/windows/Printing.h"
#include "invoicing/windows/dFrmBTW.h"
#include "platform/Printers.h"
#include "support/Invoicing.h"
#include "support/Steps.h"

#include <QClipboard>
#include <QDir>

namespace bx::test {
namespace {

class InvoiceRuns : public Practice {
protected:
    Window openRuns() {
        logIn().press(Qt::Key_F4);
        return ui.window("FrmGenereren");
    }
    void expectNumbering(const QString& first) {
        ui.expectMessage("Nu doorgaan met factuurgegenereren?", Answer::Yes);
        expectFirstNumber(ui, first);
    }
    /// The message of a print that offers no cancel and was not made, after what was done.
    static QString notPrinted(const QString& done, const QString& what) {
        return done + ".\n\nU kunt " + what +
               " alsnog afdrukken op het tabblad 'Afdrukken reeds gegenereerde facturen of aanmaningen' van het "
               "scherm 'Genereren en afdrukken' (F4).";
    }
    /// Where the PDF file dialog opens, which should stay empty.
    QStringList pdfFiles() { return QDir(pdfFolder.path()).entryList(QDir::Files); }
    void SetUp() override { context.WriteIni("Defaults", "PdfDirectory", pdfFolder.path()); }

    QStringList invoices() {
        return rows("SELECT FactuurnummerGen, Statusnr, Datum, DatumAanmaning, facKosten FROM Tbl_FactuurKop ORDER BY "
                    "Factuurnummer");
    }

    RelationNr jansen = addCard("Piet", "Jansen/De Vries", {{"Aanspreekcode", 1}});
    RelationNr bakker = addCard("Els", "Bakker", {{"Aanspreekcode", 2}});
    InvoiceNr first =
        addProposal(context, jansen, {invoiceLine("CONSULT", 1, 100), invoiceLine("BOEK", 2, 25, "laag")});
    InvoiceNr second = addProposal(context, bakker, {invoiceLine("BEH", 1, 75, "geen")});
    QTemporaryDir pdfFolder;
};

TEST_F(InvoiceRuns, ARunNumbersBooksAndPrintsAfterATestPrintThatChangesNothing) {
    const Window runs = openRuns();
    EXPECT_THAT(runs.rows("ListView1"), ElementsAre("Factuur|Factuur|2|0,00"));
    runs.snapshot("FrmGenereren-due");
    runs.click("CmdGenereer");
    runs.snapshot("FrmGenereren-run");
    ui.expectMessage("slechts een voorbeeld");
    expectPreview(ui);
    runs.click("CmdPrintExample");
    const QString example = takePreviewText(ui);
    EXPECT_TRUE(holds(example, {"99999", "175,50", "factuurnummer 99999"}));
    const QStringList pages = example.split(u'\f', Qt::SkipEmptyParts);
    EXPECT_EQ(pages.size(), 2);
    for (const QString& page : pages) EXPECT_TRUE(holds(page, {"VOORBEELD", "Factuur", "VOORBEELD", "overmaken"}));
    ui.expectMessage("Nu doorgaan", Answer::No);
    runs.click("CmdPrint");
    EXPECT_THAT(invoices(), ElementsAre("|10||2025-03-10|0", "|10||2025-03-10|0"));

    expectNumbering("2041");
    const PdfPrint pdf(ui);
    runs.click("CmdPrint");
    EXPECT_TRUE(
        holds(pdf.text(), {"Jansen", "175,50", "factuurnummer 2041", "\f", "Bakker", "75,00", "factuurnummer 2042"}));
    EXPECT_FALSE(pdf.text().contains("VOORBEELD"));
    EXPECT_THAT(invoices(), ElementsAre("2041|11|2025-03-10|2025-03-10|0", "2042|11|2025-03-10|2025-03-10|0"));
    EXPECT_THAT(
        rows(
            "SELECT fdnDagboek, fdnFactuurnummer, gbPeriode, gbRekeningnummer, gbBedrag * gbDC FROM Tbl_FinGrootboek g "
            "JOIN Tbl_FinDagBoeking ON fdnNummer = gbReferentie ORDER BY g.rowid"),
        ElementsAre("10|2041|3|1300|175.5", "10|2041|3|8000|-100", "10|2041|3|8200|-50", "10|2041|3|1800|-21",
                    "10|2041|3|1810|-4.5", "10|2042|3|1300|75", "10|2042|3|8000|-75"));
    EXPECT_FALSE(runs.isEnabled("CmdGenereer"));
    EXPECT_THAT(runs.rows("ListView2"), ElementsAre("10-03-2025|Factuur|Factuur|2"));
}

TEST_F(InvoiceRuns, ARunWhosePdfFileIsNotChosenSaysSoAndIsPrintedFromTheHistory) {
    const Window runs = openRuns();
    runs.click("CmdGenereer");
    expectNumbering("2041");
    expectPdfCancelled(ui);
    ui.expectPlainMessage(notPrinted("De facturen zijn genummerd en ingeboekt, maar niet afgedrukt", "de facturen"));
    runs.click("CmdPrint");
    EXPECT_THAT(invoices(), ElementsAre("2041|11|2025-03-10|2025-03-10|0", "2042|11|2025-03-10|2025-03-10|0"));
    EXPECT_EQ(count("Tbl_FinDagBoeking"), 2);
    EXPECT_THAT(pdfFiles(), IsEmpty());
    EXPECT_TRUE(runs.isVisible("SSTab1") && !runs.isVisible("CmdPrint"));

    // The tab that the message names prints the run; there it may be cancelled without a word.
    auto* tabs = runs.find<QTabWidget>("SSTab1");
    EXPECT_EQ(tabs->tabText(1), "Afdrukken reeds gegenereerde facturen of aanmaningen");
    tabs->setCurrentIndex(1);
    EXPECT_THAT(runs.rows("ListView2"), ElementsAre("10-03-2025|Factuur|Factuur|2"));
    // A reprint does nothing to tell in stages: its bar is alone.
    ui.expectDialog("dFrmPrint", [&](const Window& print) {
        EXPECT_TRUE(runs.isVisible("Pbr"));
        EXPECT_EQ(runs.find<QProgressBar>("Pbr")->maximum(), 4);
        EXPECT_EQ(runs.text("TxtVoortgang"), "");
        print.close();
    });
    runs.click("CmdPrintRun");
    expectPdfCancelled(ui);
    runs.click("CmdPrintRun");
    const PdfPrint pdf(ui);
    runs.click("CmdPrintRun");
    EXPECT_TRUE(holds(pdf.text(), {"Jansen", "factuurnummer 2041", "\f", "Bakker", "factuurnummer 2042"}));
    EXPECT_THAT(invoices(), ElementsAre("2041|11|2025-03-10|2025-03-10|0", "2042|11|2025-03-10|2025-03-10|0"));
}

TEST_F(InvoiceRuns, WhileTheProgressBarShowsEveryCaptionOfTheBottomRowIsWhole) {
    const Window runs = openRuns();
    runs.click("CmdGenereer");
    expectNumbering("2041");
    // Each stage's caption as it is painted while the run works, and whether it was whole every time.
    auto* stage = runs.find<QLabel>("TxtVoortgang");
    std::map<QString, bool> painted;
    onEvent(stage, QEvent::Paint, [&](QEvent&) {
        const bool whole = stage->width() >= stage->sizeHint().width();
        const auto [caption, first] = painted.try_emplace(stage->text(), whole);
        caption->second = caption->second && whole;
        return false;
    });
    QWidget& main = *runs.widget()->window();
    main.setWindowState(Qt::WindowNoState);
    ui.expectDialog("dFrmPrint", [&](const Window& print) {
        // The main window as large as each screen's desktop, in logical pixels.
        for (const QSize screen : {QSize(1366, 740), QSize(1280, 692), QSize(910, 493), QSize(1920, 1052)}) {
            SCOPED_TRACE(screen.width());
            main.setGeometry({{0, 0}, screen});
            settle();
            runs.snapshot(QString("FrmGenereren-progress-%1").arg(screen.width()));
            std::vector<QWidget*> row;
            for (const char* name :
                 {"CmdVerwijderTijdelijk", "Pbr", "TxtVoortgang", "CmdAnnuleren", "CmdPrintExample", "CmdPrint"}) {
                SCOPED_TRACE(name);
                auto* control = runs.find(name);
                EXPECT_TRUE(inView(*control));
                if (control->objectName() != "Pbr") {
                    EXPECT_GE(control->width(), control->sizeHint().width());
                }
                for (const QWidget* left : row) {
                    EXPECT_LT(left->geometry().right(), control->geometry().left()) << left->objectName().toStdString();
                }
                row.push_back(control);
            }
            EXPECT_EQ(runs.text("TxtVoortgang"), "Genereren schermafdrukken");
        }
        if (print.text("ImageCombo1") != PdfPrinter) print.pick("ImageCombo1", PdfPrinter);
        print.click("CmdPrint_1");
    });
    ui.expectFile({});
    ui.expectPlainMessage(notPrinted("De facturen zijn genummerd en ingeboekt, maar niet afgedrukt", "de facturen"));
    runs.click("CmdPrint");
    for (const char* caption :
         {"Even geduld a.u.b.", "Verhogen factuurstatus", "Genereren afsluitregels", "Genereren schermafdrukken"}) {
        EXPECT_THAT(painted, testing::Contains(testing::Pair(caption, true)));
    }
}

TEST_F(InvoiceRuns, WhileARunPrintsItsListShowsTheNumbersAndDatesThatItHasJustGiven) {
    const Window main = logIn();
    const auto expectNumbered = [](const Window& runs, const QStringList& numbers) {
        const auto* list = runs.find<Grid>("MSHFlexGrid1");
        ASSERT_EQ(list->columns()[1].caption, "Fact Nr");
        ASSERT_EQ(list->columns()[9].caption, "Datum");
        ASSERT_EQ(list->rowCount(), numbers.size());
        for (int position = 0; position < list->rowCount(); ++position) {
            EXPECT_EQ(list->textAt(position, 1), numbers[position]);
            EXPECT_EQ(list->textAt(position, 9), "10-03-2025");
        }
    };
    // Printed at once: the print dialog.
    main.press(Qt::Key_F4);
    const Window runs = ui.window("FrmGenereren");
    runs.click("CmdGenereer");
    expectNumbering("2041");
    ui.expectDialog("dFrmPrint", [&](const Window& print) {
        runs.snapshot("FrmGenereren-numbered");
        expectNumbered(runs, {"2041", "2042"});
        print.close();
    });
    ui.expectPlainMessage(notPrinted("De facturen zijn genummerd en ingeboekt, maar niet afgedrukt", "de facturen"));
    runs.click("CmdPrint");
    runs.close();

    // One by one: the list of the run's invoices.
    addProposal(context, jansen, {invoiceLine("CONSULT", 1, 100)});
    addProposal(context, bakker, {invoiceLine("BEH", 1, 75, "geen")});
    main.press(Qt::Key_F4);
    const Window again = ui.window("FrmGenereren");
    again.click("ChkSeparate");
    again.click("CmdGenereer");
    ui.expectMessage("Nu doorgaan met factuurgegenereren?", Answer::Yes);
    ui.expectDialog("dFrmListview", [&](const Window& list) {
        expectNumbered(again, {"2043", "2044"});
        list.click("CancelButton");
    });
    ui.expectMessage("nog niet alle facturen afgedrukt", Answer::Yes);
    ui.expectPlainMessage(
        notPrinted("De facturen zijn genummerd en ingeboekt, maar niet alle facturen zijn afgedrukt", "de facturen"));
    again.click("CmdPrint");
    EXPECT_THAT(invoices(), ElementsAre("2041|11|2025-03-10|2025-03-10|0", "2042|11|2025-03-10|2025-03-10|0",
                                        "2043|11|2025-03-10|2025-03-10|0", "2044|11|2025-03-10|2025-03-10|0"));
}

TEST_F(InvoiceRuns, ARemindersRunOrCounterInvoiceWhosePdfFileIsNotChosenSaysWhatWasDone) {
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = 13, facKosten = 2, Datum = '2025-01-02', "
               "FactuurnummerGen = Factuurnummer, DatumAanmaning = '2025-03-0' || Factuurnummer");
    const Window runs = openRuns();
    const InvoiceNr third = 3;  // a proposal made after the runs, so that they hold reminders only
    const auto remind = [&](QDate day, const QString& fee) {
        return [&runs, day, fee] {
            runs.setDate("TxtFields_1", day);
            runs.click("CmdGenereer");
            runs.type("TxtKosten", fee);
            runs.click("CmdPrint");
        };
    };
    const struct {
        std::function<void()> print;
        QString said;
        InvoiceNr invoice;
        QString after;
    } cases[]{
        {remind({2025, 3, 22}, "5,50"),
         notPrinted("De status van de facturen is verhoogd en de kosten zijn erbij opgeteld, maar de aanmaningen zijn "
                    "niet afgedrukt",
                    "de aanmaningen"),
         first, "1|14|2025-01-02|2025-03-22|7.5"},
        {remind({2025, 3, 23}, "0"),
         notPrinted("De status van de facturen is verhoogd, maar de aanmaningen zijn niet afgedrukt", "de aanmaningen"),
         second, "2|14|2025-01-02|2025-03-23|2"},
        {[&] {
             EXPECT_EQ(addProposal(context, bakker, {invoiceLine("BOEK", 1, 20, "laag")}), third);
             ui.expectDialog("FrmGenererenBalie", [](const Window& counter) {
                 counter.click("OKButton");
                 counter.click("OKButton");  // booked all the same
             });
             EXPECT_TRUE(FrmGenererenBalie(context, nullptr, third).ask());
         },
         notPrinted("De baliefactuur is genummerd, maar niet afgedrukt", "de baliefactuur"), third,
         "3|99|2025-03-10|2025-03-10|0"},
    };
    for (const auto& [print, said, invoice, after] : cases) {
        expectPdfCancelled(ui);
        ui.expectPlainMessage(said);
        print();
        EXPECT_EQ(invoices()[invoice - 1], after) << said;
    }
    EXPECT_THAT(pdfFiles(), IsEmpty());
    EXPECT_THAT(rows("SELECT fdnFactuurnummer FROM Tbl_FinDagBoeking"), ElementsAre("3"));
}

TEST_F(InvoiceRuns, AnExemptLineSaysSoAndItsInvoiceNamesTheGroundOfTheSettings) {
    const Window main = logIn();
    const InvoiceNr mixed =
        addProposal(context, bakker, {invoiceLine("CONSULT", 1, 100), invoiceLine("BEH", 2, 37.5_dec, "geen")});
    const auto printed = [&](InvoiceNr invoice) {
        const PdfPrint pdf(ui);
        printInvoices(context, main.widget(), invoicePrintRows(db, invoice), ClosingLines::Normal,
                      {.windowTitle = RunPrintTitle});
        return pdf.text();
    };
    const QString care = "Vrijgesteld van btw op grond van artikel 11, lid 1, onderdeel g, Wet OB.";
    EXPECT_TRUE(holds(printed(second), {"beh 1 stuk 75,00 vrijgesteld 75,00", "Btw vrijgesteld over 75,00\n",
                                        "Totaal € 75,00", care, "overmaken"}));
    QString text = printed(mixed);
    EXPECT_TRUE(holds(text, {"consult 1 stuk 100,00 21% 100,00", "beh 2 stuk 37,50 vrijgesteld 75,00",
                             "Btw 21% over 100,00 21,00", "Btw vrijgesteld over 75,00\n", "Totaal € 196,00", care}));
    EXPECT_FALSE(text.contains("0%"));
    text = printed(first);
    EXPECT_TRUE(holds(text, {"Btw 21% over 100,00 21,00", "Btw 9% over 50,00 4,50", "Totaal € 175,50"}));
    EXPECT_FALSE(text.contains("rijgesteld"));

    // A practice whose code of 0 % is a rate, and one that words it otherwise.
    const std::vector<std::pair<QStringList, QStringList>> settings{
        {{"", "vrijgesteld", care}, {"beh 1 stuk 75,00 0% 75,00", "Btw 0% over 75,00 0,00"}},
        {{"GEEN", "vrij", "Vrij van btw (art. 11, lid 1, onderdeel e, Wet OB)"},
         {"beh 1 stuk 75,00 vrij 75,00", "Btw vrij over 75,00\n",
          "Vrij van btw (art. 11, lid 1, onderdeel e, Wet OB)"}},
    };
    for (const auto& [setting, parts] : settings) {
        for (const auto& [key, value] :
             {std::pair{"Btwcode", setting[0]}, {"Tekst", setting[1]}, {"Grond", setting[2]}}) {
            context.WriteIni("Vrijstelling", key, value, AppFile::Factuur);
        }
        text = printed(second);
        EXPECT_TRUE(holds(text, parts)) << setting.join('|');
        EXPECT_FALSE(text.contains("vrijgesteld") || text.contains("onderdeel g")) << setting.join('|');
    }
}

TEST_F(InvoiceRuns, AFailureInMidRunLeavesNoNumberStatusFeeOrLedgerLine) {
    db.execute("DELETE FROM Tbl_FactuurDetail WHERE factuurnummerD = ?", second);
    const Window runs = openRuns();
    runs.click("CmdGenereer");
    runs.type("TxtKosten", "5");
    expectNumbering("1");
    ui.expectMessage("Volg Nr 2 kan niet worden geboekt");
    runs.click("CmdPrint");
    EXPECT_THAT(invoices(), ElementsAre("|10||2025-03-10|0", "|10||2025-03-10|0"));
    EXPECT_EQ(count("Tbl_FinGrootboek") + count("Tbl_FinDagBoeking") + count("Tbl_FactuurGenKop"), 0);

    runs.click("CmdGenereer");
    runs.clickRow("MSHFlexGrid1", 1);
    ui.expectMessage("Wilt u Factuur 2 uit deze Run verwijderen?", Answer::Yes);
    runs.click("CmdVerwijderTijdelijk");
    expectNumbering("1");
    expectPrintCancelled(ui);
    ui.expectMessage("De facturen zijn genummerd en ingeboekt, maar niet afgedrukt.");
    runs.click("CmdPrint");
    EXPECT_THAT(invoices(), ElementsAre("1|11|2025-03-10|2025-03-10|0", "|10||2025-03-10|0"));
}

TEST_F(InvoiceRuns, AnEmptiedRunAsksNoFirstNumberAndLeavesNothingToReprint) {
    const Window runs = openRuns();
    runs.click("CmdGenereer");
    for (const InvoiceNr invoice : {first, second}) {
        ui.expectMessage(QString("Wilt u Factuur %1 uit deze Run").arg(invoice), Answer::Yes);
        runs.click("CmdVerwijderTijdelijk");
    }
    ui.expectMessage("Nu doorgaan", Answer::Yes);
    runs.click("CmdPrint");
    runs.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    runs.click("CmdPrintRun");
    EXPECT_THAT(runs.rows("ListView2"), IsEmpty());
    EXPECT_THAT(invoices(), testing::Each("|10||2025-03-10|0"));
}

TEST_F(InvoiceRuns, RemindersFallDueByTheirDaysAndAddTheirFee) {
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = 13, facKosten = 2, Datum = '2025-01-02', "
               "FactuurnummerGen = Factuurnummer, DatumAanmaning = '2025-03-0' || Factuurnummer");
    const Window runs = openRuns();
    ui.expectMessage("Deze datum ligt in de afgesloten periode");
    runs.setDate("TxtFields_1", {2024, 12, 31});
    EXPECT_EQ(runs.text("TxtFields_1"), "01-01-2025");
    ui.expectDate({2025, 3, 22});
    runs.click("CmdGetDate");
    EXPECT_THAT(runs.rows("ListView1"), ElementsAre("Laatste aanmaning|Laatste aanmaning|1|40,00"));

    runs.doubleClickRow("ListView1", 0);
    EXPECT_FALSE(runs.isVisible("CmdPrintExample"));
    runs.type("TxtKosten", "5.50");
    const PdfPrint pdf(ui);
    runs.click("CmdPrint");
    EXPECT_TRUE(holds(pdf.text(), {"Laatste aanmaning", "7,50", "183,00"}));
    EXPECT_THAT(invoices(), ElementsAre("1|14|2025-01-02|2025-03-22|7.5", "2|13|2025-01-02|2025-03-02|2"));
    EXPECT_EQ(count("Tbl_FinGrootboek"), 0);
}

TEST_F(InvoiceRuns, ATypedRunDateRefillsTheDueStepsAndDatesTheRun) {
    const Window runs = openRuns();
    runs.clickInto("TxtFields_1");
    runs.type("9-3-2025");
    runs.press(Qt::Key_Tab);
    EXPECT_THAT(runs.rows("ListView1"), IsEmpty());
    EXPECT_FALSE(runs.isEnabled("CmdGenereer"));

    // A closed day gives the first open one, and the focus stays for another try.
    ui.expectMessage("Deze datum ligt in de afgesloten periode");
    runs.setDate("TxtFields_1", {2024, 12, 31});
    EXPECT_EQ(runs.text("TxtFields_1"), "01-01-2025");
    EXPECT_EQ(runs.focused(), "TxtFields_1");

    runs.type("12032025");
    runs.press(Qt::Key_Tab);
    EXPECT_THAT(runs.rows("ListView1"), ElementsAre("Factuur|Factuur|2|0,00"));
    runs.click("CmdGenereer");
    EXPECT_THAT(rows("SELECT RunDatum FROM Tbl_FactuurGenKop"), ElementsAre("2025-03-12"));
    EXPECT_EQ(runs.rows("MSHFlexGrid1").size(), 2);
}

TEST_F(InvoiceRuns, AnInvoiceThatWasClosedWhileTheRunWaitedIsLeftAlone) {
    const Window runs = openRuns();
    runs.click("CmdGenereer");
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = 99 WHERE Factuurnummer = ?", first);
    expectNumbering("1");
    expectPrintCancelled(ui);
    ui.expectMessage("De facturen zijn genummerd en ingeboekt, maar niet afgedrukt.");
    runs.click("CmdPrint");
    EXPECT_THAT(invoices(), ElementsAre("|99||2025-03-10|0", "1|11|2025-03-10|2025-03-10|0"));
}

TEST_F(InvoiceRuns, AnAbandonedRunAndOldRunsLeaveTheHistory) {
    context.WriteIni("Defaults", "History", "2");
    db.execute(
        "INSERT INTO Tbl_FactuurGenKop VALUES (1, '2025-02-01', 11), (2, '2025-01-01', 11), (3, '2025-01-01', 12)");
    db.execute("INSERT INTO Tbl_FactuurGenDetail VALUES (2, 1), (3, 1)");
    db.execute("UPDATE Tbl_FactuurKop SET FactuurnummerGen = 2041 WHERE Factuurnummer = 1");  // as reminded
    const Window runs = openRuns();
    runs.click("CmdGenereer");
    EXPECT_EQ(runs.focused(), "MSHFlexGrid1");
    runs.press(Qt::Key_Escape);
    runs.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    expectPreview(ui);
    runs.click("CmdPrintRun");
    EXPECT_TRUE(holds(takePreviewText(ui), {"Betalingsherinnering"}));
    runs.find<QTabWidget>("SSTab1")->setCurrentIndex(0);
    runs.click("CmdGenereer");
    runs.close();
    EXPECT_THAT(rows("SELECT RunNr FROM Tbl_FactuurGenKop"), ElementsAre("1", "3"));
    EXPECT_EQ(count("Tbl_FactuurGenDetail"), 1);
    EXPECT_TRUE(ui.isOpen("frmAdres"));
}

TEST_F(InvoiceRuns, TheRunOfAStepThatRepeatsIsNotTakenForAnUnfinishedOne) {
    db.execute("UPDATE Tbl_Factuurstatus SET VorigeStatus = 14 WHERE StatusNr = 14");
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = 14");
    GetNewRun(context, InvoiceStatus{14}, first);
    discardUnfinishedRun(db);
    EXPECT_EQ(count("Tbl_FactuurGenKop"), 1);
}

TEST_F(InvoiceRuns, OneByOneOnlyWhatWasPrintedIsMarkedAndMailed) {
    db.execute(
        "INSERT INTO Tbl_AdressenTel VALUES (1, '030-1', ''), (1, 'piet@x.example', ''), (2, 'els@x.example', '')");
    const Window runs = openRuns();
    runs.click("ChkSeparate");
    runs.click("CmdGenereer");
    expectNumbering("7");
    ui.expectDialog("dFrmListview", [](const Window& list) { list.click("OKButton"); });
    const PdfPrint pdf(ui);
    ui.expectDialog("dFrmDialog", [](const Window& question) {
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "Factuur 7 Dhr. P.  Jansen De Vries");
        question.click("CmdAction_1");
    });
    expectPrintCancelled(ui);
    ui.expectDialog("dFrmListview", [](const Window& list) {
        EXPECT_EQ(list.text("Label2"), "Factuur 8 Mevr. E.  Bakker is niet afgedrukt");
        list.click("CmdButton_0");
    });
    ui.expectMessage("Hiermee maakt u voor alle afgedrukte facturen een e-mail aan", Answer::Yes);
    ui.expectDialog("dFrmListview", [](const Window& list) {
        EXPECT_THAT(list.rows("ListView1"),
                    ElementsAre("7|Dhr. P.  Jansen/De Vries|175,50||e-Mail gemaakt", "8|Mevr. E.  Bakker|75,00||"));
        list.click("CancelButton");
    });
    ui.expectMessage("nog niet alle facturen afgedrukt", Answer::Yes);
    ui.expectPlainMessage(
        notPrinted("De facturen zijn genummerd en ingeboekt, maar niet alle facturen zijn afgedrukt", "de facturen"));
    runs.click("CmdPrint");

    EXPECT_FALSE(pdf.text().contains("Bakker"));
    ASSERT_EQ(ui.openedLinks().size(), 1);
    EXPECT_EQ(ui.openedLinks()[0].path(), "piet@x.example");
    EXPECT_TRUE(ui.openedLinks()[0].query().endsWith("deze mail. Met vriendelijke groet"));
}

TEST_F(InvoiceRuns, ACounterInvoiceIsPrintedThenBookedAsPaidInTheChosenJournal) {
    db.execute("INSERT INTO Tbl_FinDagboek VALUES (3, 'Pin', 'F', 1100, 1)");
    ui.expectDialog("FrmGenererenBalie", [&](const Window& counter) {
        expectFirstNumber(ui, "5");
        const PdfPrint pdf(ui);
        counter.click("OKButton");
        EXPECT_TRUE(holds(pdf.text(), {"direct voldaan", "75,00"}));
        EXPECT_FALSE(pdf.text().contains("overmaken"));

        counter.clickRow("DataList1", 2);
        failOn("INSERT ON Tbl_FinGrootboek");
        ui.expectMessage("forced failure");
        counter.click("OKButton");
        EXPECT_EQ(invoices()[1], "5|21|2025-03-10|2025-03-10|0");
        stopFailing();
        counter.click("OKButton");
    });
    EXPECT_TRUE(FrmGenererenBalie(context, nullptr, second).ask());
    EXPECT_THAT(rows("SELECT Statusnr, facBetaaldBedrag FROM Tbl_FactuurKop WHERE FactuurnummerGen = 5"),
                ElementsAre("99|75"));
    EXPECT_THAT(rows("SELECT fdnDagboek, fdnOpmerking FROM Tbl_FinDagBoeking"), ElementsAre("3|Balie factuur"));
    EXPECT_THAT(rows("SELECT gbRekeningnummer, gbBedrag * gbDC FROM Tbl_FinGrootboek"),
                ElementsAre("1100|75", "8000|-75"));
}

TEST_F(InvoiceRuns, ClosingACounterInvoiceAfterPrintingGivesItsNumberBack) {
    ui.expectDialog("FrmGenererenBalie", [&](const Window& counter) {
        expectFirstNumber(ui, "5");
        expectPrintCancelled(ui);
        ui.expectMessage("De baliefactuur is genummerd, maar niet afgedrukt.");
        counter.click("OKButton");
        ui.expectMessage("gaat in de gewone factuurrun mee", Answer::No);
        counter.press(Qt::Key_Escape);
        ui.expectMessage("gaat in de gewone factuurrun mee", Answer::Yes);
        counter.close();
    });
    EXPECT_TRUE(FrmGenererenBalie(context, nullptr, second).ask());
    EXPECT_EQ(invoices()[1], "|10||2025-03-10|0");
}

TEST_F(InvoiceRuns, ACounterInvoiceThatACrashLeftUnbookedIsAProposalAgainAtTheNextStart) {
    issueCounterInvoice(context, second, 5);
    ui.expectMessage("Baliefactuur 5 is wel genummerd maar niet ingeboekt");
    EXPECT_TRUE(start());
    EXPECT_EQ(invoices()[1], "|10||2025-03-10|0");
}

TEST_F(InvoiceRuns, ACounterInvoiceGivenUpAfterItsPrintIsNotPrintedAgainWholeOrOneByOne) {
    ui.expectDialog("FrmGenererenBalie", [&](const Window& counter) {
        expectFirstNumber(ui, "5");
        expectPdfCancelled(ui);
        ui.expectMessage("De baliefactuur is genummerd, maar niet afgedrukt.");
        counter.click("OKButton");
        ui.expectMessage("gaat in de gewone factuurrun mee", Answer::Yes);
        counter.click("CancelButton");
    });
    EXPECT_TRUE(FrmGenererenBalie(context, nullptr, second).ask());
    EXPECT_EQ(invoices()[1], "|10||2025-03-10|0");
    const Window main = logIn();
    main.press(Qt::Key_F4);
    Window runs = ui.window("FrmGenereren");
    runs.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    EXPECT_THAT(runs.rows("ListView2"), IsEmpty());
    runs.close();

    // Given up while the history lists it.
    for (const bool separate : {false, true}) {
        const InvoiceNr invoice = addProposal(context, bakker, {invoiceLine("BOEK", 1, 20, "laag")});
        issueCounterInvoice(context, invoice, 5);
        main.press(Qt::Key_F4);
        runs = ui.window("FrmGenereren");
        runs.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        ASSERT_THAT(runs.rows("ListView2"), ElementsAre("10-03-2025|Baliefactuur|Factuur|1"));
        withdrawCounterInvoice(db, invoice);
        runs.setChecked("ChkSeparate", separate);
        ui.expectPlainMessage("Er is niets afgedrukt: de facturen van deze run hebben geen factuurnummer meer, of "
                              "een nummer van een latere run.");
        runs.click("CmdPrintRun");
        EXPECT_THAT(runs.rows("ListView2"), IsEmpty());
        runs.close();
    }
}

TEST_F(InvoiceRuns, ACounterInvoiceGivenUpAndNumberedByARunIsReprintedByThatRunAlone) {
    ui.expectDialog("FrmGenererenBalie", [&](const Window& counter) {
        expectFirstNumber(ui, "5");
        const PdfPrint pdf(ui);
        counter.click("OKButton");
        EXPECT_TRUE(holds(pdf.text(), {"Bakker", "direct voldaan"}));
        ui.expectMessage("gaat in de gewone factuurrun mee", Answer::Yes);
        counter.click("CancelButton");
    });
    EXPECT_TRUE(FrmGenererenBalie(context, nullptr, second).ask());
    const Window main = logIn();
    main.press(Qt::Key_F4);
    Window runs = ui.window("FrmGenereren");
    runs.click("CmdGenereer");
    expectNumbering("5");
    {
        const PdfPrint pdf(ui);
        runs.click("CmdPrint");
    }
    EXPECT_THAT(invoices(), ElementsAre("5|11|2025-03-10|2025-03-10|0", "6|11|2025-03-10|2025-03-10|0"));
    // The counter run keeps its rows, but has nothing left to print.
    EXPECT_THAT(rows("SELECT RunNrD, FactuurnummerRun FROM Tbl_FactuurGenDetail ORDER BY 1, 2"),
                ElementsAre("1|2", "2|1", "2|2"));
    showTab(runs, 1);
    EXPECT_THAT(runs.rows("ListView2"), ElementsAre("10-03-2025|Factuur|Factuur|2"));
    {
        const PdfPrint pdf(ui);
        runs.click("CmdPrintRun");
        EXPECT_TRUE(holds(pdf.text(), {"Jansen", "factuurnummer 5", "\f", "Bakker", "in rekening", "75,00", "overmaken",
                                       "factuurnummer 6"}));
        EXPECT_FALSE(pdf.text().contains("direct voldaan"));
    }
    runs.setChecked("ChkSeparate", true);
    ui.expectDialog("dFrmListview", [](const Window& list) {
        EXPECT_THAT(list.rows("ListView1"),
                    ElementsAre("5|Dhr. P.  Jansen/De Vries|175,50||", "6|Mevr. E.  Bakker|75,00||"));
        list.click("CancelButton");
    });
    ui.expectMessage("nog niet alle facturen afgedrukt", Answer::Yes);
    runs.click("CmdPrintRun");
    runs.close();

    // Given up and issued at the counter anew while the history lists the first counter run.
    const InvoiceNr third = addProposal(context, bakker, {invoiceLine("BOEK", 1, 20, "laag")});
    issueCounterInvoice(context, third, 7);
    main.press(Qt::Key_F4);
    runs = ui.window("FrmGenereren");
    showTab(runs, 1);
    ASSERT_THAT(runs.rows("ListView2"),
                ElementsAre("10-03-2025|Factuur|Factuur|2", "10-03-2025|Baliefactuur|Factuur|1"));
    withdrawCounterInvoice(db, third);
    issueCounterInvoice(context, third, 7);
    runs.clickRow("ListView2", 1);
    ui.expectPlainMessage(
        "Er is niets afgedrukt: de facturen van deze run hebben geen factuurnummer meer, of een nummer van een latere "
        "run.");
    runs.click("CmdPrintRun");
    EXPECT_THAT(runs.rows("ListView2"),
                ElementsAre("10-03-2025|Factuur|Factuur|2", "10-03-2025|Baliefactuur|Factuur|1"));
    expectPreview(ui);
    runs.clickRow("ListView2", 1);
    runs.click("CmdPrintRun");
    EXPECT_TRUE(holds(takePreviewText(ui), {"Bakker", "direct voldaan"}));

    // A reminder leaves the invoice with the run that numbered it too.
    const RunNr reminded = GetNewRun(context, InvoiceStatus{12}, first);
    EXPECT_THAT(issuedInvoicesOfRun(db, 2).texts("FactuurnummerGen"), ElementsAre("5", "6"));
    EXPECT_THAT(issuedInvoicesOfRun(db, reminded).texts("FactuurnummerGen"), ElementsAre("5"));
}

TEST_F(InvoiceRuns, ACounterInvoiceGivenUpIsNotPrintedAsPaidOnceTheRunThatNumberedItHasLeftTheHistory) {
    context.WriteIni("Defaults", "History", "2");
    ui.expectDialog("FrmGenererenBalie", [&](const Window& counter) {
        expectFirstNumber(ui, "5");
        const PdfPrint pdf(ui);
        counter.click("OKButton");
        ui.expectMessage("gaat in de gewone factuurrun mee", Answer::Yes);
        counter.click("CancelButton");
    });
    EXPECT_TRUE(FrmGenererenBalie(context, nullptr, second).ask());
    // The proposal dated back in its card, and numbered by a run of that day.
    db.execute("UPDATE Tbl_FactuurKop SET DatumAanmaning = '2025-03-01' WHERE Factuurnummer = ?", second);
    const Window main = logIn();
    main.press(Qt::Key_F4);
    Window runs = ui.window("FrmGenereren");
    runs.clickInto("TxtFields_1");
    runs.type("1-3-2025");
    runs.press(Qt::Key_Tab);
    runs.click("CmdGenereer");
    expectNumbering("5");
    {
        const PdfPrint pdf(ui);
        runs.click("CmdPrint");
    }
    EXPECT_EQ(invoices()[1], "5|11|2025-03-01|2025-03-01|0");
    runs.close();

    // A later counter invoice, dated on the first open day after the locked period, takes the run of the first of
    // March out of the history, and keeps the counter run that gave the invoice up.
    context.gdatClosingDate = {2025, 3, 15};
    const InvoiceNr third = addProposal(context, bakker, {invoiceLine("BOEK", 1, 20, "laag")});
    issueCounterInvoice(context, third, 6);
    main.press(Qt::Key_F4);
    runs = ui.window("FrmGenereren");
    showTab(runs, 1);
    EXPECT_THAT(rows("SELECT RunNr, RunDatum FROM Tbl_FactuurGenKop ORDER BY 1"),
                ElementsAre("1|2025-03-10", "3|2025-03-10"));
    EXPECT_THAT(runs.rows("ListView2"), ElementsAre("10-03-2025|Baliefactuur|Factuur|1"));
    const PdfPrint pdf(ui);
    runs.click("CmdPrintRun");
    EXPECT_TRUE(holds(pdf.text(), {"Bakker", "16 maart 2025", "direct voldaan"}));
    EXPECT_FALSE(pdf.text().contains("75,00"));
}

TEST_F(InvoiceRuns, AReprintLeavesOutTheInvoiceOfItsRunThatHasLostItsNumber) {
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = 11, FactuurnummerGen = 2041 WHERE Factuurnummer = 1");
    db.execute("INSERT INTO Tbl_FactuurGenKop VALUES (1, '2025-03-10', 11)");
    db.execute("INSERT INTO Tbl_FactuurGenDetail VALUES (1, 1), (1, 2)");  // the second is a proposal again
    const Window runs = openRuns();
    runs.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    EXPECT_THAT(runs.rows("ListView2"), ElementsAre("10-03-2025|Factuur|Factuur|1"));
    {
        const PdfPrint pdf(ui);
        runs.click("CmdPrintRun");
        EXPECT_TRUE(holds(pdf.text(), {"Jansen", "factuurnummer 2041"}));
        EXPECT_FALSE(pdf.text().contains("Bakker"));
    }
    runs.setChecked("ChkSeparate", true);
    ui.expectDialog("dFrmListview", [](const Window& list) {
        EXPECT_THAT(list.rows("ListView1"), ElementsAre("2041|Dhr. P.  Jansen/De Vries|175,50||"));
        list.click("CancelButton");
    });
    ui.expectMessage("nog niet alle facturen afgedrukt", Answer::Yes);
    runs.click("CmdPrintRun");
}

TEST_F(InvoiceRuns, APreviewOneByOneComesInFrontOfTheRunWindowAndIsReadBeforeTheListGoesOn) {
    const Window runs = openRuns();
    runs.click("ChkSeparate");
    runs.click("CmdGenereer");
    expectNumbering("7");
    ui.expectDialog("dFrmListview", [](const Window& list) { list.click("OKButton"); });
    expectPreview(ui);
    ui.expectDialog("FrmPreview", [&](const Window& preview) {
        EXPECT_EQ(QApplication::activeWindow(), preview.widget());
        EXPECT_EQ(QApplication::activeModalWidget(), preview.widget());
        // Which a window manager keeps above the window of the run.
        EXPECT_EQ(preview.widget()->windowType(), Qt::Dialog);
        EXPECT_EQ(preview.widget()->parentWidget(), runs.widget()->window());
        EXPECT_EQ(preview.focused(), "ScrPage");
        EXPECT_TRUE(holds(takePreviewText(ui), {"Jansen", "factuurnummer 7"}));
    });
    ui.expectDialog("dFrmDialog", [](const Window& question) { question.click("CmdAction_0"); });
    ui.expectDialog("dFrmListview", [](const Window& list) {
        const QStringList rows = list.rows("ListView1");
        ASSERT_EQ(rows.size(), 2);
        EXPECT_TRUE(rows[0].endsWith("|Afgedrukt") && rows[1].endsWith("||")) << rows.join('\n');
        list.click("CancelButton");
    });
    ui.expectMessage("nog niet alle facturen afgedrukt", Answer::Yes);
    ui.expectPlainMessage(
        notPrinted("De facturen zijn genummerd en ingeboekt, maar niet alle facturen zijn afgedrukt", "de facturen"));
    runs.click("CmdPrint");
    EXPECT_FALSE(ui.isOpen("FrmPreview"));
}

TEST_F(InvoiceRuns, ACounterInvoicePreviewComesInFrontAndStaysWhenTheCounterWindowCloses) {
    ui.expectDialog("FrmGenererenBalie", [&](const Window& counter) {
        expectFirstNumber(ui, "5");
        expectPreview(ui);
        counter.click("OKButton");
        EXPECT_EQ(QApplication::activeWindow(), ui.window("FrmPreview").widget());
        counter.click("OKButton");
    });
    EXPECT_TRUE(FrmGenererenBalie(context, nullptr, second).ask());
    EXPECT_EQ(QApplication::activeWindow(), ui.window("FrmPreview").widget());
    EXPECT_TRUE(holds(takePreviewText(ui), {"direct voldaan", "75,00"}));
}

TEST_F(InvoiceRuns, APreviewOfTheHistoryComesBackInFrontWhenTheRunWindowIsClosedWithAClick) {
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = 11, FactuurnummerGen = 2041 WHERE Factuurnummer = 1");
    db.execute("INSERT INTO Tbl_FactuurGenKop VALUES (1, '2025-03-10', 11)");
    db.execute("INSERT INTO Tbl_FactuurGenDetail VALUES (1, 1)");
    const Window runs = openRuns();
    runs.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    expectPreview(ui);
    runs.click("CmdPrintRun");
    const Window preview = ui.window("FrmPreview");
    EXPECT_EQ(QApplication::activeWindow(), preview.widget());
    // The click gives the keyboard to the main window, which holds the run window.
    runs.click("cmdClose");
    EXPECT_FALSE(ui.isOpen("FrmGenereren"));
    settle();
    EXPECT_EQ(QApplication::activeWindow(), preview.widget());
    EXPECT_TRUE(holds(takePreviewText(ui), {"Jansen", "factuurnummer 2041"}));
}

TEST_F(InvoiceRuns, APreviewOfARunIsInFrontWithTheKeyboardOnceTheWarningAfterItIsAnswered) {
    StageLine(db, {.journal = 999, .date = Today});
    const Window runs = openRuns();
    ui.expectMessage("er staan nog boekingen klaar");
    runs.click("CmdGenereer");
    expectNumbering("7");
    expectPreview(ui);
    ui.expectMessage("er staan nog boekingen klaar");
    runs.click("CmdPrint");
    settle();
    const Window preview = ui.window("FrmPreview");
    EXPECT_EQ(QApplication::activeWindow(), preview.widget());
    holdKey(Qt::Key_End, {}, 0);
    EXPECT_EQ(preview.text("lblStatus"), "Pagina 2 van 2");
}

TEST_F(InvoiceRuns, APreviewIsInFrontWithTheKeyboardAfterTheLockAsTheUserLeftIt) {
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = 11, FactuurnummerGen = 2041");
    db.execute("INSERT INTO Tbl_FactuurGenKop VALUES (1, '2025-03-10', 11)");
    db.execute("INSERT INTO Tbl_FactuurGenDetail VALUES (1, 1), (1, 2)");
    const Window runs = openRuns();
    showTab(runs, 1);
    expectPreview(ui);
    runs.click("CmdPrintRun");
    const Window preview = ui.window("FrmPreview");
    preview.press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(ui.isOpen("frmLogin") && !preview.isOpen());
    typeOnKeyboard(context.installation.initialPassword + "\n");
    settle();
    EXPECT_EQ(QApplication::activeWindow(), preview.widget());
    holdKey(Qt::Key_End, {}, 0);
    EXPECT_EQ(preview.text("lblStatus"), "Pagina 2 van 2");

    // Left for the main window, the preview stays behind it.
    runs.press(Qt::Key_L, Qt::ControlModifier);
    typeOnKeyboard(context.installation.initialPassword + "\n");
    settle();
    EXPECT_EQ(QApplication::activeWindow(), runs.widget()->window());
    EXPECT_TRUE(preview.isOpen());
}

TEST_F(InvoiceRuns, TheVatChooserGivesThePickedCodeOrATypedPercentage) {
    db.execute("INSERT INTO Tbl_BTW (Soort, Percentage, Courant) VALUES ('verlegd', 0, 1)");
    ui.expectDialog("dFrmBTW", [](const Window& chooser) {
        QAbstractItemView* dropped = chooser.find<QComboBox>("DataCombo3")->view();
        EXPECT_TRUE(dropped->isVisible());
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}) QTest::keyClick(dropped, key);
    });
    EXPECT_EQ(dFrmBTW(nullptr, db).ask().value().code, "verlegd");

    ui.expectDialog("dFrmBTW", [](const Window& chooser) {
        chooser.find<QComboBox>("DataCombo3")->hidePopup();
        chooser.type("TxtBTW", "6.5\n");
    });
    const VatChoice typed = dFrmBTW(nullptr, db, 9).ask().value();
    EXPECT_EQ(typed.code, "laag");
    EXPECT_EQ(typed.percentage, 6.5_dec);

    // The list drops down once the window has the keyboard, so that Tab from it still selects the percentage.
    ui.expectDialog("dFrmBTW", [](const Window& chooser) {
        QTest::keyClick(chooser.find<QComboBox>("DataCombo3")->view(), Qt::Key_Escape);
        chooser.press(Qt::Key_Down);
        chooser.press(Qt::Key_Tab);
        chooser.type("6\n");
    });
    const VatChoice tabbed = dFrmBTW(nullptr, db, 9).ask().value();
    EXPECT_EQ(tabbed.code, "hoog");
    EXPECT_EQ(tabbed.percentage, 6);
}

}  // namespace
}  // namespace bx::test
