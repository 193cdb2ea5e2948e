#include "core/rules/Settings.h"
#include "platform/IniFile.h"
#include "support/Practice.h"

#include <QProcess>
#include <QStringEncoder>

namespace bx::test {

using FilesAndSettings = Practice;

TEST_F(FilesAndSettings, TheFirstReaderOfAKeyFixesItsValue) {
    const QString ini = file("test.ini");
    writeFile(ini, "; uitleg\n[Een]\nvraag = ?\nleeg=\nlang=" + QByteArray(300, 'x') + "\n\n[Twee]\nruw= >: <;0,0 \n");
    EXPECT_EQ(ReadIni("EEN", "nieuw", "a\r\nb", ini), "a  b");
    EXPECT_EQ(ReadIni("een", "NIEUW", "anders", ini), "a  b");
    EXPECT_EQ(ReadIni("Een", "vraag", "7", ini), "7");
    EXPECT_EQ(ReadIni("Een", "leeg", "7", ini), "");
    EXPECT_EQ(ReadIni("Een", "lang", "", ini).size(), 254);
    EXPECT_EQ(ReadIni("Twee", "ruw", "", ini), ">: <;0,0");
    EXPECT_TRUE(readFile(ini).startsWith("; uitleg\r\n[Een]\r\nvraag =7\r\n"));
    EXPECT_THROW(WriteIni(file("geen/map.ini"), "Een", "a", "b"), FileError);
}

TEST_F(FilesAndSettings, ASettingsFileIsReadAndWrittenInItsOwnEncoding) {
    const QString ini = context.path(AppFile::Settings);
    const QString delivered = decodeText(readFile(ini));
    ASSERT_TRUE(delivered.contains("\nDuur=60\n"));
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE, QStringConverter::Utf8}) {
        writeFile(ini, QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)(delivered));
        EXPECT_EQ(context.ReadIni("LastValues", "user", "Gast"), "Beheerder") << encoding;
        context.WriteIni("Defaults", "Duur", "30");
        EXPECT_EQ(readFile(ini), QByteArray(QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)(
                                     withCrLf(QString(delivered).replace("Duur=60", "Duur=30")))))
            << encoding;
    }
}

