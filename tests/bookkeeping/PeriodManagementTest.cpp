#include "bookkeeping/rules/Closings.h"
#include "bookkeeping/rules/OpenInvoices.h"
#include "bookkeeping/rules/Staging.h"
#include "bookkeeping/rules/VatReturn.h"
#include "core/rules/MasterTables.h"
#include "reports/rules/Exports.h"
#include "support/Books.h"
#include "support/Reports.h"

#include <QCalendarWidget>

namespace bx::test {
namespace {

class PeriodManagement : public Books {
protected:
    void open() {
        main.trigger("moPeriodLock");
        wizard = ui.window("FrmPeriodeSluiting");
    }
    void next(int steps = 1) {
        while (steps-- > 0) wizard.click("CmdSteps_0");
    }
    void back() { wizard.click("CmdSteps_2"); }
    void choose(int option) {
        wizard.click(element("Option", option));
        next();
    }
    void pickDay(QDate day) { wizard.find<QCalendarWidget>("MonthView1")->setSelectedDate(day); }
    QString text() { return wizard.text("LblText_0"); }

    /// A profit of 2000 in 2025 and a loss of 1500 in 2026.
    void bookTwoYears() {
        book(Sales, {2025, 1, 1}, {{1300, 2800}, {8000, -2800}});
        book(Bank, {2025, 12, 31}, {{1100, -800}, {4000, 800}});
        book(Bank, {2026, 6, 1}, {{1100, -1500}, {4100, 1500}});
        addInvoice(1, {2025, 12, 31}, InvoiceStatus::Closed, 80);
        addInvoice(2, {2026, 1, 1}, InvoiceStatus::Closed, 80);
    }
    QStringList books() {
        QStringList all = closings();
        for (const QString table : {"Tbl_FinGrootboek", "Tbl_FinDagBoeking", "Tbl_FactuurKop", "Tbl_FactuurDetail"}) {
            all << rows("SELECT * FROM " + table) << "archive" << rows("SELECT * FROM x" + table);
        }
        return all;
    }

