#include "relations/CardFixture.h"
#include "relations/rules/Names.h"

#include <QClipboard>
#include <QGuiApplication>

namespace bx::test {
namespace {

using Card = CardFixture;
using EmptyPractice = Practice;

TEST_F(EmptyPractice, TheFirstCardIsEnteredFromTheKeyboard) {
    logIn();
    const Window card = ui.window("frmAdres");
    EXPECT_EQ(card.text("lblStatus"), "Kaart: 0 van 0");
    for (const char* idle : {"cmdEdit", "CmdMail_0", "CmdMail_1", "cmdLast"}) card.click(idle);
    EXPECT_FALSE(card.isVisible("cmdCancel"));

    ui.expectDialog("dFrmKopieAdres", [](const Window& question) { question.press(Qt::Key_Return); });
    card.click("CmdAdd");
    card.snapshot("frmAdres-new");
    EXPECT_FALSE(card.isVisible("FraTelefoon"));
    card.type("Anna Maria\nvan\nDijk\n\n\n29-x2/2000\n\nLaan 1\n1000 AA\nEde\n");
    card.press(Qt::Key_K, Qt::AltModifier);

    EXPECT_THAT(rows("SELECT VOORNAAM, initiaal, VOEG, ACHTERNAAM, GebDag, GebMnd, GebJr, ADRES, PLAATS, LAND IS NULL, "
                     "Filiaal, opnemen, Formeel, Verwijderen FROM Tbl_ADRES"),
                ElementsAre("Anna Maria|A. M.|van|Dijk|29|2|2000|Laan 1|Ede|1|Praktijk|1|1|0"));
    EXPECT_EQ(card.text("lblStatus"), "Kaart: 1 van 1");
    EXPECT_EQ(context.gintAdresnummer, 1);
    EXPECT_FALSE(card.isVisible("cmdCancel"));
}

TEST_F(Card, InitialsTypedFromAFirstNameOutsideTheBasicPlaneKeepItsWholeCharacter) {
    const Window card = openCard();
    card.click("cmdEdit");
    card.type("HideFields_0", "");
    card.type(FirstName, "Piet 😀");
    card.clickInto(Surname);
    EXPECT_EQ(card.text("HideFields_0"), "P. 😀.");
    card.click("cmdEdit");
    EXPECT_EQ(rows("SELECT initiaal FROM Tbl_ADRES WHERE VOORNAAM = 'Piet 😀'"), QStringList{"P. 😀."});

    card.click("cmdEdit");
    card.type("HideFields_0", "");
    card.type(FirstName, "a b c 😀 😀 😀 😀 😀 😀 z");
    card.press(Qt::Key_Tab);
    card.type(Surname, "Blij");
    card.click("cmdEdit");
    // Of the 30 QChars of initiaal, "a. b. c." and five " 😀." take 28: the sixth smiley does not fit with its full
    // stop. The initials end, as always, in a full stop, and the formal name has no blank more than without the cut.
    EXPECT_EQ(rows("SELECT initiaal FROM Tbl_ADRES WHERE ACHTERNAAM = 'Blij'"), QStringList{"a. b. c. 😀. 😀. 😀. 😀. 😀."});
    EXPECT_EQ(BuildSalutation(context, context.gintAdresnummer, Formality::Formal).name,
              "Mevr. a. b. c. 😀. 😀. 😀. 😀. 😀.  Blij");
}

TEST_F(Card, ASurnameOfBlanksOrOfCharactersThatShowNothingIsNone) {
    const Window card = openCard();
    card.click("cmdEdit");
    for (const QString surname : {"   ", "\u200B", "\u00A0\u3164\u2060"}) {
        // Keys do not type a character that has no shape, but it is pasted.
        card.type(Surname, "");
        QGuiApplication::clipboard()->setText(surname);
        card.press(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(card.text(Surname), surname);
        ui.expectMessage("Het veld ACHTERNAAM is niet gevuld");
        card.click("cmdEdit");
        EXPECT_EQ(card.text("cmdEdit"), "O&K");
    }
    EXPECT_EQ(rows("SELECT ACHTERNAAM FROM Tbl_ADRES ORDER BY adresnummer"),
              QStringList({"Zwart", "Aalders", "Élias", "Oud"}));
}

TEST_F(Card, PagesByNameWithinTheFilter) {
    const Window card = openCard();
    EXPECT_EQ(card.focused(), FirstName);
    QStringList seen;
    for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown}) {
        card.press(key);
        seen << card.text(Surname);
    }
    EXPECT_THAT(seen, ElementsAre("Aalders", "Élias", "Zwart", "Zwart"));
    EXPECT_EQ(card.text("lblStatus"), "Kaart: 3 van 3");
    EXPECT_FALSE(card.isVisible("FraNaamRel") || card.isVisible("LblOudAdres_1"));

