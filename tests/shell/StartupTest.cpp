#include "core/rules/AppFiles.h"
#include "core/rules/Users.h"
#include "support/Practice.h"

namespace bx::test {

using Startup = Practice;

TEST_F(Startup, AMissingDatabaseIsReportedAndNotCreated) {
    QFile::remove(db.path());
    ui.expectMessage("De programma database kan niet gevonden worden");
    EXPECT_FALSE(start());
    EXPECT_FALSE(QFile::exists(db.path()));
}

TEST_F(Startup, AWrongPasswordOrDamagedDatabaseIsReportedAndLeftAlone) {
    const QByteArray sound = readFile(db.path());
    for (const QByteArray& damaged : {QByteArray(8192, 'x'), QByteArray()}) {
        writeFile(db.path(), damaged);
        ui.expectMessage("\nModule: Main\nRegel: 4");
        EXPECT_FALSE(start());
        EXPECT_EQ(readFile(db.path()), damaged);
    }
    writeFile(db.path(), sound);
    writeFile(file("Installation.ini"), "[Installation]\nDatabasePassword=anders");
    ui.expectMessage("databasewachtwoord is onjuist");
    EXPECT_FALSE(start());
    EXPECT_EQ(readFile(db.path()), sound);
}

TEST_F(Startup, ASecondProgramOnTheSameDataEnds) {
    ASSERT_TRUE(start());
    Context other(folder.path());
    ui.expectMessage("Brelafonix is al gestart");
    EXPECT_FALSE(Program(other).start());
}

TEST_F(Startup, ARestoreThatTheRunningBackupToolLeftUnfinishedKeepsTheProgramFromStarting) {
    writeFile(file(RestoreNoteName), "renaming\n");
    QLockFile tool(file(ToolLockFileName));
    ASSERT_TRUE(tool.tryLock());
    ui.expectMessage("Het terugzetten van een backup is nog niet afgemaakt. Sluit eerst Brelafonix Backup af");
    EXPECT_FALSE(start());
    EXPECT_TRUE(QFile::exists(file(RestoreNoteName)));
}

TEST_F(Startup, ReadsTheClosingDateAndMendsDefaultsAndOldLedgerRows) {
    db.executeScript(
        "INSERT INTO ScrGeneral VALUES ('2025-01-31', 1), ('2025-03-31', 2);"
        "UPDATE Tbl_BTW SET standaard = 0; INSERT INTO Tbl_BTW (Soort, Percentage) VALUES ('algemeen', 21);"
        "INSERT INTO Tbl_FinDagBoeking (fdnOpmerking, fdnFiliaal) VALUES ('beginBALANS', 'Oud'), (NULL, NULL), ('', "
        "'');"
        "INSERT INTO Tbl_FinGrootboek (gbReferentie, gbPeriode, gbBoekingsdatum) VALUES"
        "  (1, 0, '2025-01-01'), (2, 0, '2025-02-28'), (3, 0, '2025-11-01'), (3, 13, '2025-12-31'), (9, 0, "
        "'2025-05-01')");
    ui.expectMessage("BTW codes en percentages. Er is geen standaardwaarde gevonden. De standaardwaarde is nu op de "
                     "waarde \n21\ngezet");
    ASSERT_TRUE(start());

    EXPECT_EQ(context.gdatClosingDate, QDate(2025, 1, 31));
    EXPECT_EQ(context.gstrDefaultBTWSoort, "algemeen");
    EXPECT_THAT(rows("SELECT Soort FROM Tbl_BTW WHERE standaard"), ElementsAre("algemeen"));
    EXPECT_THAT(rows("SELECT fdnFiliaal FROM Tbl_FinDagBoeking ORDER BY fdnNummer"),
                ElementsAre("Oud", "Praktijk", ""));
    EXPECT_THAT(rows("SELECT gbPeriode FROM Tbl_FinGrootboek ORDER BY rowid"), ElementsAre("0", "2", "11", "13", "0"));
}

TEST_F(Startup, EndsWithoutTheRowsItNeeds) {
    db.execute("DELETE FROM tbl_PraktijkAdres");
    ui.expectMessage("Praktijkadressen. Er zijn geen gegevens gevonden");
    ui.expectMessage("Regel: 13");
    EXPECT_FALSE(start());
    db.execute("DELETE FROM ScrGeneral");
    ui.expectMessage("Regel: 10");
    EXPECT_FALSE(start());
}

TEST_F(Startup, TheCatalogueFollowsTheInvoiceTemplateOrTheStandardOne) {
    const auto catalogued = [&] {
        return context.gcnSources.scalar("SELECT Rapportnaam FROM scrRptRapporten WHERE Categorie = 20 AND Item = 30");
    };
    writeFile(file("Installation.ini"), readFile(file("Installation.ini")).replace("invoice01", "eigen"));
    writeFile(file("eigen.rpt"), "{}");
    ASSERT_TRUE(start());
    EXPECT_EQ(catalogued(), "eigen.rpt");

    QFile::remove(file("eigen.rpt"));
    ui.expectMessage("kan uw specifieke factuur lay-out niet vinden");
    ASSERT_TRUE(start());
    EXPECT_EQ(catalogued(), "invoice01.rpt");
    EXPECT_EQ(context.gstrInvoiceReport, "invoice01.rpt");
}

using Login = Practice;

TEST_F(Login, OnlyACurrentUserWithTheRightPasswordGetsIn) {
    db.execute("INSERT INTO Lkp_Users VALUES ('Anna', ?, 1), ('Leeg', ?, 1), ('Null', NULL, 1), ('Weg', ?, 0)",
               storedPassword(" Geheim "), storedPassword(""), storedPassword("x"));
    const struct {
        const char *user, *password;
        bool admitted;
    } cases[] = {{"anna", "Geheim ", true}, {"Anna", "Geheim", false}, {"Anna", "geheim ", false}, {"Leeg", " ", true},
                 {"Null", "", false},       {"Weg", "x", false},       {"' OR '1'='1", "", false}};
    for (const auto& [user, password, admitted] : cases) EXPECT_EQ(mayLogIn(db, user, password), admitted) << user;
    EXPECT_THAT(currentUsers(db), ElementsAre("Anna", "Beheerder", "Leeg", "Null"));
}

TEST_F(Login, WorksFromTheKeyboard) {
    ASSERT_TRUE(start());
    const Window login = ui.window("frmLogin");
    EXPECT_EQ(login.text("DataCombo1"), "Beheerder");
    EXPECT_EQ(login.text("lblType"), "Brelafonix Oskari");
    EXPECT_EQ(context.ReadIni("Main", "Version", ""), "020407");
    ui.expectMessage("Fout password, probeer opnieuw!");
    login.type("zandor\n");
    EXPECT_FALSE(ui.isOpen("FrmMDI"));
    login.type("Zandor\n");
    EXPECT_TRUE(ui.isOpen("FrmMDI"));
    EXPECT_FALSE(login.isOpen() || ended);
}

TEST_F(Login, CancellingTheFirstLoginEndsTheProgram) {
    ASSERT_TRUE(start());
    ui.window("frmLogin").press(Qt::Key_Escape);
    EXPECT_TRUE(ended);
}

TEST_F(Login, TheLockHidesEveryWindowUntilAnyUserLogsIn) {
    db.execute("INSERT INTO Lkp_Users VALUES ('Anna', ?, 1)", storedPassword(""));
    const Window main = logIn();
    desktop().adopt(new Form("frmLos", "Los", nullptr), Placement::Floating);
    ui.window("frmLos").press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(ui.isOpen("FrmMDI") || ui.isOpen("frmLos"));

    const Window lock = ui.window("frmLogin");
    EXPECT_TRUE(lock.text("Label1").startsWith("U heeft de applicatie tijdelijk beveiligd"));
    lock.press(Qt::Key_L, Qt::ControlModifier);
    ui.expectMessage("terwijl u nog bezig bent", Answer::No);
    lock.close();
    lock.pick("DataCombo1", "Anna");
    lock.click("CmdOk");
    EXPECT_TRUE(ui.isOpen("FrmMDI") && ui.isOpen("frmLos"));
    EXPECT_EQ(context.ReadIni("LastValues", "user", ""), "Anna");
    EXPECT_FALSE(ended);

    main.click("CmdToolbar_11");
    ui.expectMessage("terwijl u nog bezig bent", Answer::Yes);
    ui.window("frmLogin").click("cmdCancel");
    EXPECT_TRUE(ended);
}

TEST_F(Login, TheKeyboardStaysWithTheLoginAfterAWrongPassword) {
    ASSERT_TRUE(start());
    ui.expectMessage("Fout password, probeer opnieuw!");
    typeOnKeyboard("zandor\n");
    // The wrong password is selected, so that typing replaces it.
    typeOnKeyboard("Zandor\n");
    EXPECT_TRUE(ui.isOpen("FrmMDI"));
}

TEST_F(Login, AnEnterHeldDownToUnlockDoesNotReachTheCard) {
    addCard("Jan", "Dijk");
    logIn();
    const Window card = ui.window("frmAdres");
    card.focus("VsblFields_0");
    card.press(Qt::Key_L, Qt::ControlModifier);
    ui.window("frmLogin").type(context.installation.initialPassword);
    holdKey(Qt::Key_Return, "\r", 2);
    EXPECT_TRUE(ui.isOpen("FrmMDI"));
    EXPECT_EQ(card.focused(), "VsblFields_0");
}

TEST_F(Login, AfterTheLockTheCardFieldThatHadTheFocusIsTypedOver) {
    addCard("Jan", "Dijk");
    logIn();
    const Window card = ui.window("frmAdres");
    card.click("cmdEdit");
    card.focus("VsblFields_0");
    card.press(Qt::Key_End);
    card.press(Qt::Key_L, Qt::ControlModifier);
    typeOnKeyboard(context.installation.initialPassword + "\n");
    typeOnKeyboard("Piet");
    EXPECT_EQ(card.text("VsblFields_0"), "Piet");
}

}  // namespace bx::test