    Window wizard{nullptr};
};

TEST_F(PeriodManagement, APeriodIsLockedAndUnlocked) {
    db.execute("INSERT INTO ScrGeneral VALUES ('2025-06-30', 2)");
    open();
    wizard.snapshot("period-start");
    EXPECT_FALSE(wizard.isEnabled("Option_1"));
    choose(0);
    pickDay({2024, 12, 31});
    EXPECT_TRUE(wizard.text("LblTxtMonthview").startsWith("31-12-2024 ligt vóór de reeds afgesloten datum"));
    EXPECT_TRUE(holds(wizard.text("LblText_1"), {"01-01-2025", "niet de laatste dag van januari, 2025"}));
    wizard.snapshot("period-calendar");
    pickDay({2025, 6, 30});
    EXPECT_TRUE(wizard.text("LblText_1").endsWith("juni, 2025/ kwartaal 2 (eerste half jaar), 2025"));
    next();
    EXPECT_EQ(context.gdatClosingDate, QDate(2025, 6, 30));
    back();
    ui.expectMessage("Datum moet na 30-06-2025 liggen");
    next();
    back();

    EXPECT_TRUE(text().endsWith("30-06-2025. Deze periode afsluiting is nog te ontsluiten"));
    choose(1);
    next();
    EXPECT_EQ(context.gdatClosingDate, QDate(2024, 12, 31));
    // Back to the offer, which now meets the year closing.
    const QString yearClosed = "31-12-2024. Dit was een jaarafsluiting en is niet meer te ontsluiten";
    back();
    EXPECT_TRUE(text().endsWith(yearClosed)) << text();
    EXPECT_TRUE(wizard.text("LblText_2").startsWith("Er is geen periode om te ontsluiten"));
    EXPECT_FALSE(wizard.isEnabled("CmdSteps_0"));
    EXPECT_EQ(wizard.focused(), "CmdSteps_2");
    wizard.snapshot("period-nothing-to-unlock");
    back();
    EXPECT_TRUE(text().endsWith(yearClosed));
    EXPECT_FALSE(wizard.isEnabled("Option_1"));
    EXPECT_THAT(closings(), ElementsAre("2024-12-31|0", "2025-06-30|2"));
}

TEST_F(PeriodManagement, UnlockingSparesAYearClosingAndTheLastClosingDate) {
    for (const auto& [stored, refusal, said] : {
             std::tuple{"('2024-12-31', 2), ('2025-03-31', 1)", Unlocking::LastClosing,
                        "31-03-2025. Dit is de eerste afsluitdatum en is niet te ontsluiten"},
             {"('2024-12-31', 0), ('2025-12-31', 0), ('2025-12-31', 1)", Unlocking::YearClosed,
              "31-12-2025. Dit was een jaarafsluiting en is niet meer te ontsluiten"},
         }) {
        db.execute("DELETE FROM ScrGeneral");
        db.execute(QString("INSERT INTO ScrGeneral VALUES ") + stored);
        context.gdatClosingDate = readClosingDate(db);
        const QStringList before = closings();
        EXPECT_EQ(unlocking(db), refusal);
        EXPECT_FALSE(UnlockPeriod(context));
        EXPECT_EQ(closings(), before);
        open();
        EXPECT_TRUE(text().endsWith(said)) << text();
        EXPECT_FALSE(wizard.isEnabled("Option_1"));
        wizard.close();
    }
}

TEST_F(PeriodManagement, VatLeftInAClosedYearIsDeclaredOnceInTheNextQuarter) {
    book(Sales, {2025, 11, 1}, {{1300, 121}, {8000, -100}, {1800, -21}});
    open();
    wizard.press(Qt::Key_Tab);
    wizard.press(Qt::Key_Down);
    ui.expectMessage("van het jaar 2025?", Answer::Yes);
    next(4);
    EXPECT_EQ(vatSaldo(db, VatPeriod::startingOn({2025, 10, 1})), 0);
    EXPECT_EQ(vatSaldo(db, VatPeriod::startingOn({2026, 1, 1})), 21);
}

TEST_F(PeriodManagement, WaitingBookingsGoFirst) {
    StageLine(db, {.journal = Memorial, .date = Today, .account = 400});
    ui.expectMessage("Er staan nog boekingen te wachten");
    main.trigger("moPeriodLock");
    EXPECT_FALSE(ui.isOpen("FrmPeriodeSluiting"));
    EXPECT_EQ(ui.window("FrmFinBoekKop").rows("MSHFlexGrid1").size(), 1);
}

TEST_F(PeriodManagement, TwoYearsAreClosedOneAfterTheOther) {
    bookTwoYears();
    addInvoice(3, {2025, 5, 1}, InvoiceStatus::Invoiced, 80);
    db.execute("UPDATE Tbl_FactuurKop SET Relatie = ?", addCard("An", "Bos"));
    db.execute("INSERT INTO ScrGeneral VALUES ('2025-12-31', 1), ('2025-12-31', 2)");
    open();
    ui.expectMessage("nog facturen open");
    choose(2);
    EXPECT_TRUE(wizard.text("LblText_2").contains("backup gemaakt op: 01 januari 2000"));
    wizard.snapshot("year-1");
    next();
    EXPECT_TRUE(holds(text(), {"boekjaar 2025", "winst gemaakt", "2.000,00"}));
    EXPECT_THAT(wizard.rows("ListView1"),
                ElementsAre("1100|Bank|B||||800,00", "1300|Debiteuren|B|||2.800,00|",
                            "4000|Algemene kosten|RR|800,00|||", "8000|Omzet behandelingen|RR||2.800,00||"));
    wizard.snapshot("year-2");
    next();
    EXPECT_EQ(wizard.rows("ListView1").front(), "0400|Eigen vermogen|B||||2.000,00");
    wizard.snapshot("year-3");
    ui.expectMessage("Definitief afsluiten van het jaar 2025?", Answer::No);
    next();
    ui.expectMessage("Definitief afsluiten van het jaar 2025?", Answer::Yes);
    next();
    wizard.snapshot("year-4");

    EXPECT_EQ(ledger("gbPeriode = 0 AND gbBoekingsdatum = '2026-01-01'"), "1100:-800 1300:2800 400:-2000");
    EXPECT_EQ(ledger("gbPeriode = 13", "xTbl_FinGrootboek"), "4000:-800 8000:2800 9999:-2000 9999:2000 400:-2000");
    EXPECT_THAT(rows("SELECT factuurnummerD FROM Tbl_FactuurDetail"), ElementsAre("2", "3"));
    EXPECT_THAT(closings(), ElementsAre("2024-12-31|0", "2025-12-31|0", "2025-12-31|2"));

    next();
    EXPECT_FALSE(wizard.isEnabled("Option_1"));
    ui.expectMessage("nog facturen open");
    choose(2);
    next();
    EXPECT_TRUE(holds(text(), {"boekjaar 2026", "verlies geleden", "1.500,00"}));
    ui.expectMessage("van het jaar 2026?", Answer::Yes);
    next(2);
    EXPECT_EQ(ledger(), "400:-500 1100:-2300 1300:2800");
    EXPECT_EQ(context.gdatClosingDate, QDate(2026, 12, 31));
    EXPECT_THAT(rows("SELECT factuurnummerD FROM xTbl_FactuurDetail"), ElementsAre("1", "2"));
    EXPECT_TRUE(FindPayableInvoice(db, 3));

    wizard.click("CmdSteps_1");
    ui.window("FrmCleanup").close();

    EXPECT_TRUE(holds(columnBalanceExport(db, 2025).bytes(),
                      {"1300;Debiteuren;B;2800;0", "8000;Omzet behandelingen;RR;2800;2800"}));
    ui.expectDialog("FrmPrinten", [this](const Window& screen) {
        screen.pick("DataCombo1_0", "januari");
        screen.pick("DataCombo1_1", "december");
        for (const char* year : {"TxtYear_0", "TxtYear_1"}) screen.type(year, "2025");
        expectPreview(ui);
        screen.click("CmdPrint");
        screen.click("cmdClose");
    });
    main.trigger("moHistReport");
    EXPECT_TRUE(holds(takePreviewText(ui), {"Debiteuren 2.800,00", "Omzet behandelingen 2.800,00", "2.000,00"}));
}

TEST_F(PeriodManagement, TheYearIsClosedOnlyOnAChosenEquityAccountAndJournal) {
    bookTwoYears();
    open();
    choose(2);
    next();
    for (const char* list : {"DataCombo1", "DataCombo2"}) {
        SCOPED_TRACE(list);
        wizard.focus(list);
        wizard.type("xyz");
        EXPECT_EQ(wizard.text(list), "");
        ui.expectMessage("Kies de rekening voor het eigen vermogen en het memoriaal dagboek");
        next();
        EXPECT_TRUE(holds(text(), {"boekjaar 2025", "winst gemaakt"}));
        EXPECT_NE(wizard.text(list), "");
    }
    next();
    EXPECT_EQ(wizard.rows("ListView1").front(), "0400|Eigen vermogen|B||||2.000,00");
}

TEST_F(PeriodManagement, AFailureAnywhereInTheClosingLeavesTheBooksAsTheyWere) {
    bookTwoYears();
    const QStringList before = books();
    open();
    choose(2);
    next(2);
    // The books are as they were, so the failure is not called fatal.
    const auto expectUndone = [this](const QString& text) {
        ui.expectMessage(text, [](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Fout");
            box.button(QMessageBox::Ok)->click();
        });
    };
    for (const auto& [statement, step] : {
             std::pair{"INSERT ON Tbl_FinGrootboek", "Uitvoeren journaalposten"},
             {"INSERT ON xTbl_FactuurKop", "Verplaats Factuurkop"},
             {"INSERT ON xTbl_FactuurDetail", "Verplaats Factuur details"},
             {"DELETE ON Tbl_FactuurKop", "verwijder Factuurgegevens"},
             {"INSERT ON xTbl_FinDagBoeking", "Verplaats dagboekgegevens"},
             {"DELETE ON Tbl_FinDagBoeking", "verwijder dagboekgegevens"},
             {"INSERT ON xTbl_FinGrootboek", "Verplaats grootboekgegevens"},
             {"DELETE ON Tbl_FinGrootboek", "verwijder grootboekgegevens"},
             {"INSERT ON ScrGeneral", "Datum vastzetten"},
         }) {
        SCOPED_TRACE(step);
        failOn(statement);
        ui.expectMessage("Definitief afsluiten", Answer::Yes);
        expectUndone(QString("volgende stap: 5 ") + step +
                     "\n\nHet jaar is niet afgesloten en de boeken zijn zoals ze waren. U kunt gewoon verder werken.");
        next();
        stopFailing();
        EXPECT_EQ(books(), before);
        EXPECT_FALSE(wizard.isEnabled("CmdSteps_0"));
        back();
        EXPECT_EQ(count("Tmp_FinBoekingen"), 0);
    }
    // Nor does a failure of the check that comes first.
    db.execute("ALTER TABLE xTbl_FinDagBoeking RENAME TO Weg");
    ui.expectMessage("Definitief afsluiten", Answer::Yes);
    expectUndone("volgende stap: 5 \n\nHet jaar is niet afgesloten en de boeken zijn zoals ze waren");
    next();
    db.execute("ALTER TABLE Weg RENAME TO xTbl_FinDagBoeking");
    EXPECT_EQ(books(), before);
    back();

    db.execute("INSERT INTO xTbl_FactuurKop (Factuurnummer) VALUES (2)");
    ui.expectMessage("Definitief afsluiten", Answer::Yes);
    next();
    EXPECT_TRUE(holds(text(), {"dubbele waarden", "bij de facturen"}));
    wizard.close();
    EXPECT_EQ(count("Tmp_FinBoekingen"), 0);
    EXPECT_EQ(context.gdatClosingDate, QDate(2024, 12, 31));
}

TEST_F(PeriodManagement, AFaultyYearIsRefused) {
    open();
    ui.expectMessage("Het grootboek is leeg");
    choose(2);
    EXPECT_FALSE(wizard.isEnabled("CmdSteps_0"));
    back();

    db.execute("INSERT INTO Tbl_Rekeningschema (RekeningNummer, Balans_VW) VALUES (3000, 'X')");
    const struct {
        Nets nets;
        QString attention;
    } faults[] = {
        {{{1100, 10.01_dec}, {8000, -10}}, "Grootboek niet in balans!"},
        {{{1100, 10}, {3000, -10}}, "Onbekende rekeningen!"},
        {{{1100, 11}, {8765, -10}}, "Grootboek niet in balans! en er zijn onbekende grootboekrekeningen"},
    };
    for (const auto& [nets, attention] : faults) {
        db.execute("DELETE FROM Tbl_FinGrootboek");
        book(Bank, Today, nets);
        next(2);
        wizard.snapshot("year-refused");
        EXPECT_EQ(wizard.text("LblAttention"), attention);
        EXPECT_FALSE(wizard.isEnabled("CmdSteps_0"));
        EXPECT_EQ(wizard.isVisible("CmdCheckBalance"), attention.contains("nbekende"));
        back();
        EXPECT_FALSE(wizard.isVisible("CmdCheckBalance"));
        back();
    }
    next(2);
    db.execute("DELETE FROM Tbl_FinGrootboek");
    ui.expectMessage("geen fouten geconstateerd");
    wizard.click("CmdCheckBalance");
    EXPECT_FALSE(wizard.isOpen());
}

TEST_F(PeriodManagement, TickedClosedProjectsAreArchivedWithTheirAppointments) {
    db.execute("INSERT INTO Tbl_Project (Patient, Status, Einddatum) VALUES ('An', 9, '2025-02-28'), "
               "('Bo', 8, '2025-02-01'), ('Loopt', 1, '2025-02-01'), ('Later', 9, '2025-03-01'), ('Open', 9, NULL)");
    db.execute("INSERT INTO Tbl_ConsultDetail (HulpverleningIDL) VALUES (1), (2), (0), (1)");
    db.execute("INSERT INTO xTbl_ConsultDetail (ConsultID, HulpverleningIDL) VALUES (3, 77)");
    open();
    choose(3);
    next();
    EXPECT_TRUE(text().startsWith("Er staan geen afgesloten projecten"));
    EXPECT_EQ(wizard.focused(), "CmdSteps_2");
    wizard.snapshot("period-no-closed-projects");
    back();
    pickDay({2025, 2, 28});
    next();
    EXPECT_THAT(wizard.rows("ListView1"), ElementsAre("1||28-02-2025|An||Is volgens plan afgesloten|",
                                                      "2||01-02-2025|Bo||Is voortijdig gestopt|"));
    wizard.snapshot("projects");

    failOn("DELETE ON Tbl_ConsultDetail");
    ui.expectMessage("Definitief afsluiten Projecten?", Answer::Yes);
    ui.expectMessage("volgende stap: 4 Verwijder consults");
    next();
    stopFailing();
    back();
    wizard.clickTick("ListView1", 1);
    ui.expectMessage("Definitief afsluiten Projecten?", Answer::Yes);
    next();
    EXPECT_THAT(rows("SELECT Patient FROM xTbl_Project"), ElementsAre("An"));
    EXPECT_EQ(count("Tbl_Project"), 4);
    EXPECT_THAT(rows("SELECT ConsultID FROM Tbl_ConsultDetail ORDER BY 1"), ElementsAre("2", "3"));
    EXPECT_THAT(rows("SELECT ConsultID FROM xTbl_ConsultDetail ORDER BY 1"), ElementsAre("1", "3", "4"));
}

}  // namespace
}  // namespace bx::test
