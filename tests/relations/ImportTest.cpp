#include "relations/CardFixture.h"
#include "relations/rules/ImportDoubles.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QStringEncoder>

namespace bx::test {
namespace {

constexpr char Action[] = "CmdControl_1";
constexpr char OpenDouble[] = "CmdControl_2";
constexpr char UnknownSalutation[] = "De aanhef komt niet overeen met de lijst";
constexpr char Overwrite[] = "de geselecteerde gegevens worden overschreven";

class Import : public CardFixture {
protected:
    /// Firm, salutation, first name, surname, street, e-mail, phone, information and date of birth.
    Window openImport() {
        writeImportDefinition(context, {.targets = QString("1;5;2;4;7;11;12;14;18").split(u';'),
                                        .numberKinds = {"E-mail", "Telefoon", "Mobiel"},
                                        .stayInEditMode = false});
        context.WriteIni("Defaults", "CheckEmptyAdressFields", "0");
        openCard().click("CmdImport");
        return ui.window("FrmReadText");
    }
    /// The text for values that are joined by "|".
    static QString form(const QString& values) { return "veld: " + QString(values).replace("|", "\nveld: "); }
    static void paste(const Window& window, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        window.click("CmdButton_1");
    }
    QString stored(RelationNr card, const QString& columns) {
        return rows(QString("SELECT %1 FROM Tbl_ADRES WHERE adresnummer = %2").arg(columns).arg(card)).value(0);
    }
};

TEST_F(Import, ThePositionOfALinePicksItsField) {
    struct Case {
        const char *targets, *text, *fields;
        bool problem = false;
    };
    for (const auto& [targets, text, fields, problem] : std::vector<Case>{
             {"2;4", "\r\nAchternaam: Jan\n\n\rx: Smit: de oude\ny: te veel", "1=Jan 3=Smit"},
             {"2;4;9", "  \nx:Smit\ny: Zeist", "8=Zeist"},
             {"2;2;0;4", "a: Jan\nb: Piet\nc: niets\nd:    ", "1=Piet"},
             {"1;2;4", "a: \u200B\u00A0\nb: Jan\nd: \u2060", "1=Jan"},
             {"14;14", "Klacht: rug\nVia: huisarts", "13=Klacht: rug\r\nVia: huisarts\r\n"},
             {"18", "d: 01/02/1980", "14=01 15=02 16=1980"},
             {"18", "d: 1-2-1980", "14=1-2-1980"},
             {"18;2", "d: 1/2/3/4\nv: Jan", "14=1 15=2 16=3", true},
             {"2;19;4", "a: Jan\nb: c\nd: Smit", "1=Jan", true},
             {"x;4", "a: Jan\nd: Smit", "", true},
         }) {
        const ParsedImport parsed =
            parseImport(db, text, {QString(targets).split(u';'), ": ", "/", {}, /*includeLabels*/ true});
        QStringList filled;
        for (int index = 0; index < ImportFieldCount; ++index) {
            const QString& value = parsed.card.texts[index];
            if (!value.isEmpty()) filled << QString("%1=%2").arg(index).arg(value);
        }
        EXPECT_EQ(filled.join(u' '), fields) << text;
        EXPECT_EQ(!parsed.problem.isEmpty(), problem) << text;
    }
}

TEST_F(Import, SevenSearchesFindTheDoubles) {
    addCard({}, "'t Hoekje", {{"VOORNAAM", {}}, {"VOORNAAMrel", "Els"}, {"ACHTERNAAMrel", "Bos"}});  // 5
    addCard({}, {}, {{"VOORNAAM", {}}, {"ACHTERNAAM", {}}, {"ADRES", {}}});
    give(aalders, {"anna@example.nl", "E-mail"});
    const Window window = openImport();
    window.snapshot("import-legend");
    window.doubleClickRow("ListView2", 0);
    EXPECT_EQ(window.text(Action), "Maak nieuwe kaart") << "the legend opens nothing";

    for (const auto& [values, hits] : std::vector<std::pair<QString, QStringList>>{
             {"||peter|elias|kerkweg 2", {"2 3||Peter||Élias|Kerkweg 2|1234 AB|Zeist|"}},
             {"|||||ANNA@example.nl", {"2 2||Anna||Aalders|Dorpsstraat 1|1234 AB|Zeist|anna@example.nl"}},
             {"'t Hoekje||Els|Bos|Dorpsstraat 1",
              {"2 5|'t Hoekje|Els||Bos|Dorpsstraat 1|||", "3 5|'t Hoekje|Els||Bos|Dorpsstraat 1|1234 AB|Zeist|"}},
             {"||Piet|Zwart|Laan 9", {"3 1||Piet||Zwart|Dorpsstraat 1|1234 AB|Zeist|"}},
             {"||Kees|Zwart|Laan 9", {"1 1||Piet||Zwart|Dorpsstraat 1|1234 AB|Zeist|"}},
             {"|||Zwart|Laan 9", {"1 1||Piet||Zwart|Dorpsstraat 1|1234 AB|Zeist|"}},
             {"'t Hoekje||||Laan 9", {"2 5|'t Hoekje||||Dorpsstraat 1|||"}},
             {"||Kees|Zwart|Dorpsstraat 1", {}},
             {"", {}},
         }) {
        paste(window, form(values));
        QStringList found = window.rows("ListView2");
        for (int position = 0; position < found.size(); ++position) {
            found[position].prepend(window.find<Grid>("ListView2")->rowAt(position)["likeness"].toString() + " ");
        }
        EXPECT_EQ(found, hits) << values;
    }
}

TEST_F(Import, ANewUserSetsTheDefinitionAndMakesACard) {
    const Window card = openCard();
    card.click("CmdImport");
    const Window window = ui.window("FrmReadText");
    ui.expectMessage("Plak eerst de in te lezen tekst");
    window.click("CmdButton_3");

    ui.expectMessage("De bestandsdefinitie is nog niet ingesteld", Answer::Yes);
    paste(window, "Aanmelding\nVoornaam: Zoë\n\nNaam: Smit\nMail: z@example.nl\nGeboren: 01-02-1980");
    for (int line = 1; const char* target : {"Voornaam", "Achternaam", "e-mail", "Geboortedatum DD/MM/JJJJ"}) {
        window.clickRow("ListView1", line++);
        window.pick("Combo1", target);
    }
    window.type("TxtDelimiter_0", "");
    window.type("TxtDelimiter_1", "-");
    window.pick("DataCombo2_0", "E-mail");
    window.snapshot("import-settings");
    window.click(Action);
    EXPECT_EQ(context.ReadIni("Import", "Importstring", ""), "0;2;4;11;18");
    EXPECT_EQ(context.ReadIni("Import", "Delimiter1", ""), ">-<");
    EXPECT_TRUE(readFile(file("Inlees.txt")).startsWith("Aanmelding\r\nVoornaam: Zoë\r\n"));

    ui.expectMessage(UnknownSalutation);
    window.click(Action);
    window.snapshot("import-base");
    EXPECT_EQ(count("Tbl_ADRES"), 4);
    window.pick("DataCombo1", "Mevr.");
    window.click(Action);

    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(stored(5, "VOORNAAM, initiaal, ACHTERNAAM, Aanspreekcode, GebDag, GebMnd, GebJr, ADRES IS NULL"),
              "Zoë|Z.|Smit|2|01|02|1980|1");
    EXPECT_THAT(numbers(), ElementsAre("5|z@example.nl|E-mail"));
    EXPECT_EQ(card.text("cmdEdit"), "O&K");
    EXPECT_EQ(card.focused(), "cmdEdit");
}

TEST_F(Import, AFirmFromAFileGetsItsContactAndTheFileIsMovedOnce) {
    Window window = openImport();
    const auto importFile = [&] {
        writeFile(file("nieuw.TXT"), toWindows1252(form("Café Zon|dhr.|Jan|Bos|Laan 9|030|030||3/4/1970")));
        ui.expectFile(file("nieuw.TXT"));
        window.click("CmdButton_2");
    };
    importFile();
    ui.expectMessage("reeds bestaand nummer");
    window.click(Action);
    EXPECT_EQ(
        stored(5, "ACHTERNAAM, VOORNAAMrel, InitiaalRel, AanspreekcodeRel, Aanspreekcode, KoppelReleatie, GebJrrel"),
        "Café Zon|Jan|J.|1|0|3|1970");
    EXPECT_THAT(numbers(), ElementsAre("5|030|E-mail"));
    EXPECT_FALSE(QFile::exists(file("nieuw.TXT")));

    writeFile(file("Verwerkt/nieuw.TXT"), "eerder");
    ui.window("frmAdres").click("CmdImport");
    window = ui.window("FrmReadText");
    importFile();
    ui.expectMessage("Er is een match", Answer::No);
    window.click(Action);
    window.click(OpenDouble);
    EXPECT_EQ(window.rows("ListViewCompare").last(), "GebJr|1970|1970");
    window.clickTick("ListViewCompare", 11);
    ui.expectMessage(Overwrite, Answer::Yes);
    ui.expectMessage("bevat al een bestand met deze naam");
    window.click(Action);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(count("Tbl_ADRES"), 5);
    EXPECT_EQ(readFile(file("Verwerkt/nieuw.TXT")), "eerder");
    EXPECT_TRUE(QFile::exists(file("nieuw.TXT")));
}

TEST_F(Import, AFileIsReadInItsOwnEncodingOrRefusedWithAWord) {
    const Window window = openImport();
    const auto importFile = [&](const QByteArray& content) {
        writeFile(file("nieuw.txt"), content);
        ui.expectFile(file("nieuw.txt"));
        window.click("CmdButton_2");
    };
    const QString text = form("|dhr.|Zoë|Bos");
    importFile(QStringEncoder(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom)(text));
    EXPECT_EQ(window.text("TxtInlees_1") + " " + window.text("TxtInlees_3"), "Zoë Bos");

    ui.expectPlainMessage("Het bestand " + file("nieuw.txt") +
                          " kan niet worden gelezen: het bevat geen tekst, of tekst in een onbekende codering");
    importFile(QStringEncoder(QStringConverter::Utf16LE)(text));
    EXPECT_EQ(window.text("TxtInput") + window.text("TxtInlees_3"), "");

    ui.expectPlainMessage("Het bestand " + file("nieuw.txt") +
                          " is met 1,5 MB te groot om in te lezen. De gegevens van één persoon of firma beslaan maar "
                          "enkele regels: kies het tekstbestand met die gegevens");
    importFile(text.toUtf8() + QByteArray(3 << 19, '\n'));
    EXPECT_EQ(window.text("TxtInput") + window.text("TxtInlees_3"), "");
}

TEST_F(Import, OpenSaysThatNoDoubleIsChosenAfterAClickBesideTheHits) {
    const Window window = openImport();
    paste(window, form("|Sir|Otto|Oud|Laan 9||||"));
    ASSERT_FALSE(window.rows("ListView2").isEmpty());
    window.clickRow("ListView2", 0);
    EXPECT_EQ(window.text(OpenDouble), "Open " + window.find<Grid>("ListView2")->rowAt(0)["Nr"].toString());
    window.clickBelowRows("ListView2");
    EXPECT_EQ(window.text(OpenDouble), "Open dubbel adres");
    ui.expectPlainMessage("Selecteer eerst een dubbel adres uit de lijst");
    window.clickWithMouse(OpenDouble);
    EXPECT_EQ(window.text(Action), "Maak nieuwe kaart");
    EXPECT_EQ(window.focused(), "ListView2");
}

TEST_F(Import, ATargetChosenWhileNoLineIsChosenGoesNowhereAndSaysSo) {
    const Window window = openImport();
    paste(window, form("|Sir|Otto|Oud|Laan 9||||"));
    window.click("CmdButton_3");
    const QStringList lines = window.rows("ListView1");
    window.clickBelowRows("ListView1");
    ui.expectPlainMessage("Selecteer eerst een regel uit de lijst");
    window.pick("Combo1", "Plaats");
    EXPECT_EQ(window.text("Combo1"), "");
    EXPECT_EQ(window.rows("ListView1"), lines);
    EXPECT_EQ(window.focused(), "ListView1");
    window.press(Qt::Key_Down);
    window.pick("Combo1", "Plaats");
    EXPECT_TRUE(window.rows("ListView1").at(0).endsWith("|Plaats")) << window.rows("ListView1").at(0);
    EXPECT_EQ(window.rows("ListView1").mid(1), lines.mid(1));
    // A typed target that is none leaves the line uncopied.
    window.focus("Combo1");
    window.type("Xyz");
    EXPECT_EQ(window.text("Combo1"), "<niet kopiëren>");
    EXPECT_TRUE(window.rows("ListView1").at(0).endsWith("|<niet kopiëren>")) << window.rows("ListView1").at(0);
}

TEST_F(Import, OnlyTickedFieldsGoToTheDoubleWhichBecomesCurrent) {
    db.execute("UPDATE Tbl_ADRES SET Informatie = 'oud', Aanspreekcode = 1, GebJr = '1950' WHERE adresnummer = ?", old);
    give(old, {"030-1", "Telefoon"});
    const Window window = openImport();
    const Window card = ui.window("frmAdres");
    card.click("cmdEdit");
    card.type(Street, "Nog niet bewaard 1");

    paste(window, form("|Sir|Otto|Oud|Laan 9|o@example.nl|030-1|nieuw|1/2/1951"));
    window.doubleClickRow("ListView2", 0);
    EXPECT_TRUE(window.text("LblField_22").contains("niet-actuele kaart"));
    window.snapshot("import-compare");
    ui.expectMessage(Overwrite, Answer::Yes);
    ui.expectMessage(UnknownSalutation);
    window.click(Action);
    EXPECT_THAT(numbers(), ElementsAre("4|030-1|Telefoon"));

    for (const int salutationAndYear : {3, 15}) window.clickTick("ListViewCompare", salutationAndYear);
    ui.expectMessage(Overwrite, Answer::Yes);
    window.click(Action);
    EXPECT_EQ(stored(old, "ADRES, PLAATS, Aanspreekcode, Informatie, GebDag, GebJr, opnemen, Verwijderen"),
              "Laan 9|Zeist|1|nieuw\r\n\r\noud|1|1950|1|0");
    EXPECT_THAT(numbers(), ElementsAre("4|030-1|Telefoon", "4|o@example.nl|E-mail"));
    EXPECT_EQ(stored(aalders, "ADRES"), "Nog niet bewaard 1");
    EXPECT_EQ(context.gintAdresnummer, old);
}

TEST_F(Import, ALongValueBesideTheOtherGivesItsRoomSoThatBothShow) {
    const QString information = QString("Komt op verwijzing van de huisarts, wil liever 's ochtends. ").repeated(4);
    db.execute("UPDATE Tbl_ADRES SET Informatie = ? WHERE adresnummer = ?", information.trimmed(), old);
    const QString mail = "otto.oud.van.den.berg@voorbeeldpraktijk.example";
    const Window window = openImport();
    paste(window, form("|Dhr.|Otto|Oud|Laan 9|" + mail));
    window.doubleClickRow("ListView2", 0);
    window.snapshot("import-compare-long");
    auto* list = window.find<Grid>("ListViewCompare");
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const auto toolTipOf = [&](int position, int column) {
        return toolTipAt(*list->viewport(), list->visualRect(list->model()->index(position, column)).center());
    };
    for (int position = 0; position < list->rowCount(); ++position) {
        const QString field = list->textAt(position, 0);
        SCOPED_TRACE(field.toStdString());
        // The card's information is cut and whole in its tool tip, the imported e-mail beside it whole.
        EXPECT_EQ(toolTipOf(position, 1), field == "Informatie" ? information.trimmed() : "");
        EXPECT_EQ(toolTipOf(position, 2), "");
        if (field == "eMail") {
            EXPECT_EQ(list->textAt(position, 2), mail);
        }
    }
    EXPECT_GE(list->columnWidth(2), list->fontMetrics().horizontalAdvance(mail));
}

TEST_F(Import, ADoubleThatTheCleanupDeletedMeanwhileGetsNothingAndSaysSo) {
    const Window window = openImport();
    paste(window, form("|Dhr.|Otto|Oud||o@example.nl"));
    window.doubleClickRow("ListView2", 0);
    db.execute("DELETE FROM Tbl_ADRES WHERE adresnummer = ?", old);

    ui.expectMessage(Overwrite, Answer::Yes);
    ui.expectMessage("Cliëntkaart 4 bestaat niet meer");
    window.click(Action);
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(window.text(Action), "Kopieer naar kaart");
    EXPECT_EQ(count("Tbl_ADRES"), 3);
    EXPECT_THAT(numbers(), IsEmpty());
}

TEST_F(Import, NoCardIsMadeWithoutWhatItsOkDemandsUntilTheImportHasIt) {
    const Window window = openImport();
    const Window card = ui.window("frmAdres");
    context.WriteIni("Defaults", "CheckEmptyAdressFields", "1");
    paste(window, "veld: \nveld: Mevr.\nveld: Dora\nD'\nveld: Laan 9\nveld: d@example.nl");
    ASSERT_EQ(window.text("TxtInlees_3"), "");
    ui.expectMessage("Het veld ACHTERNAAM is niet gevuld");
    window.click(Action);
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(card.text("cmdEdit"), "&Edit");
    EXPECT_EQ(count("Tbl_ADRES"), 4);
    EXPECT_THAT(numbers(), IsEmpty());

    // The keyboard is back in the import, where the name is missing; blanks, or a character that shows nothing, are
    // no name either.
    EXPECT_EQ(QApplication::activeWindow(), window.widget());
    typeOnKeyboard("   ");
    EXPECT_EQ(window.text("TxtInlees_3"), "   ");
    ui.expectMessage("Het veld ACHTERNAAM is niet gevuld");
    window.click(Action);
    window.type("TxtInlees_3", "");
    QGuiApplication::clipboard()->setText("\u200B");
    window.press(Qt::Key_V, Qt::ControlModifier);
    ui.expectMessage("Het veld ACHTERNAAM is niet gevuld");
    window.click(Action);
    EXPECT_EQ(window.focused(), "TxtInlees_3");
    EXPECT_EQ(count("Tbl_ADRES"), 4);

    window.type("TxtInlees_3", "Doe");
    ui.expectMessage("Wilt u deze velden invullen", Answer::No);
    window.click(Action);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(stored(5, "VOORNAAM, ACHTERNAAM, ADRES"), "Dora|Doe|Laan 9");
    EXPECT_THAT(numbers(), ElementsAre("5|d@example.nl|E-mail"));
}

TEST_F(Import, InitialsOfAFirstNameOutsideTheBasicPlaneKeepItsWholeCharacter) {
    const Window window = openImport();
    paste(window, form("|Mevr.|😀 Dora|Doe"));
    window.click(Action);
    EXPECT_EQ(stored(5, "VOORNAAM, initiaal"), "😀 Dora|😀. D.");
}

TEST_F(Import, InitialsThatDoNotFitEndBeforeAWholeCharacter) {
    const Window window = openImport();
    paste(window, form("|Mevr.|a b c 😀 😀 😀 😀 😀 😀 z|Doe"));
    window.click(Action);
    // Of the 30 QChars of initiaal, "a. b. c." and five " 😀." take 28: the sixth smiley does not fit with its full
    // stop.
    EXPECT_EQ(stored(5, "initiaal"), "a. b. c. 😀. 😀. 😀. 😀. 😀.");
}

TEST_F(Import, AValueLongerThanItsFieldIsCutBeforeAWholeCharacter) {
    // VOORNAAM holds 100 characters: the last that fits is the first half of the smiley.
    const QString firstName = QString(99, u'a') + "😀 Dora";
    const Window window = openImport();
    paste(window, form("|Mevr.|" + firstName + "|Doe"));
    window.click(Action);
    EXPECT_EQ(stored(5, "VOORNAAM"), QString(99, u'a'));
}

TEST_F(Import, NothingIsImportedWhileTheCardRefusesOrTheSaveFails) {
    const Window window = openImport();
    const Window card = ui.window("frmAdres");
    paste(window, form("|Dhr.|Jan|Bos|Laan 9|j@example.nl"));
    window.setChecked("ChkProgramControl_0", true);

    context.WriteIni("Defaults", "CheckEmptyAdressFields", "1");
    card.click("cmdEdit");
    card.type(Surname, "");
    ui.expectMessage("ACHTERNAAM is niet gevuld");
    window.click(Action);
    card.click("cmdCancel");

    failOn("INSERT ON Tbl_ADRES");
    ui.expectMessage("");
    window.click(Action);
    EXPECT_THAT(numbers(), IsEmpty());

    stopFailing();
    card.close();
    window.click(Action);
    EXPECT_EQ(count("Tbl_ADRES"), 5);
    EXPECT_THAT(numbers(), ElementsAre("5|j@example.nl|E-mail"));
}

TEST_F(Import, ACardIsStoredWithAllItsNumbersOrNotAtAll) {
    Window window = openImport();
    const Window card = ui.window("frmAdres");
    const RelationNr shown = context.gintAdresnummer;
    paste(window, form("|Dhr.|Jan|Bos|Laan 9|j@example.nl|030-2"));
    failOn("INSERT ON Tbl_AdressenTel", "NEW.communicatienummer = '030-2'");
    ui.expectMessage("Er is geen kaart aangemaakt");
    window.click(Action);
    EXPECT_EQ(count("Tbl_ADRES"), 4);
    EXPECT_THAT(numbers(), IsEmpty());
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(QApplication::activeWindow(), window.widget());
    EXPECT_EQ(card.text("cmdEdit"), "&Edit");
    EXPECT_EQ(context.gintAdresnummer, shown);

    stopFailing();
    window.click(Action);  // with no question about a double: there is none
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(stored(5, "VOORNAAM, ACHTERNAAM"), "Jan|Bos");
    EXPECT_THAT(numbers(), ElementsAre("5|030-2|Telefoon", "5|j@example.nl|E-mail"));

    card.click("CmdImport");
    window = ui.window("FrmReadText");
    paste(window, form("|Dhr.|Otto|Oud|Laan 9|o@example.nl|030-9"));
    window.doubleClickRow("ListView2", 0);
    failOn("INSERT ON Tbl_AdressenTel", "NEW.communicatienummer = '030-9'");
    ui.expectMessage(Overwrite, Answer::Yes);
    ui.expectMessage("Er is niets naar de kaart gekopieerd");
    window.click(Action);
    EXPECT_EQ(stored(old, "ADRES, opnemen"), "Dorpsstraat 1|0");
    EXPECT_THAT(numbers(), ElementsAre("5|030-2|Telefoon", "5|j@example.nl|E-mail"));
    EXPECT_EQ(window.text(Action), "Kopieer naar kaart");
    EXPECT_EQ(card.text("cmdEdit"), "&Edit");

    stopFailing();
    ui.expectMessage(Overwrite, Answer::Yes);
    window.click(Action);
    EXPECT_EQ(stored(old, "ADRES, opnemen"), "Laan 9|1");
    EXPECT_THAT(numbers(),
                ElementsAre("4|030-9|Telefoon", "4|o@example.nl|E-mail", "5|030-2|Telefoon", "5|j@example.nl|E-mail"));
}

}  // namespace
}  // namespace bx::test
