#include "core/rules/Users.h"
#include "support/Practice.h"
#include "support/Steps.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace bx::test {

using testing::Contains;
using Typed = std::vector<std::pair<QString, QString>>;

class MasterData : public Practice {
protected:
    void SetUp() override {
        logIn().trigger("moStamgegevens");
        editor = ui.window("frmStamgegevensX");
    }

    void choose(const QString& screen) { editor.clickRow("DataList1", editor.rows("DataList1").indexOf(screen)); }
    /// Shows the row whose first visible column holds `name`.
    void goTo(const QString& screen, const QString& name) {
        choose(screen);
        const int position = editor.rows("MSHFlexGrid1").indexOf(QRegularExpression(name + "\\|.*"));
        editor.clickRow("MSHFlexGrid1", position);
    }
    void fill(const Typed& fields) {
        for (const auto& [control, text] : fields) {
            if (control.startsWith("cmb")) {
                editor.pick(control, text);
            } else if (control.startsWith("Chk")) {
                editor.setChecked(control, text == "1");
            } else if (!text.isEmpty() && !QChar::isPrint(text.toUcs4().front())) {
                // which no key types
                editor.type(control, "");
                QGuiApplication::clipboard()->setText(text);
                editor.press(Qt::Key_V, Qt::ControlModifier);
            } else {
                editor.type(control, text);
            }
        }
    }
    void unlock() {
        ui.expectMessage("U kunt hiermee het eerste veld onstluiten");
        editor.click("CmdUnlockKey");
    }
    bool isLocked(const QString& box) { return editor.find<QLineEdit>(box)->isReadOnly(); }

    Window editor{nullptr};
};

