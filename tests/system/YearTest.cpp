// The first year of a practice, from the delivered data to the closed books, done in the windows alone.
//
// What happens, and what that is in the books (D debit, C credit):
//
//   2 Jan   opening balance                        D 1100 5000.00   C  400 5000.00
//  31 Jan   25001 Aalders, 2 x 1.5 h x 80, 21 %    D 1300  290.40   C 8000  240.00   C 1800  50.40
//           25002 Bos, 1.5 h x 75, exempt          D 1300  112.50   C 8000  112.50
//  10 Feb   Aalders pays                           D 1100  290.40   C 1300  290.40
//           rent, 21 %                             C 1100  605.00   D 4100  500.00   D 1820 105.00
//  20 Mar   Bos pays a part                        D 1100   50.00   C 1300   50.00
//   1 Apr   VAT: 50.40 - 105.00 = -54.60           D 1800   50.40   C 1820  105.00   D 1850  54.60
//           declared as -55                        D 1850    0.40   C 8400    0.40
//  14 Apr   Bos pays the rest and 40 in costs      D 1100  102.50   C 1300   62.50   C 8300  40.00
//           the VAT comes back                     D 1100   55.00   C 1850   55.00
//   5 May   25003-5, a course, 3 x 150, 21 %       D 1300  544.50   C 8100  450.00   C 1800  94.50
//  12 May   25006 credits 25005 of Claes           D 1300 -181.50   C 8100 -150.00   C 1800 -31.50
//  19 May   25007 at the counter, 2 x 20, 9 %      D 1000   43.60   C 8200   40.00   C 1810   3.60
//           Aalders and Bos pay the course         D 1100  363.00   C 1300  363.00
//  10 Jun   books bought, 10 x 12, 9 %             C 1100  130.80   D 7000  120.00   D 1830  10.80
//   1 Jul   VAT: 63.00 + 3.60 - 10.80 = 55.80      D 1800   63.00   D 1810    3.60   C 1830  10.80   C 1850 55.80
//           declared as 55                         D 1850    0.80   C 8400    0.80
//  15 Jul   the VAT is paid                        C 1100   55.00   D 1850   55.00
//           a private withdrawal                   C 1100 1000.00   D  410 1000.00
//  15 Dec   25008 Claes, 1 h x 80, 21 %            D 1300   96.80   C 8000   80.00   C 1800  16.80
//   2 Jan   VAT: 16.80                             D 1800   16.80   C 1850   16.80
//           declared as 16                         D 1850    0.80   C 8400    0.80
//
// The accounts with more than one line on a side, where a credit note lowers the side that its invoice is on:
//
//   1100  D 5000 + 290.40 + 50 + 102.50 + 55 + 363 = 5860.90   C 605 + 130.80 + 55 + 1000            = 1790.80
//   1300  D 290.40 + 112.50 + 544.50 - 181.50 + 96.80 = 862.70 C 290.40 + 50 + 62.50 + 363           =  765.90
//   1800  D 50.40 + 63 + 16.80                     =  130.20   C 50.40 + 94.50 - 31.50 + 16.80       =  130.20
//   1850  D 54.60 + 0.40 + 0.80 + 55 + 0.80        =  111.60   C 55 + 55.80 + 16.80                  =  127.60
//   8000  C 240 + 112.50 + 80 = 432.50                         8100  C 450 - 150 = 300
//   8400  C 0.40 + 0.80 + 0.80 = 2.00
//
// Revenue 432.50 + 300 + 40 + 40 + 2 = 814.50, less costs 500 + 120 = 620, is a profit of 194.50.
// The balance sheet: 1000 + 43.60 + 4070.10 + 96.80 = 5210.50 = 5000 + 16 + 194.50.

#include "reports/rules/Exports.h"
#include "support/Backups.h"
#include "support/Reports.h"
#include "support/Steps.h"

#include <QCalendarWidget>

namespace bx::test {
namespace {

constexpr char List[] = "MSHFlexGrid1";

class Year : public Backups {
protected:
    // The story.
    void thePracticeIsSetUp();
    void theFirstClientsAreSeenAndInvoiced();
    void onePaysAndTheOtherIsReminded();
    void theFirstQuarterGivesVatBack();
    void theLastReminderIsPaidWithItsCosts();
    void aCourseIsGivenAndOnePlaceCredited();
    void booksAreSoldAtTheCounterAndBoughtIn();
    void theSummerIsQuiet();
    void oneInvoiceIsOpenAtNewYear();
    void theColumnBalanceIsAsWorkedOut();
    void theYearIsClosed();
    void aBackupUndoesAMistake();
    void theNewYearGoesOnFromTheOld();

