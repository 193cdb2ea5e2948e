#include "courses/windows/FrmProject.h"
#include "relations/rules/Links.h"
#include "support/Practice.h"

#include <QClipboard>

namespace bx::test {
namespace {

constexpr char Plan[] = "TxtFields_3";

class ProjectCard : public Practice {
protected:
    void open(std::optional<ProjectNr> project, std::function<void(Window)> work) {
        logIn();
        ui.expectDialog("FrmProject", std::move(work));
        FrmProject(desktop(), project).exec();
    }
    ProjectNr addProject(const Fields& fields = {}) {
        const ProjectNr project = saveProject(db, newProject(context, client));
        db.update("Tbl_Project", fields, {{"HulpverleningID", project}});
        return project;
    }
    void linkDoctor() { ASSERT_TRUE(addLink(db, {client, doctor, "Huisarts"})); }
    void useCareWords() { context.WriteIni("Projecten", "ScrName", "Behandel", AppFile::Screens); }
    QStringList projects(const QString& columns) {
        return rows("SELECT " + columns + " FROM Tbl_Project ORDER BY HulpverleningID");
    }

    const RelationNr client = addCard("Anna", "Aalders", {{"GebDag", "3"}, {"GebMnd", "04"}, {"GebJr", "1980"}});
    const RelationNr doctor = addCard("Piet", "Dam", {{"VOEG", "van"}, {"Aanspreekcode", 1}});
};

TEST_F(ProjectCard, ANewCardIsStoredAtOnceAndGetsItsTextsAndAppointments) {
    useCareWords();
    linkDoctor();
    context.WriteIni("Defaults", "OpenSchedule", "0");
    ui.expectMessage("Wilt u een nieuwe Behandelkaart aanmaken?", Answer::Yes);
    open(std::nullopt, [&](Window card) {
        EXPECT_THAT(projects("Patient, geboortedatum, StartDatum, Einddatum, Status, ArtsNr"),
                    ElementsAre("Anna Aalders|3-04-1980|2025-03-10||1|2"));
        ui.expectDialog("FraAddParent", [](Window list) {
            list.click("OptFormeel_1");
            list.clickRow("DataList1", 0);
        });
        card.click("CmdAddParent");
        card.type(Plan, "Rust");
        ui.expectDialog("frmAfspraak", [](Window appointment) {
            appointment.type("TxtFields_3", "Intake");
            appointment.click("cmdClose");
        });
        card.click("CmdAddAfspraak");
        EXPECT_THAT(card.rows("MSHFlexGrid1"), ElementsAre("17-03-2025|Intake|||"));
        card.pick("DataCombo1", "Afgerond");
        EXPECT_FALSE(card.isEnabled("CmdAddAfspraak"));
        card.snapshot("FrmProject-care");
        card.click("CmdOk");
    });
    EXPECT_THAT(projects("Einddatum, Status, Verzorger, Behandelplan"), ElementsAre("2025-03-10|9|Piet van Dam|Rust"));
}

TEST_F(ProjectCard, TextsComeFromTheLargeWindowAndTheClientFromTheAddressCard) {
    useCareWords();
    open(addProject({{"Patient", "A. Oud"}, {"geboortedatum", ""}, {"Behandelplan", "Rust"}}), [&](Window card) {
        ui.expectDialog("FrmText", [](Window large) {
            EXPECT_EQ(large.caption(), "Behandelplan");
            EXPECT_EQ(large.text("TxtEdit"), "Rust");
            large.type("TxtEdit", "Beweging");
            large.click("OKButton");
        });
        card.click("CmdEditText_1");
        ui.expectMessage("weer gelijk gemaakt met de adreskaart");
        card.click("CmdUpdateClient");
        card.click("CmdOk");
    });
    EXPECT_THAT(projects("Patient, geboortedatum, Behandelplan"), ElementsAre("Anna Aalders|3-04-1980|Beweging"));
}

TEST_F(ProjectCard, EditsAreNeverLostUnasked) {
    addProject({{"Status", 9}, {"Einddatum", QDate(2025, 1, 31)}, {"Diagnosecode", "OUD"}});
    const ProjectNr second = addProject({{"Einddatum", Today}});
    open(second, [&](Window card) {
        EXPECT_FALSE(card.isVisible("TxtFields_6"));
        EXPECT_TRUE(card.text("LblMededeling").startsWith("Let op, geen hoofdaannemer!"));
        card.snapshot("FrmProject-project");
        card.click("cmdPrevious");
        card.type(Plan, "Bewaard");
        ui.expectMessage("eventuele wijzigingen", Answer::Cancel);
        card.click("cmdNext");
        EXPECT_EQ(card.text("lblStatus"), "Kaart: 1 van totaal 2");
        ui.expectMessage("eventuele wijzigingen", Answer::Yes);
        card.click("cmdNext");
        card.type(Plan, "Weg");
        card.clickInto("DTPicker1_0");
        card.type("31-02-");
        card.click("cmdCancel");
        EXPECT_EQ(card.text(Plan), "");
        EXPECT_EQ(card.text("DTPicker1_0"), "10-03-2025");
        card.type(Plan, "Ook weg");
        ui.expectMessage("eventuele wijzigingen", Answer::No);
        ui.expectMessage("nieuwe Projectkaart", Answer::No);
        card.click("CmdAdd");
    });
    EXPECT_THAT(projects("Einddatum, Diagnosecode, Behandelplan"), ElementsAre("2025-01-31|OUD|Bewaard", "||"));
}

TEST_F(ProjectCard, AStatusTypedThatIsNoneIsNotStoredForTheCardWouldBeInNoListThen) {
    const ProjectNr project = addProject();
    open(project, [&](Window card) {
        card.focus("DataCombo1");
        card.type("Qqq");
        EXPECT_EQ(card.text("DataCombo1"), "");
        ui.expectMessage("U dient een status te kiezen");
        card.click("CmdOk");
        EXPECT_EQ(card.focused(), "DataCombo1");
        // Closing asks to store, which is refused in the same way, and the card stays.
        ui.expectMessage("eventuele wijzigingen", Answer::Yes);
        ui.expectMessage("U dient een status te kiezen");
        card.close();
        EXPECT_TRUE(card.isOpen());
        card.type("Afgero");
        card.click("CmdOk");
    });
    EXPECT_THAT(projects("Status"), ElementsAre("9"));
}

TEST_F(ProjectCard, TheLetterGoesToALinkedDoctorOnly) {
    useCareWords();
    linkDoctor();
    const ProjectNr first = addProject({{"ArtsNr", doctor}, {"Diagnosecode", "ALG"}, {"Resultaat", "Beter"}});
    addProject({{"ArtsNr", 99}});
    addProject();
    open(first, [&](Window card) {
        const auto copied = [&](const QString& message) {
            QGuiApplication::clipboard()->clear();
            ui.expectMessage(message);
            card.click("CmdCopy");
            return withLf(QGuiApplication::clipboard()->text());
        };
        card.type(Plan, "Rust");
        EXPECT_EQ(copied("De informatie van de Behandelkaart is gekopieerd"),
                  "Dhr. P. Van Dam\nDorpsstraat 1\n1234 AB Zeist\n\nHuisarts\n\nGeachte heer Van Dam,\n\n"
                  "Hierbij stuur ik u een overzicht van de status van de volgende cliënt.\n\n"
                  "Cliënt: Anna Aalders\nGeboortedatum: 3-04-1980\n\n"
                  "Verwijzingdatum: 10-03-2025\nStartdatum: 10-03-2025\nEinddatum: \n\nStatus: Lopend\n\n\n"
                  "Diagnose: Algemeen\n\nOmschrijving:\n\n\nBehandelplan:\nRust\n\nResultaat:\nBeter\n\n");
        ui.expectDialog("frmAdreslabel", [](Window labels) {
            EXPECT_EQ(labels.text("Txt_1"), "Piet van Dam\nDorpsstraat 1\n1234 AB Zeist\n\nHuisarts");
            labels.click("OKButton");
        });
        card.click("CmdArts_0");
        card.click("cmdCancel");
        card.click("cmdNext");
        EXPECT_EQ(copied("Deze arts heeft geen koppeling"), "");
        card.click("cmdNext");
        EXPECT_TRUE(copied("gekopieerd").startsWith("\n\nGeachte heer, mevrouw\n\nHierbij"));
        card.click("CmdOk");
    });
}

}  // namespace
}  // namespace bx::test