TEST_F(MasterData, OnEveryScreenARowIsAddedChangedAndDeleted) {
    struct Case {
        QString screen, table;
        Typed added, changed;
        QString stored;
    };
    const Case cases[] = {
        {"Producten en diensten",
         "Tbl_FinProducten",
         {{"Txt_0", "O'X"}, {"Txt_1", "0"}},
         {{"Num_0", "0.12345678"}},
         "O'X|0|0.12345678||hoog|0|0|1|Behandelingen"},
        {"Productgroepen",
         "Tbl_FinProductGroep",
         {{"Txt_0", "Huur"}, {"Num_0", "8300"}, {"Num_1", "4000"}},
         {{"Chk_0", "0"}},
         "Huur|0|0|8300|4000"},
        {"BTW codes",
         "Tbl_BTW",
         {{"Txt_0", "nul"}},
         {{"Num_0", "5,5"}, {"Num_1", "1810"}, {"Num_2", "1830"}},
         "nul|5.5|0|1|1810|1830"},
        {"Rekeningschema",
         "Tbl_Rekeningschema",
         {{"Num_0", "0800"}, {"Txt_0", "Auto"}},
         {{"cmb_0", "RR"}},
         "800|Auto|1|RR|0|0"},
        {"Dagboeken", "Tbl_FinDagboek", {{"Num_0", "3"}, {"Num_1", "1150"}}, {{"Txt_0", "Spaar"}}, "3|Spaar|F|1150|1"},
        {"Praktijkadressen", "tbl_PraktijkAdres", {{"Txt_0", "Zuid"}}, {{"Txt_2", "Breda"}}, "Zuid||Breda|||1|0"},
        {"Aanspreektitels", "lkp_Aanspreek", {{"Num_0", "4"}, {"Txt_0", "Dr."}}, {{"cmb_0", "V"}}, "4|Dr.||V|1"},
        {"Koppelsoorten", "Lkp_Koppelsoort", {{"Txt_0", "School"}}, {{"Chk_0", "0"}}, "School|REP|0"},
        {"Communicatiesoorten", "Lkp_Communicatie", {{"Txt_0", "Faks"}}, {{"Txt_0", "Fax"}}, "Fax|5"},
        {"Behandelstatussen",
         "Lkp_StatusBehandeling",
         {{"Num_0", "3"}, {"Txt_0", "Pauze"}},
         {{"Chk_1", "1"}},
         "3|Pauze||1|1|0"},
        {"Diagnosecodes", "uTblDiagnose", {{"Txt_0", "RUG"}}, {{"Txt_1", "Rug"}}, "RUG|Rug|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        QStringList before = rows("SELECT * FROM " + c.table + " ORDER BY rowid");
        choose(c.screen);
        editor.click("CmdAdd");
        fill(c.added);
        editor.click("CmdOk");
        fill(c.changed);
        editor.click("CmdOk");
        editor.snapshot(c.table);
        EXPECT_EQ(rows("SELECT * FROM " + c.table + " ORDER BY rowid"), before + QStringList{c.stored});

        ui.expectMessage("Wilt u " + c.stored.section('|', 0, 0) + " verwijderen?", Answer::Yes);
        editor.click("CmdDelete");
        EXPECT_EQ(rows("SELECT * FROM " + c.table + " ORDER BY rowid"), before);
    }
}

TEST_F(MasterData, TheRowsThatTheProgramReliesOnCanOnlyBeChanged) {
    goTo("Factuurstatussen", "Herinnering");
    EXPECT_FALSE(editor.isEnabled("CmdAdd") || editor.isEnabled("CmdDelete"));
    editor.snapshot("Tbl_Factuurstatus");
    fill({{"Mem_0", "Graag\nbetalen"}, {"Num_3", "2,50"}});
    editor.click("CmdOk");
    EXPECT_THAT(rows("SELECT FacuurTxt, VorigeStatus, KostenPost FROM Tbl_Factuurstatus WHERE StatusNr = 12"),
                ElementsAre("Graag\r\nbetalen|11|2.5"));

    choose("Soorten tweede persoon");
    fill({{"Txt_1", "&"}});
    editor.click("CmdOk");
    EXPECT_THAT(rows("SELECT KoppelTekst FROM Lkp_Koppel ORDER BY Koppelcode"), ElementsAre("", "&", "en", "t.a.v."));
}

TEST_F(MasterData, AClickSelectsAFieldFromWhereItLandsToTheEnd) {
    goTo("Producten en diensten", "BOEK");
    editor.clickInto("Txt_1", 0.99);
    editor.type("en");
    editor.clickInto("Num_0", 0.01);
    editor.type("25");
    EXPECT_EQ(editor.text("Txt_1"), "Boeken");
    EXPECT_EQ(editor.text("Num_0"), "25");
    editor.click("CmdOk");
    EXPECT_THAT(rows("SELECT Omschrijving, Tarief FROM Tbl_FinProducten WHERE Productcode = 'BOEK'"),
                ElementsAre("Boeken|25"));
}

TEST_F(MasterData, RefusedInputStaysAndNothingIsStored) {
    db.execute("INSERT INTO Tbl_BTW (Soort, Courant) VALUES ('oud', 0)");
    struct Case {
        QString screen, row, control, typed, message;
    };
    const Case cases[] = {
        {"Producten en diensten", "BOEK", "Txt_2", "oud", "niet courante BTW code"},
        {"Producten en diensten", "BOEK", "Txt_3", "x", "niet courante productgroep"},
        {"Producten en diensten", "BOEK", "Num_0", "", "Het veld 'Tarief' is leeg"},
        {"Producten en diensten", "BOEK", "Num_0", "1-2", "geen geldig getal"},
        {"BTW codes", "geen", "Num_0", "6", "'BTW Te betalen'. Kies de knop TE BETALEN om"},
        {"BTW codes", "geen", "Num_1", "1800", "'BTW Te vorderen'. Kies de knop TE VORDEREN om"},
        {"Dagboeken", "999", "Num_1", "1000", "memoriaalboek de rekening '0'"},
        {"Dagboeken", "1", "Num_1", "0", "rekeningnummer gekozen. Kies de knop REKENING"},
        {"Productgroepen", "Artikelen", "Num_0", "8001", "voor de verkoop"},
        {"Productgroepen", "Artikelen", "Num_1", "7001", "voor de inkoop"},
        {"Communicatiesoorten", "Mobiel", "Txt_0", "e-mail", "in het sleutelveld Soort (het grijze veld)"},
        {"Communicatiesoorten", "Mobiel", "Txt_0", "", "een veld is leeggelaten"},
        {"Communicatiesoorten", "Mobiel", "Txt_0", "\u200B", "een veld is leeggelaten"},
        {"Communicatiesoorten", "Mobiel", "Num_0", "1,5", "geheel getal"},
        // These untick the current box, which is ticked again.
        {"BTW codes", "hoog", "Chk_1", "0", "standaardwaarde niet op niet-courant"},
        {"Rekeningschema", "1810", "Chk_0", "0", "in gebruik bij de BTW codering"},
        {"Rekeningschema", "7000", "Chk_0", "0", "in gebruik bij een productgroep"},
        {"Rekeningschema", "1300", "Chk_0", "0", "in gebruik bij een dagboek"},
        {"Productgroepen", "Artikelen", "Chk_0", "0", "productgroep courant te houden"},
    };
    const QStringList written = rows("SELECT total_changes()");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        goTo(c.screen, c.row);
        fill({{c.control, c.typed}});
        ui.expectMessage(c.message);
        editor.click("CmdOk");
        EXPECT_TRUE(c.control.startsWith("Chk") ? editor.isChecked(c.control) : editor.text(c.control) == c.typed);
        editor.click("cmdCancel");
    }
    EXPECT_EQ(rows("SELECT total_changes()"), written);
}

