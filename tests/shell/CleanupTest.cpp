#include "support/Practice.h"

namespace bx::test {

class Cleanup : public Practice {
protected:
    /// Opens the wizard and goes past its introduction.
    Window begin() {
        logIn().trigger("moCleanUp");
        const Window wizard = ui.window("FrmCleanup");
        wizard.snapshot("FrmCleanup-introduction");
        wizard.click("CmdSteps_0");
        return wizard;
    }
    void deleteListed(const Window& wizard, const QString& noun, Answer answer = Answer::Yes) {
        ui.expectMessage("Wilt u de " + noun + " in de lijst definitief verwijderen?", answer);
        wizard.click("CmdSteps_0");
    }
};

TEST_F(Cleanup, OffersOldAppointmentsThatAreDoneWithAndSparesWhatIsTakenOut) {
    db.executeScript("INSERT INTO Tbl_ConsultDetail (DatumConsult, TijdConsult, Client, HulpverleningIDL, Factureren, "
                     "Gefactureerd) VALUES ('2024-09-10', '09:00', 'gratis', 0, 0, 0), "
                     "('2024-01-05', '10:00', 'betaald', 0, 1, 1), ('2024-01-06', '10:00', 'open', 0, 1, 0), "
                     "('2024-01-07', '10:00', 'project', 4, 0, 0), ('2024-09-11', '11:00', 'recent', 0, 0, 0)");
    const Window wizard = begin();
    const auto offered = ElementsAre("05-01-2024|10:00|betaald|", "10-09-2024|09:00|gratis|");
    EXPECT_THAT(wizard.rows("MSHFlexGrid1"), offered);
    wizard.doubleClickRow("MSHFlexGrid1", 0);
    wizard.snapshot("FrmCleanup-appointments");
    deleteListed(wizard, "afspraken", Answer::No);
    EXPECT_THAT(wizard.rows("MSHFlexGrid1"), offered);

    wizard.setDate("DTPicker1", {2024, 9, 11});
    wizard.clickRow("MSHFlexGrid1", 1);
    wizard.press(Qt::Key_Backspace);
    failOn("DELETE ON Tbl_ConsultDetail", "old.Client = 'recent'");
    ui.expectMessage("afspraken in de lijst", Answer::Yes);
    ui.expectMessage("forced failure");
    wizard.click("CmdSteps_0");
    EXPECT_EQ(count("Tbl_ConsultDetail"), 5);

    stopFailing();
    deleteListed(wizard, "afspraken");
    EXPECT_THAT(rows("SELECT Client FROM Tbl_ConsultDetail ORDER BY 1"), ElementsAre("gratis", "open", "project"));

    // The empty list of cards is shown; the empty master tables are passed over.
    EXPECT_FALSE(wizard.isEnabled("CmdSteps_0"));
    wizard.click("CmdSteps_1");
    EXPECT_EQ(wizard.text("TxtSturing"), "14");
    wizard.click("CmdSteps_3");
    EXPECT_FALSE(wizard.isOpen());
}

TEST_F(Cleanup, OkTakesADateTypedOverAnEmptyListOfAppointments) {
    db.executeScript("INSERT INTO Tbl_ConsultDetail (DatumConsult, TijdConsult, Client, HulpverleningIDL, Factureren, "
                     "Gefactureerd) VALUES ('2025-01-10', '09:00', 'recent', 0, 0, 0)");
    const Window wizard = begin();
    EXPECT_FALSE(wizard.isEnabled("CmdSteps_0"));
    wizard.clickInto("DTPicker1");
    wizard.type("32-1-2025");
    EXPECT_TRUE(wizard.isEnabled("CmdSteps_0"));
    ui.expectMessage("'32-1-2025' is geen geldige datum");
    wizard.press(Qt::Key_Tab);
    EXPECT_FALSE(wizard.isEnabled("CmdSteps_0"));
    EXPECT_EQ(wizard.focused(), "DTPicker1");

    // Tab goes on to OK, which brings the list; and a click on OK takes the date first.
    wizard.type("31-1-2025");
    wizard.press(Qt::Key_Tab);
    EXPECT_EQ(wizard.focused(), "CmdSteps_0");
    EXPECT_THAT(wizard.rows("MSHFlexGrid1"), ElementsAre("10-01-2025|09:00|recent|"));
    wizard.clickInto("DTPicker1");
    wizard.type("9-1-2025");
    wizard.click("CmdSteps_0");
    EXPECT_THAT(wizard.rows("MSHFlexGrid1"), IsEmpty());
}

TEST_F(Cleanup, DeletesOnlyMarkedCardsThatNothingNamesWithTheirNumbersAndLinks) {
    for (const QString use : {"Tbl_FactuurKop.Relatie", "Tbl_FactuurKop.RelatieLev", "Tbl_ConsultDetail.RelatieNrC",
                              "Tbl_Project.ClientID", "Tbl_Project.ArtsNr", "Tbl_InkoopKop.IKRelatie"}) {
        db.insert(use.section('.', 0, 0), {{use.section('.', 1), addCard("In", "Gebruik", {{"Verwijderen", true}})}});
    }
    db.insert("Tbl_ProjectCourseRel",
              {{"pcrProject", 1}, {"pcrRelation", addCard("Op", "Cursus", {{"Verwijderen", true}})}});
    const RelationNr kept = addCard("Niet", "Gemarkeerd");
    const RelationNr gone = addCard("Piet", "Weg", {{"Verwijderen", true}});
    db.execute("INSERT INTO Tbl_AdressenTel VALUES (?, '030', 'Telefoon')", gone);
    db.execute("INSERT INTO Tbl_KoppelAdres VALUES (?1, ?2, 'Factuuradres', ''), (?2, ?1, 'Familie', '')", kept, gone);

    const Window wizard = begin();
    context.gintAdresnummer = gone;
    wizard.click("CmdSteps_1");
    EXPECT_THAT(wizard.rows("MSHFlexGrid1"), ElementsAre("9|Weg Piet "));
    deleteListed(wizard, "cliënten");
    EXPECT_EQ(count("Tbl_ADRES"), 8);
    EXPECT_EQ(count("Tbl_AdressenTel") + count("Tbl_KoppelAdres"), 0);
    EXPECT_EQ(context.gintAdresnummer, 0);
}

TEST_F(Cleanup, LeavesTheCreditorOfAnOpenPurchaseThatIsNotStoredYet) {
    const RelationNr chosen = addCard("Gamma", "Weg", {{"Verwijderen", true}});
    const RelationNr other = addCard("Delta", "Weg", {{"Verwijderen", true}});
    const Window main = logIn();
    main.press(Qt::Key_I, Qt::ControlModifier);
    const Window purchase = ui.window("FrmInkoop");
    ui.expectPick("ListView2", "Weg|Gamma");
    purchase.click("CmdShowListFactAdres");
    purchase.type("TxtFields_7", "H-1");

    main.trigger("moCleanUp");
    const Window wizard = ui.window("FrmCleanup");
    wizard.click("CmdSteps_0");
    wizard.click("CmdSteps_1");
    EXPECT_THAT(wizard.rows("MSHFlexGrid1"), ElementsAre(QString("%1|Weg Delta ").arg(other)));
    deleteListed(wizard, "cliënten");
    wizard.click("CmdSteps_3");
    EXPECT_FALSE(wizard.isOpen());

    purchase.click("Command1");
    EXPECT_THAT(rows("SELECT IKRelatie, IKReferentie, ACHTERNAAM FROM Tbl_InkoopKop JOIN Tbl_ADRES ON adresnummer = "
                     "IKRelatie"),
                ElementsAre(QString("%1|H-1|Weg").arg(chosen)));
    EXPECT_EQ(count("Tbl_ADRES WHERE adresnummer = " + QString::number(other)), 0);
}

TEST_F(Cleanup, OffersOfEachMasterTableOnlyWhatIsNotCurrentNotDefaultAndNotInUse) {
    db.executeScript(
        "UPDATE Tbl_FinProducten SET Courant = 0; UPDATE tbl_PraktijkAdres SET Courant = 0;"
        "UPDATE lkp_Aanspreek SET courant = 0 WHERE Aanspreekcode <> 1;"
        "UPDATE Lkp_Koppelsoort SET Courant = 0 WHERE LinkCode = 'doc';"
        "UPDATE Lkp_StatusBehandeling SET Courant = 0 WHERE Statusnummer <> 9;"
        "UPDATE Tbl_Rekeningschema SET Courant = 0 WHERE RekeningNummer IN (400, 700, 1000, 1800, 4100, 8200);"
        "UPDATE Tbl_BTW SET Courant = 0; UPDATE uTblDiagnose SET courant = 0;"
        "UPDATE Tbl_FinDagboek SET Courant = 0 WHERE fdType = 'F';"
        "INSERT INTO Tbl_Rekeningschema (RekeningNummer) VALUES (9999); INSERT INTO Lkp_Users (Gebruiker) VALUES "
        "('O''Oud');"
        "INSERT INTO tbl_PraktijkAdres (AgendacodePt) VALUES ('Noord'), ('Zuid'); INSERT INTO uTblDiagnose VALUES "
        "('RUG', '', 0);"
        "INSERT INTO Tbl_ADRES (adresnummer, AanspreekcodeRel, Filiaal) VALUES (1, 2, 'NOORD');"
        "INSERT INTO Tbl_KoppelAdres VALUES (1, 1, 'Huisarts', '');"
        "INSERT INTO Tbl_ConsultDetail (ConsultCode) VALUES ('CURSUS'), (NULL);"
        "INSERT INTO Tbl_ProjectCourse (prStatus, prProjectType) VALUES (2, 'ALG');"
        "INSERT INTO Tmp_FinBoekingen (tfbDagboek, Rek1, BTW1Code) VALUES (2, 4100, 'laag');"
        "INSERT INTO xTbl_FinGrootboek (gbRekeningnummer) VALUES (700)");
    const Window wizard = begin();
    wizard.click("CmdSteps_1");
    wizard.click("CmdSteps_1");
    const std::pair<QString, QString> steps[] = {
        {"producten", "BEH BOEK"},      {"gebruikers", "O'Oud"},
        {"praktijkadressen", "Zuid"},   {"aanspreekcodes", "3"},
        {"koppelcodes", "Verwijzer"},   {"behandelings statussen", "8"},
        {"grootboekrekeningen", "700"}, {"BTW codes", "geen"},
        {"diagnose codes", "RUG"},      {"dagboeken", "1"},
    };
    for (const auto& [noun, keys] : steps) {
        EXPECT_EQ(wizard.rows("MSHFlexGrid1").replaceInStrings(QRegularExpression("\\|.*"), "").join(' '), keys);
        if (noun == "dagboeken") {
            wizard.click("CmdSteps_2");
            // Deleting emptied every step between.
            EXPECT_EQ(wizard.text("TxtSturing"), "3");
            wizard.click("CmdSteps_1");
        }
        deleteListed(wizard, noun);
    }
    EXPECT_EQ(count("Tbl_FinDagboek"), 3);
    EXPECT_FALSE(wizard.isVisible("CmdSteps_0"));
}

}  // namespace bx::test
