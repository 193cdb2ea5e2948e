#include "bookkeeping/rules/Ledger.h"
#include "bookkeeping/rules/YearClosing.h"
#include "reports/rules/Catalogue.h"
#include "reports/rules/Exports.h"
#include "reports/windows/FrmPrinten.h"
#include "support/Practice.h"
#include "support/Reports.h"
#include "support/Steps.h"

namespace bx::test {
namespace {

using Selecting = std::function<void(const Window&)>;

Selecting months(const QString& first, int firstYear, const QString& last, int lastYear) {
    return [=](const Window& screen) {
        screen.pick("DataCombo1_0", first);
        screen.pick("DataCombo1_1", last);
        screen.type("TxtYear_0", QString::number(firstYear));
        screen.type("TxtYear_1", QString::number(lastYear));
    };
}

Selecting years(int first, int last) {
    return months("januari", first, "december", last);
}

Selecting picking(const QString& list, const QString& name) {
    return [=](const Window& screen) { screen.pick(list, name); };
}

Selecting clicking(const QString& name) {
    return [=](const Window& screen) { screen.click(name); };
}

struct Case {
    QString report;
    std::vector<Selecting> selection;
    QStringList printed;
    QStringList absent;
};

class Catalogue : public Practice {
protected:
    Window openScreen() {
        if (!program) logIn();
        ui.window("FrmMDI").trigger("moAfdrukken");
        return ui.window("FrmPrinten");
    }

    void check(const std::vector<Case>& cases) {
        for (const auto& [report, selection, printed, absent] : cases) {
            SCOPED_TRACE(report.toStdString());
            const Window screen = openScreen();
            chooseReport(screen, report);
            for (const Selecting& select : selection) select(screen);
            screen.snapshot("FrmPrinten " + report);
            expectPreview(ui);
            screen.click("CmdPrint");
            const QString text = takePreviewText(ui);
            EXPECT_TRUE(holds(text, printed));
            for (const QString& part : absent) EXPECT_FALSE(text.contains(part)) << part << " in " << text;
            screen.click("cmdClose");
        }
    }

    /// Positive amounts are debit.
    void book(JournalNr journal, QDate day, int period, const QString& remark,
              const std::vector<std::pair<AccountNr, int>>& lines, const QString& document = {}) {
        JournalEntry entry{journal, day, day, period, nullIfEmpty(document), remark};
        for (const auto& [account, amount] : lines) {
            entry.lines.push_back({account, std::abs(amount), amount < 0 ? DCteken::Credit : DCteken::Debit});
        }
        PostEntry(db, entry);
    }

    void archive(const QString& table, const QString& condition) {
        db.execute(QString("INSERT INTO x%1 SELECT * FROM %1 WHERE %2").arg(table, condition));
        db.execute(QString("DELETE FROM %1 WHERE %2").arg(table, condition));
    }

    /// 2024 is closed, with a profit of 700; 2025 has 300 so far.
    void keepBooks() {
        book(999, {2024, 1, 1}, 0, "Beginbalans", {{1100, 500}, {400, -500}});
        book(10, {2024, 6, 3}, 6, "Consulten", {{1100, 1210}, {8000, -1000}, {1800, -210}});
        book(2, {2024, 9, 2}, 9, "Huur", {{4100, 300}, {1820, 63}, {1100, -363}});
        book(999, {2024, 12, 31}, 13, "Resultaat overboeken", {{8000, 1000}, {4100, -300}, {400, -700}});
        book(999, {2025, 1, 1}, 0, "Beginbalans", {{1100, 1347}, {1820, 63}, {1800, -210}, {400, -1200}});
        book(10, {2025, 2, 3}, 2, "Consulten", {{1300, 484}, {8000, -400}, {1800, -84}}, "V-17");
        book(2, {2025, 3, 3}, 3, "Huur", {{4100, 100}, {1820, 21}, {1100, -121}});
        // Period 0 until the next start repairs it, and yet no opening balance.
        book(999, {2025, 3, 31}, 0, "BTW overboeking", {{1800, 84}, {1820, -21}, {1850, -63}}, "btwboeking");
        archive("Tbl_FinGrootboek", "gbBoekingsdatum < '2025-01-01'");
        archive("Tbl_FinDagBoeking", "fdnBoekdatum < '2025-01-01'");
    }