TEST_F(MasterData, InputSurvivesAnotherRowARefusedNieuwAndARefusedClosing) {
    choose("Aanspreektitels");
    editor.click("CmdAdd");
    editor.click("CmdAdd");  // nothing typed, so nothing to save
    fill({{"Txt_0", "Prof."}});
    editor.clickRow("MSHFlexGrid1", 2);
    EXPECT_EQ(editor.text("LblMessage"), "Druk op OK of Annuleren alvorens een ander item te kiezen");
    EXPECT_EQ(editor.find<Grid>("MSHFlexGrid1")->currentRow(), 0);

    ui.expectMessage("verborgen systeemwaarde");
    editor.click("CmdAdd");
    ui.expectMessage("wijzigingen opslaan", Answer::Yes);
    ui.expectMessage("verborgen systeemwaarde");
    editor.click("cmdClose");
    ASSERT_TRUE(editor.isOpen());

    fill({{"Num_0", "7"}});
    ui.expectMessage("wijzigingen opslaan", Answer::Yes);
    editor.close();
    EXPECT_FALSE(editor.isOpen());
    EXPECT_THAT(rows("SELECT Aanspreek FROM lkp_Aanspreek WHERE Aanspreekcode = 7"), ElementsAre("Prof."));
}

TEST_F(MasterData, AnEmptyTableTakesANewRowAlsoAfterCancelling) {
    db.execute("DELETE FROM uTblDiagnose");
    choose("Diagnosecodes");
    editor.click("CmdAdd");
    editor.click("cmdCancel");
    editor.focus("MSHFlexGrid1");
    editor.type("\nRUG\nRugklachten");
    editor.click("CmdOk");
    EXPECT_THAT(rows("SELECT * FROM uTblDiagnose"), ElementsAre("RUG|Rugklachten|0"));
}

TEST_F(MasterData, ABlankListValueDoesNotInheritThePreviousRows) {
    goTo("Aanspreektitels", "2");
    db.execute("UPDATE lkp_Aanspreek SET Geslacht = NULL WHERE Aanspreekcode = 3");
    fill({{"Txt_0", "Mw."}});
    editor.click("CmdOk");
    editor.clickRow("MSHFlexGrid1", 2);
    EXPECT_EQ(editor.text("cmb_0"), "");
}

TEST_F(MasterData, AChangedKeyReachesEveryReferrerOrNone) {
    db.executeScript("INSERT INTO Tbl_FactuurKop (facBTWcode0, facBTWcode1) VALUES ('HOOG', 'laag');"
                     "INSERT INTO xTbl_FactuurKop (facBTWcode0, facBTWcode1) VALUES ('laag', 'hoog')");
    const QString codes = "SELECT facBTWcode0, facBTWcode1 FROM Tbl_FactuurKop UNION ALL "
                          "SELECT facBTWcode0, facBTWcode1 FROM xTbl_FactuurKop UNION ALL "
                          "SELECT Soort, fpBTWcode FROM Tbl_BTW, Tbl_FinProducten "
                          "WHERE Percentage = 21 AND Productcode = 'CONSULT'";
    goTo("BTW codes", "hoog");
    EXPECT_TRUE(isLocked("Txt_0"));
    unlock();
    fill({{"Txt_0", "21'er"}});

    failOn("UPDATE ON xTbl_FactuurKop");
    ui.expectMessage("forced failure");
    editor.click("CmdOk");
    EXPECT_THAT(rows(codes), ElementsAre("HOOG|laag", "laag|hoog", "hoog|hoog"));
    EXPECT_EQ(context.gstrDefaultBTWSoort, "hoog");

    stopFailing();
    editor.click("CmdOk");
    EXPECT_THAT(rows(codes), ElementsAre("21'er|laag", "laag|21'er", "21'er|21'er"));
    EXPECT_EQ(context.gstrDefaultBTWSoort, "21'er");
    EXPECT_TRUE(isLocked("Txt_0"));
}

