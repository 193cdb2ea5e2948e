#include "support/Backups.h"
#include "support/Invoicing.h"

namespace bx::test {
namespace {

using Closing = Practice;

TEST_F(Closing, DueRunsAreOfferedFirstAndYesIsTheLastQuestion) {
    addProposal(context, addCard("Jan", "Dijk"), {invoiceLine("CONSULT", 1, 80)});
    const Window main = logIn();
    const QString due = "open om te genereren:\nFactuur: 1\nWilt u toch afsluiten?";
    ui.expectMessage(due, Answer::Cancel);
    main.close();
    ui.expectMessage(due, Answer::No);
    main.close();
    EXPECT_FALSE(ended);

    ui.window("FrmGenereren").click("CmdGenereer");
    ui.expectMessage(due, Answer::Yes);
    main.close();
    EXPECT_TRUE(ended);
    EXPECT_EQ(count("Tbl_FactuurGenKop"), 0) << "the waiting run must be discarded";
}

TEST_F(Closing, AnOldBackupIsOfferedAndStartsTheToolAfterCompacting) {
    context.WriteIni("Basic settings", "LastBackup", "3-3-2025", AppFile::BackupTool);
    const Window main = logIn();
    ui.expectMessage("U heeft 7 dagen geleden", Answer::Yes);
    ui.expectMessage("Het backup programma staat niet op de plaats");
    main.trigger("MoSluiten");
    EXPECT_FALSE(ended);

    installToolStandIn(folder.path());
    ui.expectMessage("U heeft 7 dagen geleden", Answer::Yes);
    main.trigger("MoSluiten");
    EXPECT_TRUE(ended);
    EXPECT_TRUE(QFile::exists(file("Temp/BX_DBv01.mdb")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file("BXbackupTool.started")); }));
}

TEST_F(Closing, AnUnreadableBackupDateIsReportedAndTheCloseBoxStillAsks) {
    context.WriteIni("Basic settings", "LastBackup", "gisteren", AppFile::BackupTool);
    const Window main = logIn();
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        ui.expectMessage("De datum van de laatste backup is onleesbaar");
        ui.expectMessage("Wilt u afsluiten?", answer);
        main.close();
        EXPECT_EQ(ended, answer == Answer::Yes);
        EXPECT_EQ(ui.isOpen("frmAdres"), answer == Answer::No);
    }
}

TEST_F(Closing, AWindowThatRefusesKeepsTheProgramAndItsDesktopOpen) {
    addCard("Jan", "Dijk");
    installToolStandIn(folder.path());
    const Window main = logIn();
    const Window card = ui.window("frmAdres");
    card.click("cmdEdit");
    card.type("Piet");
    ui.expectMessage("wijzigingen in deze kaart bewaren", Answer::Cancel);
    main.trigger("MoSluiten");
    ui.expectMessage("Doorgaan?", Answer::Yes);
    ui.expectMessage("wijzigingen in deze kaart bewaren", Answer::Cancel);
    main.trigger("moBackUp");
    EXPECT_FALSE(ended);
    EXPECT_TRUE(card.isOpen() && ui.isOpen("FrmKoppelAdres"));
}

TEST_F(Closing, CompactingShrinksTheFileAndKeepsRowsAndNumbering) {
    addCard("Jan", "Dijk");
    addCard("", "Weg", {{"Informatie", QString(2'000'000, u'x')}});
    db.execute("DELETE FROM Tbl_ADRES WHERE adresnummer = 2");
    const qint64 before = QFileInfo(db.path()).size();
    logIn().trigger("moCompact");
    ui.expectMessage("succesvol opgeschoond");
    ui.window("FrmCompacting").click("CmdCompact");

    EXPECT_LT(QFileInfo(db.path()).size(), before - 1'000'000);
    EXPECT_EQ(QFileInfo(file("Temp/BX_DBv01.mdb")).size(), before);
    EXPECT_FALSE(readFile(db.path()).contains("Dijk"));
    EXPECT_EQ(context.gintAdresnummer, 1);
    EXPECT_EQ(addCard("", "Nieuw"), 3);
}

TEST_F(Closing, ARefusedOrFailedCompactionLeavesTheDatabaseUsable) {
    const Window main = logIn();
    const auto compact = [&](const QString& message) {
        main.trigger("moCompact");
        ui.expectMessage(message);
        ui.window("FrmCompacting").click("CmdCompact");
    };
    db.execute("INSERT INTO xTbl_Project (HulpverleningID) VALUES (1)");
    compact("kan nu even niet gecompact worden");
    db.execute("INSERT INTO Tbl_Project (HulpverleningID) VALUES (2)");
    writeFile(file("Temp"), "geen map");
    compact("Uitgevoerde actie: Verwerken Brelafonix Database\nUitgevoerde stap: 1");
    EXPECT_EQ(count("Tbl_Project"), 1);
}

TEST_F(Closing, TheDatabaseExportIsAnExactCopyButNeverOverAnOwnDatabase) {
    const Window main = logIn();
    const auto exportTo = [&](const QString& path, const QString& message) {
        ui.expectDialog("dFrmDialog", [](const Window& explanation) { explanation.click("CmdAction_0"); });
        ui.expectFile(path);
        ui.expectMessage(message);
        main.trigger("moExportDB");
    };
    ui.expectDialog("dFrmDialog", [](const Window& explanation) { explanation.close(); });
    main.trigger("moExportDB");
    exportTo(file("BX_sources.BXD"), "geopend, er kan dan niet");
    exportTo(file("kopie.mdb"), "Database succesvol geëxporteerd");
    EXPECT_EQ(readFile(file("kopie.mdb.BXD")), readFile(db.path()));
    EXPECT_NE(readFile(file("BX_sources.BXD")), readFile(db.path()));
}

TEST_F(Closing, ThePrinterTestPrintsOnTheChosenPrinter) {
    const Window main = logIn();
    ui.expectMessage("");
    ui.expectDialog("dFrmFactStatus", [](const Window& printers) {
        printers.doubleClickRow("List1", static_cast<int>(printers.rows("List1").indexOf("PDF-bestand")));
    });
    ui.expectMessage("PDF-bestand\n");
    const PdfPrint pdf(ui, PdfPrint::Dialog::Skipped);
    main.trigger("moPrinterInstel");
    EXPECT_TRUE(readFile(pdf.path()).startsWith("%PDF"));
}

}  // namespace
}  // namespace bx::test