    void addClients() {
        db.executeScript(R"(
            INSERT INTO Tbl_ADRES (adresnummer, VOORNAAM, initiaal, VOEG, ACHTERNAAM, Aanspreekcode, ADRES, POSTCODE,
                    PLAATS, Filiaal, opnemen) VALUES
                (1, 'Anna', 'A.', NULL, 'Jansen', 2, 'Dorpsstraat 1', '1234 AB', 'Zeist', 'Praktijk', 1),
                (2, 'Bram', 'B.', 'de', 'Vries', 1, 'Kerkweg 8', '3511 XY', 'Utrecht', 'Praktijk', 1),
                (3, 'Carla', 'C.', NULL, 'Éland', 2, 'Singel 3', '3512 AA', 'Utrecht', 'Praktijk', 1),
                (4, 'Dirk', 'D.', NULL, 'Oud', 1, 'Laan 4', '3513 BB', 'Utrecht', 'Praktijk', 0);
            INSERT INTO Tbl_AdressenTel VALUES (1, '030-1234567', 'Telefoon');
            INSERT INTO Tbl_FactuurKop (Factuurnummer, FactuurnummerGen, Relatie, Naam, Filiaal, Statusnr, Datum,
                    TotaalBedrag, facBTWbedrag0, facKosten, facBetaaldBedrag) VALUES
                (1, 2001, 1, 'A. Jansen', 'Praktijk', 99, '2024-06-03', 96.8, 16.8, 0, 96.8),
                (2, 2002, 1, 'A. Jansen', 'Praktijk', 13, '2025-02-03', 193.6, 33.6, 7.5, 50),
                (3, 2003, 2, 'B. de Vries', 'Praktijk', 11, '2025-03-10', 75, 0, 0, 0),
                (4, NULL, 2, 'B. de Vries', 'Praktijk', 81, '2025-03-10', 750, 0, 0, 0);
            INSERT INTO Tbl_FactuurDetail (factuurnummerD, DetailID, Consultant, Productcode, Aantal, Tarief, BTW,
                    fadBTWcode) VALUES
                (1, 1, 'Consult', 'CONSULT', 1, 80, 21, 'hoog'), (2, 1, 'Consult', 'CONSULT', 2, 80, 21, 'hoog'),
                (3, 1, 'Behandeling', 'BEH', 1, 75, 0, 'geen'), (4, 1, 'Behandeling', 'BEH', 10, 75, 0, 'geen');
            INSERT INTO Tbl_ConsultDetail (RelatieNrC, Client, DatumConsult, TijdConsult, Eindtijd, AantalEenh,
                    OmschrijvingCode, Doelstelling) VALUES
                (1, 'Anna Jansen', '2025-01-06', '09:00', '09:45', 45, 'Intake', NULL),
                (1, 'Anna Jansen', '2025-03-10', '11:00', '12:00', 60, 'Consult', 'Beter slapen'),
                (2, 'Bram de Vries', '2025-03-10', '09:30', '10:00', 30, 'Behandeling', NULL),
                (2, 'Bram de Vries', '2025-03-17', '09:30', '10:00', 30, 'Behandeling', NULL);
            INSERT INTO Tbl_Project (ClientID, Patient, StartDatum, OmschrijvingStatus, ArtsNr, Klachtomschrijving) VALUES
                (1, 'Anna Jansen', '2025-01-06', 'Afgerond', 3, 'Rugpijn'),
                (2, 'Bram de Vries', '2025-02-03', 'Lopend', 3, 'Knie'),
                (1, 'Anna Jansen', '2025-03-03', 'Lopend', 0, 'Slapeloosheid');
            INSERT INTO Tbl_ProjectCourse (prID, prDescription, prStatus) VALUES (1, 'Yoga', 1), (2, 'Voorbij', 9);
            INSERT INTO Tbl_ProjectCourseRel (pcrProject, pcrRelation, pcrRelationType, pcrActive, pcrStartDate,
                    pcrEndDate) VALUES
                (1, 1, 0, 1, '2025-01-06', NULL), (1, 2, 0, 0, '2025-01-06', '2025-02-28'),
                (1, 3, 1, 1, '2025-01-06', NULL), (1, 4, 0, 0, '2025-01-06', '2999-12-31'),
                (2, 2, 0, 1, '2024-01-08', NULL);
            INSERT INTO Tbl_ProjectCourseDates VALUES
                (1, 1, '2025-03-12', '19:00', '20:30', 'Zaal 2'), (2, 1, '2025-03-19', '19:00', '20:30', 'Zaal 3');)");
        archive("Tbl_FactuurDetail", "factuurnummerD = 1");
        archive("Tbl_FactuurKop", "Factuurnummer = 1");
        archive("Tbl_ConsultDetail", "ConsultID = 1");
        archive("Tbl_Project", "HulpverleningID = 1");
    }