TEST_F(FilesAndSettings, WritingAKeyLeavesEveryOtherLineAsItReadWhateverTheBytes) {
    using enum QStringConverter::Encoding;
    const auto encoded = [](QStringConverter::Encoding encoding, const QString& text) {
        return QByteArray(QStringEncoder(encoding)(text));
    };
    struct Form {
        std::optional<QStringConverter::Encoding> encoding;  ///< nothing for Windows-1252
        bool mark = true;
    };
    const Form windows1252{std::nullopt, false};
    const Form utf8{Utf8, false};
    const Form utf8Marked{Utf8};
    const auto inForm = [](Form form, const QString& text) {
        if (!form.encoding) return toWindows1252(text);
        return QByteArray(QStringEncoder(
            *form.encoding, form.mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default)(text));
    };
    const QString lines = "[S]\r\na=%1\r\nb=2\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<QString> a;  ///< nothing where the encoding that holds makes "[S]" no section
        Form written;
        QString value = "één";  ///< of the key that is added
    } files[] = {
        // Not UTF-32, so UTF-16 LE with a null character after every other character.
        {"UTF-32 LE above U+10FFFF",
         "\xFF\xFE" + QByteArray(2, '\0') + encoded(Utf32LE, "[S]\r\na=") + QByteArray("\0\0\x11\0", 4) +
             encoded(Utf32LE, "\r\nb=2\r\n"),
         std::nullopt, utf8Marked},
        // As UTF-16 LE it would open with FF FE 00 00, the mark of UTF-32 LE.
        {"UTF-16 LE opening with U+0000", "\xFF\xFE" + encoded(Utf16LE, QChar(u'\0') + ("\r\n" + lines.arg("één"))),
         "één", utf8Marked},
        // Only UTF-16 holds a lone surrogate.
        {"UTF-16 LE opening with U+0000 and with a lone surrogate",
         "\xFF\xFE" + encoded(Utf16LE, QChar(u'\0') + QString("\r\n[S]\r\na=x")) + QByteArray("\0\xD8", 2) +
             encoded(Utf16LE, "y\r\nb=2\r\n"),
         QString::fromUtf16(u"x\xD800y"),
         {Utf16BE}},
        {"UTF-16 LE with a stray last byte", "\xFF\xFE" + encoded(Utf16LE, lines.arg("1")) + "x", "1", {Utf16LE}},
        {"UTF-16 BE with a stray last byte", "\xFE\xFF" + encoded(Utf16BE, lines.arg("é")) + "\x1A", "é", {Utf16BE}},
        {"UTF-16 LE with a lone surrogate",
         "\xFF\xFE" + encoded(Utf16LE, "[S]\r\na=x") + QByteArray("\0\xD8", 2) + encoded(Utf16LE, "y\r\nb=2\r\n"),
         QString::fromUtf16(u"x\xD800y"),
         {Utf16LE}},
        {"UTF-8 with mark and an invalid byte", "\xEF\xBB\xBF[S]\r\na=caf\xE9\r\nb=2\r\n", "café", utf8Marked},
        {"Windows-1252", "[S]\r\na=\x80\x81\x8D\x8F\x90\x9D\xFF\r\nb=2\r\n",
         QString::fromUtf16(u"€\u0081\u008D\u008F\u0090\u009Dÿ"), windows1252},
        {"Windows-1252 given a character that it lacks", "[S]\r\na=caf\xE9\r\nb=2\r\n", "café", utf8Marked, "Łódź"},
        // Once b is written the rest would be valid UTF-8, and "Ã©" would read as "é".
        {"Windows-1252 that would read as UTF-8", "[S]\r\na=caf\xC3\xA9\r\nb=\xE9\r\n", "cafÃ©", utf8Marked, "waarde"},
        {"ASCII", lines.arg("1").toLatin1(), "1", utf8Marked},
        {"ASCII that stays ASCII", lines.arg("1").toLatin1(), "1", utf8, "een"},
        {"a null character", QByteArray("[S]\r\na=x\0y\r\nb=2\r\n", 16), QString::fromUtf16(u"x\0y", 3), utf8Marked},
        {"UTF-32 BE", QByteArray("\0\0\xFE\xFF", 4) + encoded(Utf32BE, lines.arg("é")), "é", {Utf32BE}},
        {"UTF-8", lines.arg("één").toUtf8(), "één", utf8},
    };
    const QString ini = file("test.ini");
    const auto text = [&] { return withLf(decodeText(readFile(ini))); };
    for (const auto& [name, bytes, a, written, value] : files) {
        writeFile(ini, bytes);
        QString expected = text();
        EXPECT_EQ(IniFile(ini).value("S", "a"), a) << name;
        IniFile(ini).setValue("Nieuw", "sleutel", value);
        expected += QString(expected.endsWith(u'\n') ? "\n" : "\n\n") + "[Nieuw]\nsleutel=" + value + "\n";
        EXPECT_EQ(text(), expected) << name;
        if (a) {
            IniFile(ini).setValue("S", "b", "3");
            const qsizetype b = expected.indexOf("\nb=") + 1;
            expected.replace(b, expected.indexOf(u'\n', b) - b, "b=3");
            EXPECT_EQ(IniFile(ini).value("S", "a"), a) << name;
            EXPECT_EQ(IniFile(ini).value("S", "b"), "3") << name;
            EXPECT_EQ(IniFile(ini).value("Nieuw", "sleutel"), value) << name;
        }
        EXPECT_EQ(text(), expected) << name;
        EXPECT_EQ(readFile(ini), inForm(written, withCrLf(expected))) << name;
    }
}

TEST_F(FilesAndSettings, FilesAreFoundInAnyCaseAndTheUsersTemplateWins) {
    QFile::rename(file("BX.ini"), file("bx.INI"));
    context.WriteIni("Defaults", "duur", "45");
    EXPECT_EQ(context.ReadIniNumber("Defaults", "Duur", "60"), 45);
    EXPECT_FALSE(QFile::exists(file("BX.ini")));

    EXPECT_EQ(context.FindUserFile("\\INVOICE01.RPT"), file("invoice01.rpt"));
    MakePath(file("user"));
    writeFile(file("user/Invoice01.rpt"), "{}");
    EXPECT_EQ(context.FindUserFile("invoice01.rpt"), file("user/Invoice01.rpt"));
    EXPECT_EQ(context.FindUserFile("onbekend.rpt"), "");
}