    /// Each day that something happens, the program is started anew.
    void startDay(int day, int month, int year = 2025) {
        context.setToday({year, month, day});
        toolContext.setToday(context.today());
        main = logIn();
    }

    void enterCard(const QString& firstName, const QString& surname, const QString& street) {
        const Window card = ui.window("frmAdres");
        expectButton(ui, "dFrmKopieAdres", "CmdOptie_1");
        card.click("CmdAdd");
        card.type("VsblFields_0", firstName);
        card.type("VsblFields_2", surname);
        card.type("VsblFields_6", street + "\n3701 AA\nZeist\n");
        card.click("cmdEdit");
    }
    /// Looks the client up and gives their panel, which the command opens if need be.
    Window panelOf(const QString& surname, const QString& command, const QString& panel) {
        const Window card = ui.window("frmAdres");
        card.focus("VsblFields_2");
        ui.expectInput("ACHTERNAAM", surname);
        card.click("CmdZoek_0");
        if (!ui.isOpen(panel)) main.trigger(command);
        return ui.window(panel);
    }
    Window appointmentsOf(const QString& surname) { return panelOf(surname, "moView_6", "FrmAfspraakKop"); }
    Window invoicesOf(const QString& surname) { return panelOf(surname, "moView_5", "frmFactuurkop"); }

    void plan(const QString& surname, QDate day, const QString& product) {
        const Window panel = appointmentsOf(surname);
        ui.expectDialog("FrmAgenda", [=](const Window& planner) {
            planner.find<QCalendarWidget>("MonthView1")->setSelectedDate(day);
            planner.click("CmdOk");
        });
        ui.expectDialog("frmAfspraak", [=, this](const Window& card) {
            ui.expectPick("ListView1", product);
            card.click("CmdShowListview");
            card.click("cmdClose");
        });
        panel.click("CmdNew");
    }

    /// Does the one run that is due, and gives what it printed.
    QString run(const QString& due) {
        main.press(Qt::Key_F4);
        const Window runs = ui.window("FrmGenereren");
        EXPECT_THAT(runs.rows("ListView1"), ElementsAre(due));
        runs.click("CmdGenereer");
        if (due.startsWith("Factuur")) ui.expectMessage("Nu doorgaan", Answer::Yes);
        const PdfPrint pdf(ui);
        runs.click("CmdPrint");
        runs.close();
        return pdf.text();
    }
    QString invoiceOneConsultation(const QString& surname) {
        const Window panel = invoicesOf(surname);
        ui.expectDialog("FrmFactuurvoorstel", [this](const Window& card) {
            startLine(ui, card, "CONSULT");
            card.click("CmdOKdet");
            card.click("cmdUpdate");
        });
        panel.click("CmdAdd");
        return run("Factuur|Factuur|1|0,00");
    }

    Window entry() { return ui.window("frmFinBoeking"); }
    void openJournal(const QString& journal, const QString& document) {
        expectChoice(ui, journal);
        ui.expectInput("eerste Boekstuknummer", document);
        main.press(Qt::Key_F5);
    }
    void enterAmount(const QString& amount) { entry().type("TxtBoekBedrag", amount + '\n'); }
    void receive(const QString& invoice, const QString& proposed) {
        ui.expectPick("ListView1", invoice);
        entry().click("CmdShowOpenInvoice");
        EXPECT_EQ(entry().text("TxtBoekBedrag"), proposed);
    }
    void spend(const QString& amount, const QString& account, const QString& vatCode) {
        entry().click("CmdSoortBoek_1");
        entry().pick("DataCombo3_0", vatCode);
        enterAmount(amount);
        entry().pick("DataCombo1_1", account);
    }
    enum class Money { ComesIn, GoesOut };
    void transfer(Money money, const QString& amount, const QString& account) {
        entry().click("CmdSoortBoek_3");
        enterAmount(amount);
        entry().pick("DataCombo1_1", account);
        if (money == Money::GoesOut) entry().click("CmdWisselOverboek");
    }
    void nextLine() { entry().click("CmdAdd"); }
    void post() {
        entry().click("cmdClose");
        ui.expectMessage("definitief verwerkt");
        ui.window("FrmFinBoekKop").click("cmdClose");
    }