TEST_F(MasterData, AnUnlockEndsWithItsRow) {
    goTo("BTW codes", "laag");
    unlock();
    editor.click("cmdCancel");
    EXPECT_TRUE(isLocked("Txt_0"));

    unlock();
    editor.click("CmdAdd");
    fill({{"Txt_0", "nul"}});
    editor.click("CmdOk");
    EXPECT_THAT(rows("SELECT fpBTWcode FROM Tbl_FinProducten WHERE Productcode = 'BOEK'"), ElementsAre("laag"));
}

TEST_F(MasterData, OnASmallDesktopTheFieldsScrollAndTheButtonsStayInView) {
    // 1366 x 768 at 150 %, less the menus and tool bars of the main window.
    editor.close();
    FrmMDI& main = desktop().window();
    main.resize(910, 512);
    QCoreApplication::processEvents();
    Window(&main).trigger("moStamgegevens");
    editor = ui.window("frmStamgegevensX");
    QCoreApplication::processEvents();

    auto* room = editor.widget()->findChild<QScrollArea*>("ScrollRoom");
    ASSERT_TRUE(room);
    ASSERT_TRUE(room->horizontalScrollBar()->isVisible()) << "the products need more than the room";
    for (const char* name : {"CmdDelete", "CmdAdd", "cmdCancel", "CmdOk", "cmdClose"}) {
        SCOPED_TRACE(name);
        const QWidget* shown = editor.find<QWidget>(name);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->visibleRegion().boundingRect(), shown->rect());
    }
}

TEST_F(MasterData, InALargeFontTheListOfScreensWidensForTheirNames) {
    editor.close();
    const FontSize large(14);
    ui.window("FrmMDI").trigger("moStamgegevens");
    editor = ui.window("frmStamgegevensX");
    auto* screens = editor.find<Grid>("DataList1");
    EXPECT_FALSE(screens->horizontalScrollBar()->isVisible());
    for (int position = 0; position < screens->rowCount(); ++position) {
        const QString name = screens->textAt(position, 0);
        EXPECT_GT(screens->columnWidth(0), screens->fontMetrics().horizontalAdvance(name)) << name.toStdString();
    }
}

TEST_F(MasterData, TheAccessKeyOfOkGoesBeforeThatOfTheMenu) {
    editor.type("Txt_1", "Sessie");
    editor.press(Qt::Key_O, Qt::AltModifier);
    EXPECT_THAT(rows("SELECT Omschrijving FROM Tbl_FinProducten WHERE Productcode = 'BEH'"), ElementsAre("Sessie"));
}

TEST_F(MasterData, ARowInUseIsNotDeleted) {
    db.executeScript(
        "INSERT INTO tbl_PraktijkAdres (AgendacodePt) VALUES ('Zuid');"
        "INSERT INTO Tbl_ProjectCourse (prStatus, prFiliaal) VALUES (2, 'zuid');"
        "INSERT INTO Tbl_ProjectCourseProd (pcpProject, pcpDetailID, pcpProductcode) VALUES (1, 1, 'BOEK');"
        "INSERT INTO Tmp_FinBoekingen (tfbDagboek, FiliaalBk, Rek1) VALUES (2, 'Zuid', 1810);"
        "INSERT INTO Tbl_FactuurKop (Factuurnummer, Statusnr) VALUES (1, 10), (2, 99);"
        "INSERT INTO Tbl_FactuurDetail (factuurnummerD, DetailID, Productcode) VALUES (1, 1, 'BEH'), (2, 1, 'BOEK');"
        "INSERT INTO xTbl_Project (Status) VALUES (8)");
    const std::array<QString, 3> refused[] = {
        {"Producten en diensten", "CONSULT", "probeer het nog eens\nOm dit item inactief te maken"},
        {"Producten en diensten", "BEH", "openstaande facturen\nOm dit item"},
        {"Behandelstatussen", "2", "behandelstatus niet verwijderen"},
        {"Dagboeken", "2", "gebruikt is bij boekingen"},
        {"Praktijkadressen", "Zuid",
         "cliëntkaarten wordt gebruikt\nU kunt dit filiaal niet verwijderen omdat deze is gekoppeld aan ingeboekte "
         "betalingen\n\nOm dit item"},
        {"Rekeningschema", "1810",
         "actieve periode\nU kunt deze rekening niet verwijderen omdat deze in gebruik is in de BTW"},
        {"Gebruikers", "Beheerder", "minstens één (courante) gebruiker"},
    };
    for (const auto& [screen, name, message] : refused) {
        goTo(screen, name);
        const QStringList before = editor.rows("MSHFlexGrid1");
        ui.expectMessage(message);
        editor.click("CmdDelete");
        EXPECT_EQ(editor.rows("MSHFlexGrid1"), before);
    }

    // Only open invoices protect a product, and archives protect nothing.
    for (const auto& [screen, name] : Typed{{"Producten en diensten", "BOEK"}, {"Behandelstatussen", "8"}}) {
        goTo(screen, name);
        ui.expectMessage("Wilt u " + name + " verwijderen?", Answer::No);
        editor.click("CmdDelete");
    }
    EXPECT_EQ(count("Tbl_FinProducten"), 4);
}