    ui.window("FrmMDI").trigger("moAdressSel_2");
    EXPECT_EQ(card.caption(), "Cliëntkaart (oude adressen)");
    EXPECT_EQ(context.gintAdresnummer, old);
    EXPECT_TRUE(card.isVisible("LblOudAdres_0") && card.isVisible("LblOudAdres_1"));
}

TEST_F(Card, KeepsItsPlaceBesideThePanelsWhenANumberIsLong) {
    const QString address = "anna-maria.vandersteenhoven@voorbeeldpraktijk.example";
    give(aalders, {address, "E-mail"});
    give(aalders, {"030-1234567", "Telefoon werk"});
    const Window card = openCard();
    ASSERT_EQ(card.text(Surname), "Aalders");
    EXPECT_EQ(card.widget()->width(), 772);
    // The number gives its room to the kind beside it, and shows whole in its tool tip.
    auto* numbers = card.find<Grid>("MSHFlexGrid1");
    ASSERT_EQ(numbers->columns().size(), 2U);
    EXPECT_FALSE(numbers->horizontalScrollBar()->isVisible());
    EXPECT_GE(numbers->columnWidth(1), numbers->fontMetrics().horizontalAdvance("Telefoon werk"));
    const auto toolTipOf = [&](int position) {
        return toolTipAt(*numbers->viewport(), numbers->visualRect(numbers->model()->index(position, 0)).center());
    };
    ASSERT_EQ(numbers->rowCount(), 2);
    for (int position = 0; position < 2; ++position) {
        const bool cut = numbers->textAt(position, 0) == address;
        EXPECT_EQ(toolTipOf(position), cut ? address : "") << position;
    }
}

TEST_F(Card, SearchesInTheFieldLastLeft) {
    const Window card = openCard();
    const auto search = [&](const char* box, const QString& prompt, const QString& value) {
        card.focus(box);
        ui.expectInput(prompt, value);
        card.click("CmdZoek_0");
        return context.gintAdresnummer;
    };
    EXPECT_EQ(search(FirstName, "woord dat in het veld VOORNAAM", "p"), elias);
    card.click("CmdZoek_1");
    EXPECT_EQ(context.gintAdresnummer, zwart);
    EXPECT_EQ(search(Surname, "ACHTERNAAM", "eL"), elias);
    ui.expectMessage("<%> niet gevonden in ACHTERNAAM\n\nU kunt nog zoeken in de Oude, niet meer actuele "
                     "adressen. Selecteer in het menu 'B&ureaublad' de optie "
                     "Alle adressen of Oude adressen en zoek opnieuw");
    EXPECT_EQ(search(Surname, "ACHTERNAAM", "%"), elias);
    ui.expectMessage("<x> niet gevonden in adresnummer");
    EXPECT_EQ(search("adresnr", "het nummer", "x"), elias);
    EXPECT_EQ(search("adresnr", "het nummer", "2"), aalders);
}

TEST_F(Card, ChecksItsFieldsBeforeItIsLeft) {
    const Window card = openCard();
    card.click("cmdEdit");
    card.type("txtDateField_0", "32");
    ui.expectMessage("Dag kan niet groter zijn dan 31");
    card.press(Qt::Key_Tab);
    card.type("31.4.2001\n");
    EXPECT_EQ(card.text("LblFoutDatum"), "31 / 4 / 2001 is geen geldige datum!");

    card.type(Surname, "");
    card.type("VsblFields_11", "");
    ui.expectMessage("te worden\nHet veld filiaal is niet gevuld");
    card.press(Qt::Key_PageDown);
    card.type(Surname, "Zz");
    ui.expectPick("ListView1", "Praktijk");
    card.click("CmdShowPraktijk");
    card.click("CmdWissel");
    ui.expectMessage("Het veld PLAATS is niet gevuld", Answer::Yes);
    card.click("cmdEdit");
    EXPECT_THAT(rows("SELECT ACHTERNAAM FROM Tbl_ADRES WHERE adresnummer = 2"), ElementsAre("Aalders"));

    ui.expectMessage("Wilt u deze velden invullen", Answer::No);
    card.click("cmdEdit");
    EXPECT_THAT(rows("SELECT ACHTERNAAM, ADRES, adres2, GebDag FROM Tbl_ADRES WHERE adresnummer = 2"),
                ElementsAre("Zz||Dorpsstraat 1|31"));
    EXPECT_EQ(card.text("lblStatus"), "Kaart: 3 van 3");
}

TEST_F(Card, InEditModeAClickIntoAFieldLetsTypingReplaceItsText) {
    db.update("Tbl_ADRES", {{"GebDag", "05"}}, {{"adresnummer", aalders}});
    const Window card = openCard();
    ASSERT_EQ(card.text(FirstName), "Anna");
    card.clickInto(Surname);
    EXPECT_FALSE(card.find<QLineEdit>(Surname)->hasSelectedText());  // a locked field is only read

    card.click("cmdEdit");
    const std::vector<std::pair<QString, QString>> typed{
        {Street, "Laan 2"}, {FirstName, "Karel"}, {"HideFields_0", "K."}, {"txtDateField_0", "12"}};
    for (const auto& [box, keys] : typed) {
        card.clickInto(box);
        card.type(keys);
        EXPECT_EQ(card.text(box), keys);
    }
    card.click("cmdEdit");
    EXPECT_THAT(rows("SELECT VOORNAAM, initiaal, GebDag, ADRES FROM Tbl_ADRES WHERE adresnummer = 2"),
                ElementsAre("Karel|K.|12|Laan 2"));
}

TEST_F(Card, UnloadedUnderItsOwnQuestionItGoesWhenTheQuestionHasBeenAnswered) {
    const Window card = openCard();
    card.click("cmdEdit");
    card.type(Street, "");
    ui.expectMessage("Wilt u deze velden invullen", [this](QMessageBox& question) {
        // No key or click reaches the menu now, but the program itself may unload the card.
        ui.expectMessage("Wilt u de wijzigingen in deze kaart bewaren?", Answer::No);
        desktop().window().action("moStamgegevens")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        question.button(QMessageBox::No)->click();
    });
    card.press(Qt::Key_PageDown);
    EXPECT_FALSE(card.isOpen());
    EXPECT_TRUE(ui.isOpen("frmStamgegevensX"));
    EXPECT_THAT(rows("SELECT ADRES FROM Tbl_ADRES WHERE adresnummer = 2"), ElementsAre("Dorpsstraat 1"));
}

TEST_F(Card, ClosedWithTheProgramUnderItsOwnQuestionItGoesOnceTheQuestionHasBeenAnswered) {
    const Window card = openCard();
    card.click("cmdEdit");
    card.type(Street, "");
    ui.expectMessage("Wilt u deze velden invullen", [this](QMessageBox& question) {
        ui.expectMessage("Wilt u de wijzigingen in deze kaart bewaren?", Answer::No);
        desktop().window().action("MoSluiten")->trigger();
        EXPECT_TRUE(ended);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        question.button(QMessageBox::No)->click();
    });
    card.press(Qt::Key_PageDown);
    EXPECT_FALSE(card.isOpen());
    EXPECT_THAT(rows("SELECT ADRES FROM Tbl_ADRES WHERE adresnummer = 2"), ElementsAre("Dorpsstraat 1"));
}

TEST_F(Card, MarkedForDeletionItLeavesTheCurrentCards) {
    const Window card = openCard();
    card.click("cmdEdit");
    card.click("chkFields_5");
    EXPECT_TRUE(card.isVisible("LblOudAdres_0") && card.isVisible("LblOudAdres_1"));
    card.click("cmdEdit");
    EXPECT_EQ(context.gintAdresnummer, elias);
    EXPECT_EQ(card.text("lblStatus"), "Kaart: 1 van 2");
}

TEST_F(Card, AFailedSaveStopsEveryCallerAndKeepsWhatWasTyped) {
    link({aalders, zwart, "Familie"});
    const Window card = openCard();
    card.click("cmdEdit");
    card.type(Street, "Nieuw 9");
    failOn("UPDATE ON Tbl_ADRES", "NEW.adresnummer = 2");
    ui.expectMessage("Nu opslaan?", Answer::Yes);
    ui.expectMessage("maakt u een kopie");
    ui.expectDialog("dFrmKopieAdres", [](const Window& dialog) {
        dialog.click("Chk_Items_0");
        dialog.click("CmdOptie_2");
    });
    for (const char* caller : {"cmdEdit", "cmdNext", "CmdAdd", "CmdMail_0", "Command1", "CmdCopyEdited"}) {
        ui.expectMessage("forced failure");
        card.click(caller);
        EXPECT_EQ(card.text(Street), "Nieuw 9") << caller;
        EXPECT_EQ(context.gintAdresnummer, aalders) << caller;
    }
    stopFailing();
    ui.expectMessage("wijzigingen in deze kaart bewaren?", Answer::Yes);
    card.close();
    EXPECT_THAT(rows("SELECT adresnummer FROM Tbl_ADRES WHERE ADRES = 'Nieuw 9'"), ElementsAre("2"));
}

TEST_F(Card, AnUnsavedCardHasNoLinksOrNumbersAndCancelsToTheOneBefore) {
    give(elias, {"peter@example.org", "E-mail"});
    link({elias, zwart, "Familie"});
    const Window card = openCard();
    card.click("cmdEdit");
    card.type(FirstName, "Ans");
    card.press(Qt::Key_PageDown);
    card.click("CmdAdd");
    card.click("CmdCopyEdited");
    ui.expectMessage("Geen communicatie gegevens ingevoerd");
    card.click("CmdMail_1");
    card.type(Surname, "Weg");
    card.press(Qt::Key_Escape);
    EXPECT_EQ(context.gintAdresnummer, elias);
    EXPECT_THAT(rows("SELECT VOORNAAM FROM Tbl_ADRES ORDER BY adresnummer"),
                ElementsAre("Piet", "Ans", "Peter", "Otto"));
}

TEST_F(Card, NumbersGoToTheCardAndRowTheyWereTypedFor) {
    const Window card = openCard();
    card.click("cmdEdit");
    card.type("TxtTel", "o'neil@example.org");
    card.pick("DataCombo3", "E-mail");
    card.click("CmdNewTel");
    card.pick("DataCombo3", "Mobiel");
    ui.expectMessage("reeds bestaand nummer");
    card.type("TxtTel", "O'NEIL@example.org\n");
    card.type("TxtTel", "0611\n");
    card.clickRow("MSHFlexGrid1", 1);
    card.type("TxtTel", "0622\n");
    EXPECT_THAT(numbers(), ElementsAre("2|0622|Mobiel", "2|o'neil@example.org|E-mail"));
    card.snapshot("frmAdres-edit");

    card.type("TxtTel", "iets anders");
    ui.expectMessage("e-mailadres o'neil@example.org Verwijderen?", Answer::Yes);
    card.click("CmdDeleteTel");
    card.click("CmdNewTel");
    card.type("030");
    ui.expectMessage("net ingevoerde nummer bewaren?", Answer::Yes);
    card.press(Qt::Key_PageDown);
    EXPECT_THAT(numbers(), ElementsAre("2|030|", "2|0622|Mobiel"));
    EXPECT_EQ(context.gintAdresnummer, elias);
}

TEST_F(Card, ACopyGetsTheAddressTheNumbersAndALink) {
    give(aalders, {"030", "Telefoon"});
    const Window card = openCard();
    ui.expectDialog("dFrmKopieAdres", [](const Window& question) {
        question.snapshot("dFrmKopieAdres-question");
        EXPECT_EQ(question.text("Label1"),
                  "Wilt u een nieuw adres aanmaken ( toets &Nieuwe kaart) of wilt u op basis van de huidige adreskaart "
                  "een kopie maken (toets &Kopie)? \n\nBij een kopie worden alle adresgegevens gekopieerd naar een "
                  "nieuwe adreskaart en kunt u aangeven wat voor relatie er tussen deze cliënten bestaat.\nDit is met "
                  "name handig bij cliënten die hetzelfde adres delen.");
        question.click("CmdOptie_2");
    });
    ui.expectMessage("telefoonnummers ook kopiëren?", Answer::Yes);
    ui.expectMessage("adreskoppeling aanmaken?", Answer::Yes);
    ui.expectDialog("dFrmAddKoppel", [](const Window& dialog) {
        EXPECT_EQ(dialog.text("TxtNaamNaar"), "Anna Aalders\nDorpsstraat 1\n1234 AB Zeist");
        dialog.pick("DataCombo1", "Factuuradres");
        dialog.snapshot("dFrmAddKoppel-copy");
        dialog.click("OKButton");
    });
    card.click("CmdAdd");
    EXPECT_THAT(rows("SELECT VOORNAAM, ACHTERNAAM, ADRES, Aanspreekcode FROM Tbl_ADRES WHERE adresnummer = 5"),
                ElementsAre("|Aalders|Dorpsstraat 1|0"));
    EXPECT_THAT(card.rows("MSHFlexGrid1"), ElementsAre("030|Telefoon"));
    EXPECT_THAT(links(), ElementsAre("5|2|Factuuradres"));
    EXPECT_EQ(card.text("adresnr"), "5");
}

TEST_F(Card, CarriesItsChangesOverToTheLinkedCardsThatSharedItsAddress) {
    link({aalders, elias, "Huisarts"});
    link({zwart, aalders, "Familie"});
    link({aalders, aalders, "Familie"});
    give(aalders, {"030", "Telefoon"});
    give(zwart, {"020", "Telefoon"});
    const Window card = openCard();
    card.click("cmdEdit");
    card.type(Street, "'t Hof 3");
    card.type("VsblFields_11", "Elders");
    card.click("cmdUpdate");
    ui.expectDialog("dFrmKopieAdres", [](const Window& dialog) {
        for (const char* box : {"Chk_Items_0", "Chk_Items_3"}) dialog.click(box);
        dialog.snapshot("dFrmKopieAdres-options");
        dialog.click("CmdOptie_2");
    });
    ui.expectMessage("echt kopiëren?", Answer::Yes);
    ui.expectMessage("Alle geselecteerde adressen zijn bijgewerkt");
    card.click("CmdCopyEdited");
    EXPECT_THAT(
        rows("SELECT ADRES, Filiaal, LAND IS NULL FROM Tbl_ADRES WHERE adresnummer IN (1, 3) ORDER BY adresnummer"),
        ElementsAre("'t Hof 3|Praktijk|1", "Kerkweg 2|Praktijk|1"));
    EXPECT_THAT(numbers(), ElementsAre("1|030|Telefoon", "2|030|Telefoon"));
}

TEST_F(Card, GivesItsLabelAndStartsAMail) {
    give(aalders, {"030", "Telefoon"});
    const Window card = openCard();
    ui.expectMessage("Geen e-Mail adres ingevoerd");
    card.click("CmdMail_1");
    for (const char* address : {"b@example.org", "a@example.org"}) give(aalders, {address, "E-mail"});
    card.click("CmdMail_1");
    EXPECT_THAT(ui.openedLinks(), ElementsAre(QUrl("mailto:b@example.org;a@example.org;")));

    ui.expectDialog("frmAdreslabel", [](const Window& dialog) {
        EXPECT_EQ(dialog.text("Txt_2"), "b@example.org;a@example.org;");
        dialog.click("CmdCopy_0");
        dialog.click("OKButton");
    });
    card.click("CmdMail_0");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Mevr. A.  Aalders\nDorpsstraat 1\n1234 AB Zeist\n\n\nGeachte mevrouw Aalders,");
}

}  // namespace
}  // namespace bx::test