    /// Files the quarter that is proposed. The tax office wants whole euros.
    void fileVat(const QStringList& overview, const QString& declared) {
        main.press(Qt::Key_F12);
        const Window wizard = ui.window("FrmBTWaangifte");
        if (overview.isEmpty()) {
            ui.expectMessage("geen BTW om aan te geven");
        } else {
            ui.expectMessage("nu afdrukken", Answer::No);
        }
        wizard.click("CmdSteps_0");
        EXPECT_EQ(wizard.rows("ListView1"), overview);
        wizard.click("CmdSteps_0");
        wizard.type(declared);
        for (int step = 3; step <= 6; ++step) wizard.click("CmdSteps_0");
        EXPECT_FALSE(wizard.isOpen());
    }

    /// A report, over the whole of a year where it asks for one.
    QString report(const QString& title, const QString& year = {}) {
        main.press(Qt::Key_P, Qt::ControlModifier);
        const Window screen = ui.window("FrmPrinten");
        chooseReport(screen, title);
        if (!year.isEmpty()) {
            for (const char* box : {"TxtYear_0", "TxtYear_1"}) screen.type(box, year);
        }
        const PdfPrint pdf(ui);
        screen.click("CmdPrint");
        screen.click("cmdClose");
        return pdf.text();
    }
    void checkBalance() {
        ui.expectMessage("geen fouten geconstateerd");
        main.trigger("moCeckBalance");
    }
    /// Ends the program, so that the backup tool has the files to itself.
    Window leaveForBackupTool() {
        ui.expectMessage("start het backup tool", Answer::Yes);
        main.trigger("moBackUp");
        EXPECT_TRUE(std::exchange(ended, false));
        program.reset();
        db.close();
        context.gcnSources.close();
        return startTool();
    }