TEST_F(MasterData, TheDefaultMovesOnlyWhenTheRowIsSaved) {
    db.execute("INSERT INTO Tbl_BTW (Soort, Percentage, Courant) VALUES ('oud', 0, 0), ('fout', 6, 1)");
    for (const auto& [code, message] : Typed{{"oud", "niet op niet-courant zetten!"}, {"fout", "BTW Te betalen"}}) {
        goTo("BTW codes", code);
        ui.expectMessage(message);
        editor.click("CmdDefault");
    }
    EXPECT_THAT(rows("SELECT Soort FROM Tbl_BTW WHERE standaard"), ElementsAre("hoog"));
    EXPECT_EQ(context.gdblDefaultBTW, 21);

    for (const auto& [screen, name] : Typed{{"BTW codes", "laag"},
                                            {"Productgroepen", "Cursussen"},
                                            {"Behandelstatussen", "2"},
                                            {"Rekeningschema", "1850"}}) {
        goTo(screen, name);
        editor.click("CmdDefault");
    }
    EXPECT_EQ(context.gdblDefaultBTW, 9);
    EXPECT_EQ(context.gintDefaultStatus, 2);
    EXPECT_THAT(rows("SELECT RekeningNummer FROM Tbl_Rekeningschema WHERE standaard ORDER BY 1"),
                ElementsAre("400", "1850", "4000", "8000"));
    choose("Producten en diensten");
    editor.click("CmdAdd");
    EXPECT_EQ(editor.text("Txt_2") + " " + editor.text("Txt_3"), "laag Cursussen");
}

TEST_F(MasterData, SelectionButtonsFillTheirFieldAndASecondSalesJournalOnlyWarns) {
    for (const Row& button : context.gcnSources.select("SELECT sbSql FROM scrSelectButtons")) {
        EXPECT_FALSE(db.select(button[0].toString()).isEmpty());
    }
    choose("Dagboeken");
    editor.click("CmdAdd");
    fill({{"Num_0", "11"}, {"cmb_0", "V"}});
    ui.expectDialog("dFrmListing", [](Window list) {
        list.doubleClickRow("DataList1", list.rows("DataList1").indexOf("1300  Debiteuren"));
    });
    editor.click("CmdListing_0");
    ui.expectMessage("tweede in-of verkoopboek");
    editor.click("CmdOk");
    EXPECT_THAT(rows("SELECT * FROM Tbl_FinDagboek"), Contains("11||V|1300|1"));
}

TEST_F(MasterData, ANewUserGetsTheInitialPasswordAndChangesIt) {
    const QString initial = context.installation.initialPassword;
    choose("Gebruikers");
    fill({{"Chk_0", "0"}});
    ui.expectMessage("niet alle gebruikers op Niet Courant");
    editor.click("CmdOk");
    EXPECT_FALSE(editor.isEnabled("CmdOk"));

    editor.click("CmdAdd");
    fill({{"Txt_0", "Marjan"}});
    editor.click("CmdOk");
    ui.expectDialog("FrmChangePass", [&](Window dialog) {
        dialog.type("TxtPass_0", initial);
        dialog.type("TxtPass_1", "geheim");
        dialog.type("TxtPass_2", "geheim");
        dialog.click("OKButton");
    });
    editor.click("CmdChangePass");
    EXPECT_TRUE(mayLogIn(db, "Marjan", initial));
    editor.click("CmdOk");
    fill({{"Txt_0", "Marian"}});
    editor.click("CmdOk");
    editor.snapshot("Lkp_Users");
    EXPECT_TRUE(mayLogIn(db, "Marian", "geheim"));
}

}  // namespace bx::test