    const Selecting jansen = picking("DataCombo2", "Jansen, Anna");
    const Selecting details = clicking("ChkDetails");
};

TEST_F(Catalogue, TheFinancialReportsRespectOpeningBalancesAndClosings) {
    logIn();
    keepBooks();
    addClients();
    check({
        {"Kolommenbalans",
         {},
         {"januari 2025 t/m december 2025", "1100 Bank 1.347,00 121,00 1.226,00 1.226,00",
          "9999 Resultaat (positief) 300,00\n9999 Verhoging eigen vermogen 300,00",
          "Totaal 2.099,00 2.099,00 1.873,00 1.873,00 400,00 400,00 1.773,00 1.773,00"}},
        {"Kolommenbalans",
         {years(2024, 2024)},
         {"400 Eigen vermogen 1.200,00 1.200,00 1.200,00", "4100 Huisvesting 300,00 300,00 300,00 300,00",
          "8000 Omzet behandelingen 1.000,00 1.000,00 1.000,00 1.000,00",
          "9999 Resultaat (negatief)\n9999 Verlaging eigen vermogen\nTotaal"}},
        {"Kolommenbalans",
         {years(2024, 2025)},
         {"1100 Bank 1.710,00 484,00 1.226,00", "1850", "9999 Resultaat (positief) 300,00"}},
        {"Balans",
         {months("februari", 2025, "februari", 2025)},
         {"Eigen vermogen 1.200,00", "Bank 1.347,00", "Winst 400,00", "Totaal 1.894,00 1.894,00"}},
        {"Balans", {years(2024, 2024)}, {"Eigen vermogen 500,00", "Winst 700,00", "Totaal 1.410,00 1.410,00"}},
        {"Balans", {clicking("ChkSelPeriod")}, {"Bank 1.226,00", "Winst 300,00", "Totaal 1.773,00 1.773,00"}},
        {"Winst", {years(2024, 2024)}, {"behandelingen 1.000,00", "Kosten", "Huisvesting 300,00", "Winst € 700,00"}},
        {"Winst", {years(2024, 2025)}, {"Winst € 1.000,00"}},
        {"Winst", {months("maart", 2025, "maart", 2025)}, {"Verlies € 100,00"}},
        {"Grootboekkaarten",
         {years(2024, 2025)},
         {"1100 Bank", "01-01-2024 Memoriaal Beginbalans 500,00", "Totaal 1.710,00 484,00\nSaldo 1.226,00 debet"},
         {"01-01-2025"}},
        {"Grootboekkaarten",
         {details},
         {"8000 Omzet behandelingen\nTotaal 0,00 400,00\nSaldo 400,00 credit"},
         {"Huur"}},
        {"Dagboeken", {}, {"2 Bank", "03-03-2025 Huur", "Totaal 121,00 121,00", "V-17", "dagboeken 2.099,00 2.099,00"}},
        {"Dagboeken", {details}, {"10 Verkoop\nTotaal 484,00 484,00"}},
        {"BTW", {}, {"nul tarief geen 0 75,00", "hoog 21 400,00 84,00", "hoog 21 100,00 21,00", "dragen BTW € 63,00"}},
        {"BTW",
         {years(2024, 2025), details},
         {"hoog 21 1.400,00 294,00\n03-06-2024 1.000,00 210,00\n03-02-2025 400,00 84,00", "dragen BTW € 210,00"}},
        {"BTW", {months("september", 2024, "september", 2024)}, {"terug te vorderen BTW € 63,00"}},
    });
}

TEST_F(Catalogue, TheUsersOwnBookingsInPeriods0And13Count) {
    logIn();
    book(2, {2024, 6, 3}, 6, "Consulten", {{1100, 1000}, {8000, -1000}});
    book(999, {2024, 12, 31}, 13, "Afschrijving", {{4700, 200}, {110, -200}});
    book(999, {2025, 1, 1}, 0, "Correctie", {{1000, 50}, {1100, -50}});
    const Case result{"Winst", {years(2024, 2024)}, {"Afschrijvingskosten 200,00", "Winst € 800,00"}};
    const Case columns{"Kolommenbalans", {years(2024, 2025)}, {"1100 Bank 1.000,00 50,00 950,00"}};
    check({result, columns, {"Balans", {}, {"inventaris 200,00", "Kas 50,00", "Bank 950,00", "Winst 800,00"}}});

    CloseYear(context, {{2024}, 400, 999});
    check({result, columns, {"Balans", {}, {"Eigen vermogen 800,00", "Bank 950,00", "Totaal 1.000,00 1.000,00"}}});
}

TEST_F(Catalogue, TheColumnBalanceSaysLineByLineWhatItsExportSays) {
    logIn();
    book(10, {2025, 2, 3}, 2, "Factuur", {{1300, 121}, {8000, -100}, {1800, -21}});
    // A credit note books the sides of its invoice, with negative amounts.
    JournalEntry note{10, {2025, 2, 10}, {2025, 2, 10}, 2, Value(), "Creditnota"};
    note.lines = {{1300, -12.1_dec, DCteken::Debit}, {8000, -10, DCteken::Credit}, {1800, -2.1_dec, DCteken::Credit}};
    PostEntry(db, note);
    book(2, {2025, 3, 3}, 3, "Betaling", {{1100, 121}, {1300, -121}});
    book(2, {2025, 3, 4}, 3, "Huur", {{4100, 300}, {1100, -300}});
    book(2, {2025, 3, 5}, 3, "Terug", {{1100, 50}, {4100, -50}});

    // 1300: D 121 - 12.10 = 108.90, C 121. The balance accounts net 171 - 300 - 12.10 - 18.90 = -160, a loss of
    // 300 - 50 - 90. The totals: 171 + 108.90 + 300 = 579.90 = 300 + 121 + 18.90 + 50 + 90.
    check(
        {{"Kolommenbalans",
          {},
          {"1100 Bank 171,00 300,00 129,00 129,00\n"
           "1300 Debiteuren 108,90 121,00 12,10 12,10\n"
           "1800 Te betalen btw hoog 18,90 18,90 18,90\n"
           "4100 Huisvesting 300,00 50,00 250,00 300,00 50,00\n"
           "8000 Omzet behandelingen 90,00 90,00 90,00\n"
           "9999 Resultaat (negatief) 160,00\n"
           "9999 Verlaging eigen vermogen 160,00\n"
           "Totaal 579,90 579,90 250,00 250,00 300,00 300,00 160,00 160,00"}},
         {"Grootboekkaarten", {}, {"1300 Debiteuren", "Creditnota -12,10", "Totaal 108,90 121,00\nSaldo 12,10 credit"}},
         {"Dagboeken", {details}, {"10 Verkoop\nTotaal 108,90 108,90"}}});
    EXPECT_TRUE(
        holds(decodeText(columnBalanceExport(db, 2025).bytes()), {"1100;Bank;B;171;300;0;0;0;129\r\n"
                                                                  "1300;Debiteuren;B;108,9;121;0;0;0;12,1\r\n"
                                                                  "1800;Te betalen btw hoog;B;0;18,9;0;0;0;18,9\r\n"
                                                                  "4100;Huisvesting;RR;300;50;300;50;0;0\r\n"
                                                                  "8000;Omzet behandelingen;RR;0;90;0;90;0;0\r\n"
                                                                  "9999;Resultaat (negatief);;;;;160\r\n"
                                                                  "9999;Verlaging eigen vermogen;;;;;;160\r\n"}));
    EXPECT_TRUE(holds(decodeText(ledgerCardExport(db, 2025).bytes()), {"Creditnota;0;-12,1;0;-12,1"}));
}

TEST_F(Catalogue, TheOtherReportsFollowTheirSelections) {
    addClients();
    const Selecting week = clicking("CmdWeek");
    const Selecting eland = picking("DataCombo3", "Éland, Carla");
    check({
        {"Openstaande", {}, {"2002 03-02-2025 A. Jansen Aanmaning 35 193,60 7,50 50,00 151,10", "50,00 226,10"}},
        {"Openstaande", {jansen}, {"Relatie: Jansen, Anna", "Totaal 193,60 7,50 50,00 151,10"}},
        {"Omzet", {}, {"BEH Behandeling (vrijgesteld) 1 75,00", "CONSULT Consult 2 160,00", "Totale omzet € 235,00"}},
        {"Omzet", {years(2024, 2025), jansen, details}, {"factuur 2001 A. Jansen 1 80,00", "Totale omzet € 240,00"}},
        {"Factuur", {}, {"Factuurnummer 2003", "Totaal € 75,00"}, {"2002", "750,00"}},
        {"Factuur", {clicking("ChkSelDatum"), jansen}, {"2001", "€ 96,80", "\f", "2002", "Te betalen € 151,10"}},
        {"Adreslijst", {}, {"Éland, Carla", "Jansen, Anna Dorpsstraat 1 030-1234567", "Vries, Bram de", "relaties: 3"}},
        {"Etiketten", {}, {"Éland", "Jansen", "Vries\nSingel 3 Dorpsstraat 1 Kerkweg 8\n"}, {"Oud"}},
        {"Etiketten", {jansen}, {"Jansen\nDorpsstraat 1\n1234 AB Zeist"}, {"Vries"}},
        {"Brief", {}, {"Singel 3", "\f", "Dorpsstraat 1", "\f", "Kerkweg 8"}},
        {"Brief", {jansen}, {"A. Jansen\nDorpsstraat 1", "Plaatsnaam, 10 maart 2025", "mevrouw Jansen,", "groet"}},
        {"Brief", {picking("DataCombo2", "Oud, Dirk")}, {"Geachte heer Oud,"}, {"Jansen"}},
        {"Agenda", {week}, {"10-03-2025 t/m 17-03-2025", "maandag 10 maart 2025\n09:30 10:00 Bram", "11:00", "ken: 3"}},
        {"Agenda", {week, jansen}, {"Aantal afspraken: 1"}},
        {"Afspraken", {}, {"06-01-2025 09:00 Intake 45", "afspraken: 2 105", "afspraken: 4 165"}, {"slapen"}},
        {"Afspraken", {months("maart", 2025, "maart", 2025), jansen, details}, {"Beter slapen", "afspraken: 1 60"}},
        {"Projecten", {}, {"C. Éland", "Rugpijn", "Knie", "Zonder verwijzer", "Totaal aantal projecten: 3"}},
        {"Projecten", {eland}, {"Verwijzer: Éland, Carla", "Totaal aantal projecten: 2"}},
        {"Projecten", {eland, jansen}, {"Rugpijn", "Totaal aantal projecten: 1"}},
        {"Deelnemers",
         {},
         {"Yoga", "Carla Éland (docent)", "Anna Jansen Zeist 030-1234567", "Dirk Oud", "nemers: 2"},
         {"Vries"}},
        {"Deelnemers", {jansen}, {"Anna Jansen"}, {"Éland"}},
        {"Planning", {week}, {"woensdag 12 maart 2025\n19:00 20:30 Yoga Zaal 2 2"}, {"Zaal 3"}},
    });
}

TEST_F(Catalogue, NothingIsPrintedWithoutRowsTemplateOrCopy) {
    const Window screen = openScreen();
    ui.expectMessage("Er zijn geen gegevens om een rapport te tonen");
    screen.click("CmdPrint");

    keepBooks();
    QFile::remove(file("fin101.rpt"));
    ui.expectMessage("fin101.rpt is niet gevonden");
    screen.doubleClickRow("MSHFlexGrid1", 0);

    chooseReport(screen, "Winst");
    db.execute("DELETE FROM Scr_Logo");
    ui.expectMessage("Foutomschijving: Het briefhoofd");
    screen.click("CmdPrint");
    EXPECT_FALSE(screen.isVisible("Pbr"));
}

TEST_F(Catalogue, APeriodOfMonthsThatAreNotChosenIsRefused) {
    const Window screen = openScreen();
    chooseReport(screen, "Kolommenbalans");
    screen.focus("DataCombo1_1");
    screen.type("x");
    EXPECT_EQ(screen.text("DataCombo1_1"), "");
    ui.expectPlainMessage("Kies een maand uit de lijst");
    screen.click("CmdPrint");
    EXPECT_EQ(screen.focused(), "DataCombo1_1");
}

TEST_F(Catalogue, ThePanelsFollowTheReportAndKeepTheirValuesInOrder) {
    addClients();
    context.gcnSources.execute("UPDATE scrRptRapporten SET Rapporttitel = 'Planning' WHERE QueryCode = 'Deelnemers'");
    const Window screen = openScreen();
    screen.type("TxtYear_0", "2027");
    EXPECT_EQ(screen.find<QSpinBox>("TxtYear_1")->value(), 2027);
    screen.type("TxtYear_1", "2");
    screen.focus("DataCombo1_0");
    EXPECT_EQ(screen.find<QSpinBox>("TxtYear_1")->value(), 2027);

    FrmPrinten::openOn(desktop()).showCategory(ReportCategory::Courses);
    screen.pick("DataCombo2", "Vries, Bram de");
    EXPECT_EQ(screen.text("LblAdres"), "Kerkweg 8\n3511 XY  Utrecht");

    screen.clickRow("MSHFlexGrid1", 1);
    screen.setDate("DTPicker1_0", {2025, 3, 19});
    ui.expectMessage("Datum tot en met moet later zijn dan de datum vanaf");
    screen.setDate("DTPicker1_1", {2025, 3, 18});
    EXPECT_EQ(screen.find<DateBox>("DTPicker1_1")->value(), QDate(2025, 3, 19));
    screen.click("CmdWeek");
    EXPECT_EQ(screen.find<DateBox>("DTPicker1_0")->value(), QDate(2025, 3, 17));

    screen.clickRow("MSHFlexGrid1", 0);
    EXPECT_EQ(screen.text("DataCombo2"), "");
    screen.click("ChkSelRelatie");
    EXPECT_EQ(screen.text("DataCombo2"), "Vries, Bram de");
}

TEST_F(Catalogue, TheCategoriesNeedNoScrollBarInASmallFont) {
    const FontSize small(7);
    const Window screen = openScreen();
    auto* categories = screen.find<Grid>("DataList1");
    EXPECT_FALSE(categories->horizontalScrollBar()->isVisible());
    EXPECT_LE(categories->columnWidth(0), categories->viewport()->width());
    screen.click("cmdClose");
}

TEST_F(Catalogue, AnEndDateThatTheStartHasJustSetIsTypedOverAfterTab) {
    const Window screen = openScreen();
    FrmPrinten::openOn(desktop()).showCategory(ReportCategory::Courses);
    screen.clickRow("MSHFlexGrid1", 1);
    screen.clickInto("DTPicker1_0");
    screen.type("15-12-2026");
    screen.press(Qt::Key_Tab);
    EXPECT_EQ(screen.find<QLineEdit>("DTPicker1_1")->selectedText(), "15-12-2026");
    screen.type("31-12-2026");
    screen.press(Qt::Key_Tab);
    EXPECT_EQ(screen.find<DateBox>("DTPicker1_1")->value(), QDate(2026, 12, 31));
}

TEST_F(Catalogue, AnEndDateTypedBeforeTheStartIsPutRightBeforeAnythingIsPrinted) {
    const Window screen = openScreen();
    FrmPrinten::openOn(desktop()).showCategory(ReportCategory::Courses);
    screen.clickRow("MSHFlexGrid1", 1);
    screen.setDate("DTPicker1_0", {2025, 3, 19});
    for (const QString typed : {"18-03-2025", "18-03-2025\n"}) {
        SCOPED_TRACE(typed.toStdString());
        ui.expectMessage("Datum tot en met moet later zijn dan de datum vanaf", [&](QMessageBox& message) {
            EXPECT_EQ(screen.text("DTPicker1_1"), "18-03-2025");
            message.button(QMessageBox::Ok)->click();
        });
        screen.clickInto("DTPicker1_1");
        screen.type(typed);
        if (!typed.endsWith(u'\n')) screen.clickWithMouse("CmdPrint");
        EXPECT_EQ(screen.text("DTPicker1_1"), "19-03-2025");
        EXPECT_EQ(screen.focused(), "DTPicker1_1");
    }
    ui.expectMessage("Er zijn geen gegevens om een rapport te tonen");
    screen.click("CmdPrint");
}

TEST_F(Catalogue, APreviewTakesInputBesideTheModalHistoryScreen) {
    logIn();
    keepBooks();
    ui.expectDialog("FrmPrinten", [this](const Window& screen) {
        EXPECT_EQ(screen.caption(), "Afdrukken historische gegevens");
        screen.snapshot("FrmPrinten-history");
        expectPreview(ui);
        screen.click("CmdPrint");
        EXPECT_EQ(ui.window("FrmPreview").widget()->parentWidget(), screen.widget());
        screen.click("cmdClose");
    });
    ui.window("FrmMDI").trigger("moHistReport");
    EXPECT_TRUE(holds(takePreviewText(ui), {"Kolommenbalans"}));
}

TEST(ArchiveQuery, ReplacesWholeNamesAfterFrom) {
    EXPECT_EQ(archiveQuery("SELECT Tbl_Project.* FROM Tbl_ProjectCourse JOIN tbl_project ON Tbl_Project.Status"),
              "SELECT Tbl_Project.* FROM Tbl_ProjectCourse JOIN xTbl_Project as Tbl_Project ON Tbl_Project.Status");
}

}  // namespace
}  // namespace bx::test