    Window main{nullptr};
};

TEST_F(Year, InAPractice) {
    thePracticeIsSetUp();
    theFirstClientsAreSeenAndInvoiced();
    onePaysAndTheOtherIsReminded();
    theFirstQuarterGivesVatBack();
    theLastReminderIsPaidWithItsCosts();
    aCourseIsGivenAndOnePlaceCredited();
    booksAreSoldAtTheCounterAndBoughtIn();
    theSummerIsQuiet();
    oneInvoiceIsOpenAtNewYear();
    theColumnBalanceIsAsWorkedOut();
    theYearIsClosed();
    aBackupUndoesAMistake();
    theNewYearGoesOnFromTheOld();
}

void Year::thePracticeIsSetUp() {
    startDay(2, 1);
    main.trigger("moStandaards");
    const Window settings = ui.window("FrmStamDefaults");
    showTab(settings, 1);
    settings.type("TxtLayout_1", "Praktijk De Linde");
    showTab(settings, 2);
    settings.type("TxtDuurAfspraak", "90");
    settings.click("CmdOk");

    enterCard("Anna", "Aalders", "Laan 1");
    enterCard("Bram", "Bos", "Kerkweg 2");
    enterCard("Carla", "Claes", "Singel 3");
    enterCard("Dirk", "Drukker", "Markt 4");
    EXPECT_EQ(ui.window("frmAdres").text("lblStatus"), "Kaart: 4 van 4");

    expectButton(ui, "dFrmDialog", "CmdAction_0");
    openJournal("999", "begin");
    entry().pick("DataCombo1_0", "1100 - Bank");
    enterAmount("5000");
    nextLine();
    entry().pick("DataCombo1_0", "400 - Eigen vermogen");
    enterAmount("5000");
    entry().click("CmdWisselOverboek");
    post();
}

void Year::theFirstClientsAreSeenAndInvoiced() {
    startDay(6, 1);
    plan("Aalders", {2025, 1, 13}, "CONSULT");
    plan("Aalders", {2025, 1, 20}, "CONSULT");
    plan("Bos", {2025, 1, 21}, "BEH");
    EXPECT_THAT(appointmentsOf("Bos").rows(List), ElementsAre("21-01-2025|09:00|10:30||BEH"));

    startDay(31, 1);
    const Window panel = appointmentsOf("Aalders");
    expectButton(ui, "dFrmListview", "OKButton");
    expectButton(ui, "FrmFactuurvoorstel", "cmdUpdate");
    panel.click("CmdCollectiveInvoice");
    appointmentsOf("Bos");
    ui.expectMessage("U wilt een factuurvoorstel maken", Answer::Yes);
    expectButton(ui, "FrmFactuurvoorstel", "cmdUpdate");
    panel.click("Cmd_Factuur");

    expectFirstNumber(ui, "25001");
    EXPECT_TRUE(holds(run("Factuur|Factuur|2|0,00"),
                      {"Praktijk De Linde", "Aalders", "Laan 1", "25001", "13-01-2025", "120,00", "20-01-2025",
                       "120,00", "50,40", "290,40", "\f", "Bos", "25002", "112,50"}));
}

void Year::onePaysAndTheOtherIsReminded() {
    startDay(10, 2);
    openJournal("2", "1");
    receive("25001", "290,40");
    nextLine();
    spend("605", "4100 - Huisvesting", "hoog");
    post();

    startDay(21, 2);
    EXPECT_TRUE(holds(run("Herinnering|Betalingsherinnering|1|0,00"), {"Bos", "Betalingsherinnering", "112,50"}));
    startDay(14, 3);
    EXPECT_TRUE(holds(run("Aanmaning|Aanmaning|1|0,00"), {"Bos", "Aanmaning", "112,50"}));

    startDay(20, 3);
    openJournal("2", "2");
    receive("25002", "112,50");
    enterAmount("50");
    entry().click("CmdAfboeken_3");
    post();
}

void Year::theFirstQuarterGivesVatBack() {
    startDay(1, 4);
    fileVat({"0|BTW nul tarief|geen|0|112,50|0,00|", "1800|Te betalen btw hoog|hoog|21|240,00||50,40",
             "1820|Te vorderen btw hoog|hoog|21|500,00|105,00|"},
            "-55");
}

void Year::theLastReminderIsPaidWithItsCosts() {
    startDay(4, 4);
    EXPECT_TRUE(holds(run("Laatste aanmaning|Laatste aanmaning|1|40,00"), {"112,50", "40,00", "50,00", "102,50"}));

    startDay(14, 4);
    openJournal("2", "3");
    receive("25002", "102,50");
    entry().click("CmdAfboeken_0");
    entry().pick("DataCombo1_2", "8300 - Overige opbrengsten");
    entry().pick("DataCombo3_0", "geen");
    nextLine();
    transfer(Money::ComesIn, "55", "1850 - Af te dragen btw");
    post();
    EXPECT_THAT(invoicesOf("Bos").rows(List), IsEmpty());
}

void Year::aCourseIsGivenAndOnePlaceCredited() {
    startDay(5, 5);
    main.press(Qt::Key_F6);
    const Window courses = ui.window("FrmProjectCourse");
    courses.click("CmdButtonKop_1");
    courses.type("TxtFields_2", "Beter slapen");
    courses.click("Option1_0");
    showTab(courses, 0);
    ui.expectDialog("dFrmListview", [](const Window& cards) {
        for (const int client : {0, 1, 2}) cards.clickTick("ListView1", client);
        cards.click("OKButton");
    });
    expectButton(ui, "dFrmCourseRel", "OKButton");
    courses.click("CmdAdd_4");
    showTab(courses, 2);
    expectButton(ui, "FrmAgenda", "CmdOk");
    courses.click("CmdAdd_6");
    showTab(courses, 3);
    ui.expectPick("ListView1", "CURSUS");
    expectButton(ui, "dFrmProducten", "CmdOKdet");
    courses.click("CmdAdd_3");
    courses.click("CmdButton_0");

    expectButton(ui, "dFrmListview", "OKButton");
    ui.expectMessage("Genereren van de facturen", Answer::Yes);
    expectButton(ui, "dFrmListview", "CancelButton");
    courses.click("CmdButtonKop_3");
    EXPECT_TRUE(holds(run("Factuur|Factuur|3|0,00"), {"Aalders", "25003", "Beter slapen", "181,50", "\f", "Bos",
                                                      "25004", "181,50", "\f", "Claes", "25005", "181,50"}));

    startDay(12, 5);
    expectChoice(ui, "25005");
    ui.expectMessage("alleen de tekst van de omschrijving");
    expectButton(ui, "FrmFactuurvoorstel", "cmdUpdate");
    ui.expectMessage("definitieve creditnota", Answer::Yes);
    const PdfPrint note(ui);
    ui.expectMessage("De creditering is gebeurd");
    main.trigger("moCreditNote");
    EXPECT_TRUE(holds(note.text(), {"Claes", "25006", "nummer 25005", "-181,50"}));
}

void Year::booksAreSoldAtTheCounterAndBoughtIn() {
    startDay(19, 5);
    const Window panel = invoicesOf("Aalders");
    ui.expectDialog("FrmFactuurvoorstel", [this](const Window& card) {
        startLine(ui, card, "BOEK");
        card.type("txtDetFields_1", "2");
        card.click("CmdOKdet");
        ui.expectDialog("FrmGenererenBalie", [this](const Window& counter) {
            const PdfPrint receipt(ui);
            counter.click("OKButton");
            EXPECT_TRUE(holds(receipt.text(), {"Aalders", "25007", "direct voldaan", "43,60"}));
            counter.click("OKButton");
        });
        card.click("CmdBalie");
    });
    panel.click("CmdAdd");

    openJournal("2", "4");
    receive("25003", "181,50");
    nextLine();
    receive("25004", "181,50");
    post();

    startDay(10, 6);
    main.press(Qt::Key_I, Qt::ControlModifier);
    const Window purchase = ui.window("FrmInkoop");
    ui.expectPick("ListView2", "Drukker");
    purchase.click("CmdShowListFactAdres");
    startLine(ui, purchase, "BOEK");
    purchase.type("txtDetFields_1", "10");
    purchase.click("CmdOKdet");
    purchase.close();
    main.press(Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(holds(ui.window("frmInkoopKop").rows(List).join('\n'), {"10-06-2025", "Drukker", "130,80"}));
    ui.window("frmInkoopKop").click("cmdClose");

    // A purchase reaches the books only when it is paid.
    openJournal("2", "5");
    spend("130,80", "7000 - Inkoop", "laag");
    post();
}

void Year::theSummerIsQuiet() {
    startDay(1, 7);
    fileVat({"1800|Te betalen btw hoog|hoog|21|300,00||63,00", "1810|Te betalen btw laag|laag|9|40,00||3,60",
             "1830|Te vorderen btw laag|laag|9|120,00|10,80|"},
            "55");

    startDay(15, 7);
    openJournal("2", "6");
    transfer(Money::GoesOut, "55", "1850 - Af te dragen btw");
    nextLine();
    transfer(Money::GoesOut, "1000", "410 - Privé-opnamen");
    post();

    startDay(1, 10);
    fileVat({}, "0");
}

void Year::oneInvoiceIsOpenAtNewYear() {
    startDay(15, 12);
    EXPECT_TRUE(holds(invoiceOneConsultation("Claes"), {"Claes", "25008", "96,80"}));

    startDay(2, 1, 2026);
    fileVat({"1800|Te betalen btw hoog|hoog|21|80,00||16,80"}, "16");
    EXPECT_TRUE(holds(report("Openstaande"), {"25008 15-12-2025", "Claes", "Totaal 96,80"}));
}

void Year::theColumnBalanceIsAsWorkedOut() {
    checkBalance();
    // The debit and credit totals, the saldo, and that once more under profit and loss or the balance sheet.
    EXPECT_TRUE(holds(report("Kolommenbalans", "2025"),
                      {"400 Eigen vermogen 5.000,00 5.000,00 5.000,00\n"
                       "410 Privé-opnamen 1.000,00 1.000,00 1.000,00\n"
                       "1000 Kas 43,60 43,60 43,60\n"
                       "1100 Bank 5.860,90 1.790,80 4.070,10 4.070,10\n"
                       "1300 Debiteuren 862,70 765,90 96,80 96,80\n"
                       "1800 Te betalen btw hoog 130,20 130,20\n"
                       "1810 Te betalen btw laag 3,60 3,60\n"
                       "1820 Te vorderen btw hoog 105,00 105,00\n"
                       "1830 Te vorderen btw laag 10,80 10,80\n"
                       "1850 Af te dragen btw 111,60 127,60 16,00 16,00\n"
                       "4100 Huisvesting 500,00 500,00 500,00\n"
                       "7000 Inkoop 120,00 120,00 120,00\n"
                       "8000 Omzet behandelingen 432,50 432,50 432,50\n"
                       "8100 Omzet cursussen 300,00 300,00 300,00\n"
                       "8200 Omzet artikelen 40,00 40,00 40,00\n"
                       "8300 Overige opbrengsten 40,00 40,00 40,00\n"
                       "8400 Afrondingsverschillen btw 2,00 2,00 2,00\n",
                       "9999 Resultaat (positief) 194,50\n9999 Verhoging eigen vermogen 194,50\n",
                       "Totaal 8.748,40 8.748,40 5.830,50 5.830,50 814,50 814,50 5.210,50 5.210,50"}));
    // The export of the same year says the same: the credit note of a course lowers the debit of 1300 and 1800.
    EXPECT_TRUE(holds(decodeText(columnBalanceExport(db, 2025).bytes()),
                      {"1300;Debiteuren;B;862,7;765,9;0;0;96,8;0", "1800;Te betalen btw hoog;B;130,2;130,2;0;0;0;0",
                       "8100;Omzet cursussen;RR;0;300;0;300;0;0", "9999;Resultaat (positief);;;;194,5",
                       "9999;Verhoging eigen vermogen;;;;;;;194,5"}));
}

void Year::theYearIsClosed() {
    main.press(Qt::Key_F11);
    const Window wizard = ui.window("FrmPeriodeSluiting");
    wizard.click("Option_2");
    ui.expectMessage("nog facturen open");
    wizard.click("CmdSteps_0");
    wizard.click("CmdSteps_0");
    EXPECT_TRUE(holds(wizard.text("LblText_0"), {"boekjaar 2025", "winst gemaakt", "194,50"}));
    wizard.click("CmdSteps_0");
    ui.expectMessage("Definitief afsluiten van het jaar 2025?", Answer::Yes);
    wizard.click("CmdSteps_0");
    wizard.close();

    checkBalance();
    EXPECT_TRUE(holds(report("Winst", "2025"), {"814,50", "620,00", "Winst € 194,50"}));
    // The closing adds 814.50 + 194.50 = 1009 to either side, and takes the profit to the equity. The results of
    // the year stay in their columns, now on both sides.
    EXPECT_TRUE(
        holds(report("Kolommenbalans", "2025"),
              {"400 Eigen vermogen 5.194,50 5.194,50 5.194,50\n", "4100 Huisvesting 500,00 500,00 500,00 500,00\n",
               "8000 Omzet behandelingen 432,50 432,50 432,50 432,50\n",
               "9999 Overboeken resultaat 194,50 194,50\n9999 Resultaat (negatief)\n9999 Verlaging eigen vermogen\n",
               "Totaal 9.757,40 9.757,40 5.210,50 5.210,50 1.434,50 1.434,50 5.210,50 5.210,50"}));
    // The balance sheet opens the new year.
    EXPECT_TRUE(holds(report("Kolommenbalans", "2026"),
                      {"400 Eigen vermogen 5.194,50 5.194,50 5.194,50\n"
                       "410 Privé-opnamen 1.000,00 1.000,00 1.000,00\n"
                       "1000 Kas 43,60 43,60 43,60\n"
                       "1100 Bank 4.070,10 4.070,10 4.070,10\n"
                       "1300 Debiteuren 96,80 96,80 96,80\n",
                       "1850 Af te dragen btw 16,00 16,00 16,00\n", "Totaal 5.210,50 5.210,50 5.210,50 5.210,50"}));
}

void Year::aBackupUndoesAMistake() {
    const QString closed = report("Kolommenbalans", "2025") + report("Kolommenbalans", "2026");
    installToolStandIn(folder.path());
    backUp(leaveForBackupTool(), "succesvol");
    tool.reset();

    startDay(2, 1, 2026);
    openJournal("2", "7");
    receive("25008", "96,80");
    enterAmount("0");
    entry().click("CmdAfboeken_0");
    post();
    EXPECT_THAT(invoicesOf("Claes").rows(List), IsEmpty());

    const Window window = leaveForBackupTool();
    window.click("CmdRestore");
    EXPECT_EQ(restore(window, "Backup2026-01-02"), "Het terugzetten van de bestanden is gereed. \n");
    tool.reset();

    startDay(2, 1, 2026);
    EXPECT_EQ(report("Kolommenbalans", "2025") + report("Kolommenbalans", "2026"), closed);
}

void Year::theNewYearGoesOnFromTheOld() {
    startDay(5, 1, 2026);
    openJournal("2", "7");
    receive("25008", "96,80");
    post();
    EXPECT_TRUE(holds(invoiceOneConsultation("Bos"), {"Praktijk De Linde", "Bos", "25009"}));
    EXPECT_TRUE(holds(report("Balans", "2026"), {"Bank 4.166,90", "Debiteuren 96,80", "Winst 80,00"}));
    checkBalance();
}

}  // namespace
}  // namespace bx::test