TEST_F(FilesAndSettings, AProtectedInstallationGetsADataDirectoryOfItsOwn) {
    const QString installed = QDir::homePath() + "/.local/opt/Brelafonix";
    const QString data = QDir::homePath() + "/.local/share/Brelafonix/";
    MakePath(installed);
    MakePath(data);
    for (const AppFile one : AllAppFiles) copyFile(context.path(one), installed + "/" + AppFileName(one));
    writeFile(data + "bx_dbv01.MDB", "eigen gegevens");

    const AppFilesCheck check = CheckAppFiles(installed);
    EXPECT_EQ(check.dataDir, data);
    EXPECT_EQ(check.missing, Missing::None);
    EXPECT_EQ(QDir(data).entryList(QDir::Files).size(), 8);
    EXPECT_EQ(readFile(data + "bx_dbv01.MDB"), "eigen gegevens");
}

TEST_F(FilesAndSettings, TheBackupListFollowsTheDataDirectoryAndKeepsTheUsersEntries) {
    const QString ini = context.path(AppFile::BackupTool);
    writeFile(ini, "[Basic settings]\nAantalFiles=2\n[Backupfiles]\nBackUpfile1=/eigen/brief.odt\n"
                   "BackUpfile2=C:\\Oud\\bx_dbv01.mdb\n");
    QFile::remove(file("Update.ini"));
    EXPECT_EQ(CheckAppFiles(folder.path()).missing, Missing::Other);

    EXPECT_EQ(ReadIni("Basic settings", "AantalFiles", "", ini), "9");
    EXPECT_EQ(ReadIni("Basic settings", "dirfrom", "", ini), folder.path() + "/");
    EXPECT_EQ(ReadIni("Backupfiles", "BackUpfile1", "", ini), "/eigen/brief.odt");
    EXPECT_EQ(ReadIni("Backupfiles", "BackUpfile2", "", ini), file("BX_DBv01.mdb"));
    EXPECT_EQ(ReadIni("Backupfiles", "BackUpfile9", "", ini), file("BX_sources.BXD"));
}

TEST_F(FilesAndSettings, InstallingAgainReplacesTheProgramButNoData) {
    const QString target = file("portable");
    MakePath(target);
    const QStringList own{"Installation.ini", "BX_DBv01.mdb", "BX.INI"};
    for (const QString& name : own + QStringList{"BX"}) writeFile(target + "/" + name, "eigen");

    QProcess install;
    install.start(BX_CMAKE, {"--install", BX_BUILD_DIR, "--prefix", target});
    ASSERT_TRUE(install.waitForFinished() && install.exitCode() == 0) << install.readAllStandardError().constData();
    for (const QString& name : own) EXPECT_EQ(readFile(pathIn(target, name)), "eigen");
    EXPECT_FALSE(QFile::exists(target + "/BX.ini"));
    EXPECT_NE(readFile(target + "/BX"), "eigen");
    EXPECT_EQ(CheckAppFiles(target).missing, Missing::None);
}

TEST_F(FilesAndSettings, PathHelpers) {
    EXPECT_EQ(SafeFileName("a/b:c?\r\n"), "a b c   ");
    EXPECT_EQ(FolderOf("/a/b/c.txt"), "/a/b/");
    EXPECT_EQ(FolderOf("c.txt"), "");
    EXPECT_EQ(LastComponent("/a/b/"), "b");

    MakePath(file("werk/sub"));
    context.WriteLog("een", file("werk/log"));
    context.WriteLog("twee", file("werk/log"));
    PrepareFolder(file("werk"), true);
    EXPECT_EQ(readFile(file("werk/log")), "een\r\ntwee\r\n");
    PrepareFolder(file("werk"), false);
    EXPECT_THAT(QDir(file("werk")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("sub"));
}

}  // namespace bx::test
