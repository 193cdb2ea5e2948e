#include "backuptool/rules/Copying.h"
#include "backuptool/rules/Drives.h"
#include "platform/widgets/ScrollRoom.h"
#include "support/Backups.h"

#include <sys/resource.h>

#include <csignal>

namespace bx::test {
namespace {

class BackupTool : public Backups {
protected:
    BackupTool() { set("LastBackup", "1-1-2000"); }

    void set(const char* key, const QString& value) {
        context.WriteIni("Basic settings", key, value, AppFile::BackupTool);
    }
    QString setting(const char* key) { return context.ReadIni("Basic settings", key, "", AppFile::BackupTool); }

    void addFile(const Window& window, const QString& name, const QByteArray& content) {
        MakePath(FolderOf(file(name)));
        writeFile(file(name), content);
        ui.expectFile(file(name));
        window.click("CmdSelectFiles");
    }

    const QString Day = "Backup2025-03-10";
};

TEST_F(BackupTool, ALostDatabaseComesBackWithEveryRow) {
    addCard("Jan", "Dijk");
    const Window window = startTool();
    backUp(window, "Bestanden succesvol gekopieerd naar " + drive.filePath(Day));
    EXPECT_EQ(window.text("TxtLastBackup"), "Laatste backup gemaakt op: 10-mrt-2025 (Vandaag)");
    EXPECT_EQ(backup::filesIn(drive.filePath(Day)).size(), 8);
    ui.expectMessage("u heeft vandaag al een backup aangemaakt", Answer::Yes);
    backUp(window, Day + "(2)");

    db.close();
    QFile::remove(db.path());
    writeFile(db.path() + "-journal", "van de oude database");
    ui.expectMessage("U kunt wel een bestaande backup terugzetten", Answer::Yes);
    const Window restoreOnly = startTool();
    EXPECT_FALSE(restoreOnly.isVisible("Cmd_Backup"));
    restoreOnly.click("CmdVervers");
    EXPECT_FALSE(restoreOnly.isEnabled("moBackUp"));
    EXPECT_EQ(restore(restoreOnly, Day), "Het terugzetten van de bestanden is gereed. \n");
    EXPECT_FALSE(QFile::exists(db.path() + "-journal"));

    tool.reset();
    logIn();
    EXPECT_THAT(rows("SELECT ACHTERNAAM FROM Tbl_ADRES"), ElementsAre("Dijk"));
}

TEST_F(BackupTool, ADatabaseThatCrashedInMidTransactionIsBackedUpWhole) {
    addCard("Jan", "Dijk");
    QByteArray halfWritten, journal;
    {
        db.executeScript("PRAGMA cache_size = 10");
        const Transaction unfinished(db);
        addCard("", "Half", {{"Informatie", QString(500'000, u'x')}});
        halfWritten = readFile(db.path());
        journal = readFile(db.path() + "-journal");
    }
    db.close();
    writeFile(db.path(), halfWritten);
    writeFile(db.path() + "-journal", journal);

    backUp(startTool(), "succesvol");
    EXPECT_LT(readFile(drive.filePath(Day + "/BX_DBv01.mdb")).size(), halfWritten.size());
    db.open(drive.filePath(Day + "/BX_DBv01.mdb"), context.installation.databasePassword);
    EXPECT_THAT(rows("SELECT ACHTERNAAM FROM Tbl_ADRES"), ElementsAre("Dijk"));
}

TEST_F(BackupTool, FilesOfOneNameNeverOverwriteEachOther) {
    const Window window = startTool();
    addFile(window, "a/post/brief.txt", "eerste");
    addFile(window, "b/post/brief.txt", "tweede");
    addFile(window, "weg.txt", "");
    QFile::remove(file("weg.txt"));
    const auto backUpWithFaults = [&](const Window& shown) {
        ui.expectMessage("Het bestand brief.txt bestaat al");
        ui.expectMessage("weg.txt kan niet gevonden worden");
        backUp(shown, "Niet alle bestanden in de lijst zijn echter gekopieerd");
    };
    backUpWithFaults(window);
    EXPECT_EQ(setting("LastBackup"), "10-03-2025");

    writeFile(file("a/post/brief.txt"), "veranderd");
    window.click("CmdRestore");
    EXPECT_TRUE(restore(window, Day).contains("Niet alle files zijn gevonden!"));
    EXPECT_EQ(window.find<QListWidget>("LstSelectedFiles")->selectedItems().size(), 2);
    EXPECT_EQ(readFile(file("a/post/brief.txt")), "eerste");
    EXPECT_EQ(readFile(file("b/post/brief.txt")), "tweede");
    window.click("CmdWizRestore_1");
    EXPECT_TRUE(window.text("LblRestore_1").contains("U heeft 2 bestanden geselecteerd")) << "to look elsewhere";
    window.click("CmdWizRestore_2");
    EXPECT_FALSE(window.isVisible("PicRestore"));

    // A file whose folder has gone cannot be put back, and then none is.
    context.WriteIni("Rapporten", "Aanhef", "na de backup");
    QDir(file("a/post")).removeRecursively();
    window.click("CmdRestore");
    EXPECT_THAT(restore(window, Day).toStdString(),
                testing::AllOf(testing::HasSubstr("substap 8"), testing::HasSubstr("Er is niets teruggezet")));
    EXPECT_EQ(context.ReadIni("Rapporten", "Aanhef", ""), "na de backup");
    EXPECT_THAT(QDir(folder.path()).entryList({".*", RestoreNoteName}, QDir::Files | QDir::Hidden), IsEmpty());
    window.click("CmdWizRestore_2");
    MakePath(file("a/post"));
    writeFile(file("a/post/brief.txt"), "eerste");

    set("Directory", "1");
    toolContext.setToday(Today.addDays(1));
    backUpWithFaults(startTool());
    EXPECT_EQ(readFile(drive.filePath("Backup2025-03-11/post/brief.txt")), "eerste");
}

TEST_F(BackupTool, AFailedRunIsReportedAndLeavesNoCutOffCopyOrDate) {
    const Window window = startTool();
    writeFile(drive.filePath(Day), "in de weg");
    backUp(window, "De backup schijf kan niet worden geopend");
    QFile::remove(drive.filePath(Day));

    // No file may grow beyond this, as on a medium that is nearly full.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{200'000, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    backUp(window, "De backup schijf is vol");
    setrlimit(RLIMIT_FSIZE, &limit);

    ASSERT_TRUE(start());
    backUp(window, "is in gebruik");
    EXPECT_THAT(backup::filesIn(drive.filePath(Day)), IsEmpty());
    EXPECT_EQ(setting("LastBackup"), "1-1-2000");
}

TEST_F(BackupTool, ARunThatCopiesNothingNotesNoDate) {
    set("AantalFiles", "1");
    context.WriteIni("Backupfiles", "BackUpfile1", file("weg.txt"), AppFile::BackupTool);
    backup::Settings settings(context);
    EXPECT_FALSE(backup::runBackup(context, settings, drive.filePath(Day), {.notFound = [](const QString&) {}}));
    EXPECT_EQ(setting("LastBackup"), "1-1-2000");
}

TEST_F(BackupTool, ADamagedDatabaseInTheBackupStopsTheRestoreBeforeAnythingIsReplaced) {
    addCard("Jan", "Dijk");
    const Window window = startTool();
    backUp(window, "succesvol");
    addCard("Piet", "Later");
    set("Dagen", "9");
    const QByteArray settings = readFile(context.path(AppFile::BackupTool));

    const auto refused = [&](const QString& name, const QString& why) {
        window.click("CmdRestore");
        for (int step = 1; step < 4; ++step) {
            if (step == 3) selectFolder(window, Day);
            window.click("CmdWizRestore_0");
        }
        ui.expectMessage("Wilt u doorgaan?", Answer::Yes);
        ui.expectMessage("Het bestand " + drive.filePath(Day + "/" + name) +
                         " in de backup map kan niet worden gebruikt:\n" + why);
        window.click("CmdWizRestore_0");
        EXPECT_THAT(window.text("LblRestore_1").toStdString(), testing::HasSubstr("Er is niets teruggezet"));
        EXPECT_EQ(window.find<QListWidget>("LstSelectedFiles")->selectedItems().size(), 8) << "all still to restore";
        window.click("CmdWizRestore_2");
        EXPECT_EQ(readFile(context.path(AppFile::BackupTool)), settings);
        db.reopen();
        EXPECT_THAT(rows("SELECT ACHTERNAAM FROM Tbl_ADRES ORDER BY ACHTERNAAM"), ElementsAre("Dijk", "Later"));
    };

    // As a stick pulled out too early leaves it: the start of the file, whose first pages are sound.
    const QString main = drive.filePath(Day + "/BX_DBv01.mdb");
    const QByteArray whole = readFile(main);
    ASSERT_GT(whole.size(), 100'000);
    writeFile(main, whole.first(100'000));
    refused("BX_DBv01.mdb", "De database BX_DBv01.mdb is beschadigd");

    // The definitions open with the same password, so only their tables tell them from the main database.
    const QString sources = drive.filePath(Day + "/BX_sources.BXD");
    writeFile(main, readFile(sources));
    writeFile(sources, whole);
    refused("BX_DBv01.mdb", "Dit is een andere database dan BX_DBv01.mdb: de tabel ScrGeneral ontbreekt");

    // A file under another password is of no more use to the program than a damaged one.
    writeFile(sources, readFile(main));
    writeFile(main, whole);
    Database(sources, context.installation.databasePassword).executeScript("PRAGMA rekey = 'een ander'");
    refused("BX_sources.BXD", "De database BX_sources.BXD is beschadigd of het databasewachtwoord is onjuist");
    writeFile(sources, readFile(context.path(AppFile::SourcesDb)));

    // Copied by hand while the program was writing: the file is whole only with its journal.
    {
        Database copy(main, context.installation.databasePassword);
        copy.executeScript("PRAGMA cache_size = 10");
        const Transaction unfinished(copy);
        copy.execute("UPDATE Tbl_ADRES SET Informatie = ?", QString(500'000, u'x'));
        const QByteArray halfWritten = readFile(main);
        const QByteArray journal = readFile(main + "-journal");
        copy.close();
        writeFile(main, halfWritten);
        writeFile(main + "-journal", journal);
    }
    refused("BX_DBv01.mdb", "De database BX_DBv01.mdb is niet goed afgesloten: het journaal BX_DBv01.mdb-journal "
                            "ernaast is niet afgemaakt");
    EXPECT_TRUE(QFile::exists(main + "-journal")) << "the backup is left as it is";
}

TEST_F(BackupTool, ARestoreOntoItselfOrWhileTheProgramRunsHarmsNothing) {
    const Window window = startTool();
    backUp(window, "succesvol");
    addCard("Jan", "Dijk");
    bool placed = false;
    backup::Restore(toolContext, folder.path()).restore({db.path()}, [&](qsizetype) { placed = true; });
    EXPECT_TRUE(placed);

    ASSERT_TRUE(start());
    window.click("CmdRestore");
    EXPECT_TRUE(
        restore(window, Day).contains("Sluit eerst Brelafonix af\nDeze is opgetreden in stap 5 en in substap 0"));
    db.reopen();
    EXPECT_THAT(rows("SELECT ACHTERNAAM FROM Tbl_ADRES"), ElementsAre("Dijk"));
}

TEST_F(BackupTool, ARestoredSettingsFileBringsItsFilesButNotAnOlderBackupDate) {
    const Window window = startTool();
    const QString before = window.text("LblStatus");
    backUp(window, "succesvol");
    EXPECT_EQ(window.text("TxtLastBackup"), "Laatste backup gemaakt op: 10-mrt-2025 (Vandaag)");
    addFile(window, "later.txt", "na de backup");
    EXPECT_NE(window.text("LblStatus"), before);

    window.click("CmdRestore");
    // The file added after the backup is not in it, and stays marked until the wizard closes.
    EXPECT_THAT(restore(window, Day).toStdString(), testing::HasSubstr("Niet alle files zijn gevonden!"));
    // The backup's copy of the settings still holds 1-1-2000, the date from before its run.
    EXPECT_EQ(window.text("TxtLastBackup"), "Laatste backup gemaakt op: 10-mrt-2025 (Vandaag)");
    window.click("CmdWizRestore_2");
    EXPECT_EQ(window.text("LblStatus"), before);
    // The next change starts from the restored list, not from the one before the restore.
    addFile(window, "daarna.txt", "");
    EXPECT_THAT(backup::Settings(toolContext).files(), testing::Not(testing::Contains(file("later.txt"))));
}

TEST_F(BackupTool, ARestoreOfNoFileSaysThatNothingWasRestored) {
    const Window window = startTool();
    backUp(window, "succesvol");
    const QByteArray before = readFile(db.path());
    window.click("CmdRestore");
    window.click("CmdWizRestore_0");
    // The wizard selects every file for the user, who takes them all away again.
    window.clickBelowRows("LstSelectedFiles");
    window.click("CmdWizRestore_0");
    selectFolder(window, Day);
    window.click("CmdWizRestore_0");
    EXPECT_THAT(window.text("LblRestore_1").toStdString(), testing::HasSubstr("U heeft 0 bestanden geselecteerd"));
    ui.expectMessage("Wilt u doorgaan?", Answer::Yes);
    ui.expectMessage("Er is niets teruggezet: er zijn geen bestanden geselecteerd");
    window.click("CmdWizRestore_0");
    EXPECT_THAT(window.text("LblRestore_1").toStdString(), testing::HasSubstr("Er is niets teruggezet"));
    EXPECT_EQ(readFile(db.path()), before);
}

TEST_F(BackupTool, ARestoreKeepsTheLaterOfTheTwoBackupDates) {
    set("LastBackup", "5-3-2025");
    const Window window = startTool();
    backUp(window, "succesvol");
    window.click("CmdRestore");
    restore(window, Day);
    window.click("CmdWizRestore_2");
    EXPECT_EQ(setting("LastBackup"), "10-03-2025");

    // A settings file that lost its date, as one made anew, takes the date that the backup holds.
    set("LastBackup", "1-1-2000");
    window.click("CmdRestore");
    restore(window, Day);
    window.click("CmdWizRestore_2");
    EXPECT_EQ(window.text("TxtLastBackup"), "Laatste backup gemaakt op: 05-mrt-2025 (5 dagen geleden)");

    tool.reset();
    const Window main = logIn();
    // A backup of five days ago is no reason to offer one: closing asks only whether to close.
    ui.expectMessage("Wilt u afsluiten?", Answer::Yes);
    main.close();
    EXPECT_TRUE(ended);
}

TEST_F(BackupTool, OneToolAtATime) {
    const Window window = startTool();
    Context second(folder.path(), Today);
    ui.expectMessage("Brelafonix Backup is al gestart met de gegevens in " + QDir::cleanPath(folder.path()) + "/");
    EXPECT_FALSE(backup::Tool(second).start([] {}));
    backUp(window, "Bestanden succesvol gekopieerd");
    // The next one may start once the first has gone.
    ui.expectMessage("u heeft vandaag al een backup aangemaakt", Answer::Yes);
    backUp(startTool(), "succesvol");
}

TEST_F(BackupTool, TheWizardKeepsItsButtonsInViewOnASmallScreenAndTheToolRests) {
    const Window window = startTool();
    // Text so large that the window fits its screen only while the wizard is closed.
    QFont large = window.widget()->font();
    large.setPointSizeF(large.pointSizeF() * 2.5);
    window.widget()->setFont(large);
    settle();
    EXPECT_EQ(idleLayoutRequests(), 0);

    window.click("CmdRestore");
    settle();
    EXPECT_LE(window.widget()->height(), roomFor(*window.widget()).height());
    for (const char* name : {"CmdWizRestore_0", "CmdWizRestore_1", "CmdWizRestore_2"}) {
        EXPECT_TRUE(inView(*window.find(name))) << name;
    }
    EXPECT_EQ(idleLayoutRequests(), 0);
}

TEST_F(BackupTool, AMissingDriveIsNeverCreatedAndIsWatchedFor) {
    const QString stick = drive.filePath("stick");
    set("DriveTarget", stick);
    const Window window = startTool();
    EXPECT_TRUE(window.text("LblStation").startsWith("Het doelstation " + stick + " is niet aangesloten"));
    EXPECT_FALSE(window.isEnabled("Cmd_Backup") || QFile::exists(stick));
    MakePath(stick);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isEnabled("Cmd_Backup"); }));

    QDir().rmdir(stick);
    backUp(window, "De backup schijf kan niet worden geopend");
    EXPECT_FALSE(QFile::exists(stick));
}

TEST_F(BackupTool, ADriveTypedThatIsNoneBacksUpNowhereAndIsNotRemembered) {
    const Window window = startTool();
    const QString target = setting("DriveTarget");
    window.focus("TargetDrive");
    window.type("\\");
    EXPECT_EQ(window.text("TargetDrive"), "");
    EXPECT_EQ(window.text("LblStation"), "Selecteer een station hierboven\n");
    EXPECT_FALSE(window.isEnabled("Cmd_Backup"));
    EXPECT_EQ(setting("DriveTarget"), target);
}

TEST_F(BackupTool, AnUnreadableDateIsNotTakenForTodayAndAnAbsentDriveIsNotRemembered) {
    set("LastBackup", "gisteren");
    EXPECT_EQ(startTool().text("TxtLastBackup"), "Laatste backup gemaakt op: onbekend");
    backup::Settings(toolContext).setDriveTarget(drive.filePath("stick"));
    EXPECT_EQ(setting("DriveTarget"), drive.path());
}

TEST_F(BackupTool, RemovesOneFolderButNeverDescendsOrTouchesTheLiveData) {
    for (const char* name : {"oud", "diep/sub"}) MakePath(drive.filePath(name));
    for (const char* name : {"oud/a", "diep/sub/b"}) writeFile(drive.filePath(name), "x");
    const Window window = startTool();
    EXPECT_FALSE(window.isVisible("CmdDeleteDir"));
    for (const char* name : {"oud", "diep"}) {
        selectFolder(window, name);
        ui.expectMessage("Wilt u de map " + drive.filePath(name) + " verwijderen?", Answer::Yes);
        if (name == QString("diep")) ui.expectMessage("U heeft meerdere directories");
        window.click("CmdDeleteDir");
    }
    EXPECT_THAT(backup::foldersIn(drive.path()), ElementsAre("diep"));
    EXPECT_TRUE(QFile::exists(drive.filePath("diep/sub/b")));

    set("DriveTarget", QFileInfo(folder.path()).path());
    const Window aboveData = startTool();
    selectFolder(aboveData, LastComponent(folder.path()));
    ui.expectMessage("staan de bestanden waarmee Brelafonix werkt");
    aboveData.click("CmdDeleteDir");
}

TEST_F(BackupTool, AfterSayingThatNoFileIsChosenTheListHasTheKeysAndDownChoosesTheFirstFile) {
    for (const bool byMenu : {false, true}) {
        SCOPED_TRACE(byMenu ? "menu" : "button");
        const Window window = startTool();
        const auto* list = window.find<QListWidget>("LstSelectedFiles");
        ui.expectMessage("Selecteer eerst het te verwijderen bestand uit de lijst");
        byMenu ? window.trigger("MoVerwijder") : window.clickWithMouse("CmdVerwijder");
        EXPECT_EQ(window.focused(), "LstSelectedFiles");
        window.press(Qt::Key_Down);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_THAT(list->selectedItems(), ElementsAre(list->item(0)));
    }
}

TEST_F(BackupTool, TheListIsKeptAndApplicationFilesReturnToIt) {
    const Window window = startTool();
    ui.expectMessage("Selecteer eerst het te verwijderen bestand");
    window.trigger("MoVerwijder");
    addFile(window, "eigen/brief.txt", "x");
    window.find<QListWidget>("LstSelectedFiles")->setCurrentRow(0);
    ui.expectMessage("BX_DBv01.mdb niet meer meenemen", Answer::Yes);
    window.click("CmdVerwijder");
    EXPECT_EQ(setting("AantalFiles"), "8");
    ui.expectDialog("frmAbout", [](const Window& about) { about.press(Qt::Key_Escape); });
    window.trigger("MoAbout");

    const auto* list = startTool().find<QListWidget>("LstSelectedFiles");
    ASSERT_EQ(list->count(), 9);
    EXPECT_EQ(list->item(7)->text(), file("eigen/brief.txt"));
    EXPECT_EQ(list->item(8)->text(), file("BX_DBv01.mdb"));
}

}  // namespace
}  // namespace bx::test
