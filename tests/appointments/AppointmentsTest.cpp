#include "appointments/rules/CollectiveInvoice.h"
#include "appointments/windows/FrmAgenda.h"
#include "support/Invoicing.h"

#include <QCalendarWidget>

namespace bx::test {
namespace {

constexpr char List[] = "MSHFlexGrid1";
constexpr char Start[] = "TxtFields_12";
constexpr char Duration[] = "TxtFields_0";
constexpr char End[] = "TxtFields_13";
constexpr char Quantity[] = "TxtFields_10";
constexpr char Subject[] = "TxtFields_3";

class Appointments : public Practice {
protected:
    /// An hour's consultation of Aalders, to be invoiced; `fields` add to that or replace it.
    AppointmentNr add(QDate date, QTime start, const Fields& fields = {}) {
        const AppointmentNr number = db.insert("Tbl_ConsultDetail", {{"DatumConsult", date},
                                                                     {"TijdConsult", start},
                                                                     {"Eindtijd", start.addSecs(3600)},
                                                                     {"AantalEenh", 60},
                                                                     {"Duur", true},
                                                                     {"Client", "Anna Aalders"},
                                                                     {"Praktijk", "Praktijk"},
                                                                     {"ConsultCode", "CONSULT"},
                                                                     {"AantalPer", 1},
                                                                     {"per", "uur"},
                                                                     {"Factureren", true}});
        db.update("Tbl_ConsultDetail", fields, {{"ConsultID", number}});
        db.execute("UPDATE Tbl_ConsultDetail SET RelatieNrC = ? WHERE RelatieNrC IS NULL", aalders);
        return number;
    }
    void addForZwart(QDate date, QTime start, const QString& branch = "Praktijk") {
        add(date, start, {{"RelatieNrC", zwart}, {"Client", "Piet Zwart"}, {"Praktijk", branch}});
    }
    Window openPanel() {
        logIn().trigger("moView_6");
        return ui.window("FrmAfspraakKop");
    }
    void onCard(std::function<void(Window)> work) {
        const Window panel = openPanel();
        ui.expectDialog("frmAfspraak", std::move(work));
        panel.click("CmdSelect");
    }
    void expectInvoiceCard() {
        ui.expectDialog("FrmFactuurvoorstel", [](Window card) { Form::of(card.widget())->reject(); });
    }
    QStringList stored(const QString& columns) {
        return rows("SELECT " + columns + " FROM Tbl_ConsultDetail WHERE RelatieNrC = 1 ORDER BY ConsultID");
    }

    const RelationNr aalders =
        addCard("Anna", "Aalders",
                {{"VOORNAAMrel", "Jan"}, {"VOEGrel", "de"}, {"ACHTERNAAMrel", "Wit"}, {"KoppelReleatie", 1}});
    const RelationNr zwart = addCard("Piet", "Zwart");
};

TEST(AppointmentTime, TheDigitsMakeTheTime) {
    for (const auto& [typed, time] : std::vector<std::pair<QString, QString>>{
             {"9", "09:00"}, {"2:3", "23:00"}, {"930", "9:30"}, {"09,30", "09:30"}, {"123456", "12:34"}, {"x", ":"}}) {
        EXPECT_EQ(timeFromDigits(typed), time);
    }
}

TEST_F(Appointments, OnlyOtherRelationsOverlapAndTouchingEndsDoNot) {
    addForZwart(Today, {9, 0}, "Elders");
    add(Today, {9, 0});
    const auto overlaps = [&](QTime start, QTime end) {
        return overlapsOf(db, {.relation = aalders, .date = Today, .start = start, .end = end});
    };
    EXPECT_THAT(overlaps({9, 30}, {10, 30}), ElementsAre("09:00 - 10:00: Piet Zwart. Filiaal: Elders"));
    EXPECT_EQ(overlaps({8, 0}, {11, 0}).size(), 1);
    EXPECT_EQ(overlaps({8, 0}, {9, 1}).size(), 1);
    EXPECT_THAT(overlaps({10, 0}, {11, 0}), IsEmpty());
    EXPECT_THAT(overlaps({8, 0}, {9, 0}), IsEmpty());
}

TEST_F(Appointments, ANewOneIsPlannedWarnedForOverlapAndCopied) {
    db.insert("tbl_PraktijkAdres", {{"AgendacodePt", "Zuid"}, {"Courant", true}});
    const ProjectNr project = db.insert("Tbl_Project", {{"ClientID", aalders}, {"Status", 1}, {"StartDatum", Today}});
    addForZwart(Today.addDays(7), {9, 15}, "Zuid");
    addForZwart(Today.addDays(7), {10, 45});
    const Window panel = openPanel();
    ui.expectDialog("frmAfspraak", [&](Window card) {
        EXPECT_EQ(card.text("lblStatus"), "Afspraak toevoegen");
        ui.expectPick("ListView1", "CONSULT");
        card.click("CmdShowListview");
        EXPECT_EQ(card.text(Quantity), "0,83333333");
        card.click("CmdWisselNaam");
        card.snapshot("frmAfspraak-new");
        ui.expectMessage("afpsraak:\n\n10:45 - 11:45: Piet Zwart. Filiaal: Praktijk\n\nWilt u het", Answer::Yes);
        card.click("cmdClose");
        EXPECT_THAT(stored("ConsultID"), IsEmpty());
        ui.expectMessage("valt samen", Answer::No);
        ui.expectMessage("Alle gegevens zijn gekopieerd");
        card.click("CmdCopy");
        card.click("cmdClose");
    });
    ui.expectDialog("FrmAgenda", [&](Window planner) {
        EXPECT_THAT(planner.rows(List), ElementsAre("10:45|11:45|Piet Zwart||"));
        planner.pick("Combo1", "Zuid");
        planner.clickRow(List, 0);
        planner.type("TxtStarttijd_2", "50");
        EXPECT_EQ(planner.text("LblEindtijd"), "11:05");
        ui.expectMessage("wilt u de lokatie ook veranderen", Answer::No);
        planner.click("CmdOk");
    });
    panel.click("CmdNew");
    EXPECT_THAT(stored("DatumConsult, TijdConsult, Eindtijd, Client, Praktijk, Lokatie, AantalPer"),
                ElementsAre("2025-03-17|10:15|11:05|Anna Aalders en Jan de Wit|Zuid|Praktijk|0.83333333",
                            "2025-03-24|10:15|11:05|Anna Aalders en Jan de Wit|Zuid|Praktijk|0.83333333"));
    EXPECT_EQ(readAppointment(db, 4).project, project);
    EXPECT_THAT(panel.rows(List), ElementsAre("17-03-2025|10:15|11:05||CONSULT", "24-03-2025|10:15|11:05||CONSULT"));
    panel.snapshot("FrmAfspraakKop-filled");
}

TEST_F(Appointments, TimesFollowEachOtherAndOnlyATimedQuantityFollowsThem) {
    add(Today, {14, 0});
    onCard([&](Window card) {
        card.type(Start, "9\n");
        EXPECT_EQ(card.text(End), "10:00");
        ui.expectMessage("tijdsduur bij het product", Answer::Yes);
        card.type(End, "1015\n");
        EXPECT_EQ(card.text(Duration), "75");
        card.click("CmdAddTime_1");
        EXPECT_EQ(card.text(Quantity), "1,5");
        card.click("Option1_1");
        card.type(Duration, "120");
        card.find<QPushButton>("cmdClose")->click();  // as its shortcut does, with the focus still in the box
    });
    EXPECT_THAT(stored("TijdConsult, Eindtijd, AantalEenh, Duur, AantalPer"), ElementsAre("09:00|11:00|120|0|1"));
}

TEST_F(Appointments, EnterWalksThroughTheFieldsWithoutPressingAButton) {
    add(Today, {14, 0}, {{"Duur", false}});
    onCard([&](Window card) {
        card.type("\n930\n50\n\n\n\nIntake");
        card.click("cmdClose");
    });
    EXPECT_THAT(stored("TijdConsult, Eindtijd, Doelstelling"), ElementsAre("09:30|10:20|Intake"));
}

TEST_F(Appointments, TypingAfterAClickOrARefusalReplacesWhatAFieldHolds) {
    add(Today, {14, 30},
        {{"Eindtijd", QTime(15, 15)}, {"AantalEenh", 45}, {"Duur", false}, {"Doelstelling", "Intake"}});
    onCard([&](Window card) {
        // Each click leaves the box before it, which works out the times.
        const auto clickAndType = [&](const char* box, const QString& keys) {
            card.clickInto(box);
            card.type(keys);
        };
        clickAndType(Start, "10:15");
        clickAndType(Duration, "30");
        EXPECT_EQ(card.text(End), "11:00");
        clickAndType(End, "2575");
        ui.expectMessage("foute datum");
        card.clickInto(Subject);
        EXPECT_EQ(card.focused(), End);
        card.type("1100");
        clickAndType(Subject, "Controle");
        EXPECT_EQ(card.text(Duration), "45");
        card.click("cmdClose");
    });
    EXPECT_THAT(stored("TijdConsult, Eindtijd, AantalEenh, Doelstelling"), ElementsAre("10:15|11:00|45|Controle"));
}

TEST_F(Appointments, ABadTimeIsRefusedOnceAndNeverBlocksCancelling) {
    add(Today, {14, 0});
    onCard([&](Window card) {
        card.type(End, "2575");
        ui.expectMessage("foute datum");
        card.focus(Start);
        ui.expectMessage("foute datum");
        card.find<QPushButton>("cmdClose")->click();
        settle();
        EXPECT_EQ(card.focused(), End);
        EXPECT_EQ(card.text(End), "2575");
        card.click("cmdCancel");
    });
    EXPECT_THAT(stored("Eindtijd"), ElementsAre("15:00"));
}

TEST_F(Appointments, PagingStoresWithoutOverlapCheckAndADuplicateStaysOnTheCard) {
    add(Today, {9, 0}, {{"Gefactureerd", true}});
    add(Today, {14, 0});
    addForZwart(Today, {11, 0});
    onCard([&](Window card) {
        EXPECT_EQ(card.text("LblGefactureerd"), "Factuurvoorstel is gemaakt");
        ui.expectMessage("gekopieerd");
        card.click("CmdCopy");
        card.click("CmdMoveRecord_1");
        EXPECT_EQ(card.text("lblStatus"), "Afspraak: 2 van 3");
        card.type(Start, "9");
        ui.expectMessage("Deze client heeft al een afspraak");
        card.click("CmdMoveRecord_0");
        card.type(Start, "11");
        card.click("CmdMoveRecord_0");
        card.type(Subject, "Intake");
        ui.expectMessage("eventuele wijzigingen", Answer::Yes);
        card.close();
    });
    EXPECT_THAT(stored("DatumConsult, TijdConsult, Gefactureerd, Doelstelling"),
                ElementsAre("2025-03-10|09:00|1|Intake", "2025-03-10|11:00|0|", "2025-03-17|09:00|0|"));
}

TEST_F(Appointments, OptionsActWhenChangedByMouseOrKeyAndAClosedProjectIsKept) {
    const ProjectNr closed = db.insert("Tbl_Project", {{"ClientID", aalders}, {"Status", 9}});
    add(Today, {9, 0}, {{"HulpverleningIDL", closed}, {"Resultaat", "Goed"}});
    onCard([&](Window card) {
        card.click("OptProject_0");
        ui.expectMessage("definitief verwijderd", Answer::No);
        card.click("OptProject_1");
        EXPECT_TRUE(card.isChecked("OptProject_0"));
        card.focus("optInvoice_0");
        card.press(Qt::Key_Right);
        EXPECT_FALSE(card.isVisible("PicFactuurgegegevens"));
        card.click("CmdMoveRecord_3");
        EXPECT_THAT(stored("HulpverleningIDL, Resultaat, Factureren"), ElementsAre("1|Goed|0"));
        ui.expectMessage("definitief verwijderd", Answer::Yes);
        card.click("OptProject_1");
        card.click("cmdClose");
    });
    EXPECT_THAT(stored("HulpverleningIDL, Resultaat"), ElementsAre("0|"));
}

TEST_F(Appointments, ThePanelFiltersSortsDeletesAndFollowsTheCard) {
    add({2024, 12, 28}, {9, 0});
    add({2025, 1, 5}, {9, 0}, {{"Gefactureerd", true}});
    add(Today, {8, 0}, {{"Factureren", false}});
    const Window panel = openPanel();
    EXPECT_THAT(panel.rows(List), ElementsAre("28-12-2024|09:00|10:00||CONSULT", "10-03-2025|08:00|09:00||CONSULT"));
    panel.click("Option2_1");
    EXPECT_EQ(context.ReadIni("Defaults", "OverzichtAfspraakToonAlles", ""), "True");
    panel.clickHeading(List, 0);
    panel.clickRow(List, 0);
    ui.expectMessage("afspraak van 10-03-2025 om 08:00 definitief verwijderen?", Answer::Yes);
    panel.press(Qt::Key_Delete);
    EXPECT_THAT(panel.rows(List), ElementsAre("28-12-2024|09:00|10:00||CONSULT", "05-01-2025|09:00|10:00||CONSULT"));
    panel.press(Qt::Key_PageDown);
    panel.click("CmdSelect");
    EXPECT_TRUE(ui.window("FrmMDI").text("LblMessage").startsWith("Er zijn geen afspraken om te openen"));
}

TEST_F(Appointments, ThePlannerPlansASeriesOfCourseDays) {
    FrmAgenda planner(
        nullptr, db, FrmAgenda::Mode::CourseSeries,
        {.date = Today, .start = {23, 45}, .minutes = 2000, .branch = "Buurthuis", .lastDate = {2025, 6, 10}});
    ui.expectDialog("FrmAgenda", [&](Window window) {
        EXPECT_EQ(window.text("TxtStarttijd_2"), "1440");
        window.focus("TxtStarttijd_1");
        window.press(Qt::Key_Up);
        EXPECT_EQ(window.text("LblEindtijd"), "23:00");
        window.type("TxtStarttijd_1", "75");
        EXPECT_EQ(window.text("TxtStarttijd_1"), "00");
        window.type("TxtStarttijd_1", "-5\n");
        window.type("90");
        window.find<QCalendarWidget>("MonthView1")->setSelectedDate({2025, 3, 12});
        window.click("ChkDay_5");
        window.type("TxtLocation", "'t Zaaltje");
        window.snapshot("FrmAgenda-series");
        window.click("CmdOk");
    });
    const FrmAgenda::Plan plan = planner.ask().value();
    EXPECT_EQ(formatTime(plan.start) + "-" + formatTime(plan.end()), "23:05-00:35");
    EXPECT_EQ(plan.weekdays, QSet<int>({3, 5}));
    EXPECT_EQ(plan.lastDate, QDate(2025, 6, 10));
    EXPECT_EQ(plan.branch, "Buurthuis");
    EXPECT_EQ(plan.location, "'t Zaaltje");
}

TEST_F(Appointments, APlannerBoxIsTypedOverAfterEveryClick) {
    FrmAgenda planner(nullptr, db, FrmAgenda::Mode::CourseSeries,
                      {.date = Today, .start = {9, 0}, .minutes = 60, .branch = "Praktijk", .lastDate = Today});
    ui.expectDialog("FrmAgenda", [&](Window window) {
        for (const auto& [box, keys] : std::vector<std::pair<QString, QString>>{
                 {"TxtStarttijd_0", "10"}, {"TxtStarttijd_1", "30"}, {"TxtStarttijd_2", "45"}}) {
            window.clickInto(box);
            window.type(keys);
        }
        EXPECT_EQ(window.text("LblEindtijd"), "11:15");
        // Once more into the box that has the focus.
        window.clickInto("TxtStarttijd_2", 0.3);
        window.type("50");
        EXPECT_EQ(window.text("LblEindtijd"), "11:20");
        window.click("CmdOk");
    });
    const FrmAgenda::Plan plan = planner.ask().value();
    EXPECT_EQ(formatTime(plan.start) + "-" + formatTime(plan.end()), "10:30-11:20");
}

TEST_F(Appointments, OneIsMarkedOnlyWhenItsProposalWasStored) {
    add(Today, {9, 0}, {{"AantalPer", hoursOf(45)}});
    const Window panel = openPanel();
    failOn("INSERT ON Tbl_FactuurKop");
    ui.expectMessage("afspraak van 10-03-2025 om 09:00?", Answer::Yes);
    ui.expectMessage("forced failure");
    panel.click("Cmd_Factuur");
    EXPECT_THAT(stored("Gefactureerd"), ElementsAre("0"));

    stopFailing();
    ui.expectMessage("U wilt een factuurvoorstel maken", Answer::Yes);
    expectInvoiceCard();
    panel.click("Cmd_Factuur");
    EXPECT_THAT(stored("Gefactureerd"), ElementsAre("1"));
    EXPECT_THAT(rows("SELECT Statusnr, TotaalBedrag FROM Tbl_FactuurKop"), ElementsAre("10|72.6"));
    ui.expectMessage("al factuurvoorstel gegenereerd", Answer::No);
    panel.click("Cmd_Factuur");
}

TEST_F(Appointments, TheTickedOnesBecomeACollectiveInvoiceThatARunBooks) {
    db.execute("UPDATE Tbl_FinProducten SET Tarief = 90 WHERE Productcode = 'CONSULT'");
    add({2024, 12, 2}, {11, 0},
        {{"ConsultCode", "consult"}, {"AantalPer", hoursOf(50)}, {"OmschrijvingCode", "'s Avonds"}});
    add({2025, 2, 9}, {9, 0}, {{"Factureren", false}});  // too old to be offered
    add({2025, 2, 10}, {10, 0}, {{"Factureren", false}});
    add(Today, {9, 0}, {{"ConsultCode", "WEG"}, {"AantalPer", {}}});
    add({2025, 4, 1}, {8, 0});
    const Window panel = openPanel();
    ui.expectDialog("dFrmListview", [&](Window list) {
        list.clickHeading("ListView1", 1);  // latest first
        list.snapshot("dFrmListview-appointments");
        ui.expectMessage("standaardcode CONSULT gebruikt");
        expectInvoiceCard();
        list.click("OKButton");
    });
    panel.click("CmdCollectiveInvoice");
    EXPECT_THAT(
        rows("SELECT Omschrijving, Periode, TotaalBedrag FROM Tbl_FactuurKop"),
        ElementsAre("Factuur naar aanleiding van afspraken met cliënt Anna Aalders|december-24 - maart-25|90.75"));
    EXPECT_THAT(rows("SELECT DetailID, Consultant, Aantal, Tarief, fadBTWcode FROM Tbl_FactuurDetail ORDER BY 1"),
                ElementsAre("2|SELECTEER EEN PRODUCT|1|0|geen", "4|'s Avonds|0.83333333|90|hoog"));
    EXPECT_THAT(stored("Gefactureerd"), ElementsAre("1", "0", "0", "1", "0"));
    EXPECT_EQ(panel.rows(List).size(), 2);

    ui.window("FrmMDI").press(Qt::Key_F4);
    const Window runs = ui.window("FrmGenereren");
    runs.click("CmdGenereer");
    ui.expectMessage("Nu doorgaan", Answer::Yes);
    ui.expectInput("eerste factuurnummer", "1");
    ui.expectMessage("Wilt u factuurnummer", Answer::Yes);
    const PdfPrint pdf(ui);
    runs.click("CmdPrint");
    EXPECT_THAT(rows("SELECT gbRekeningnummer, gbBedrag * gbDC FROM Tbl_FinGrootboek WHERE gbBedrag <> 0 ORDER BY 1"),
                ElementsAre("1300|90.75", "1800|-15.75", "8000|-75"));
}

TEST_F(Appointments, ACollectiveInvoiceThatCannotBeMadeLeavesNothingBehind) {
    db.insert("Tbl_BTW", {{"Soort", "midden"}, {"Percentage", 15}, {"Courant", true}});
    db.execute("UPDATE Tbl_FinProducten SET fpBTWcode = 'midden' WHERE Productcode = 'CURSUS'");
    add(Today, {9, 0});
    add(Today, {10, 0}, {{"ConsultCode", "BOEK"}});
    add(Today, {11, 0}, {{"ConsultCode", "CURSUS"}});
    const Window panel = openPanel();
    const auto refusedWith = [&](const QString& message) {
        ui.expectDialog("dFrmListview", [](Window list) { list.click("OKButton"); });
        ui.expectMessage(message);
        panel.click("CmdCollectiveInvoice");
        EXPECT_EQ(count("Tbl_FactuurKop") + count("Tbl_FactuurDetail"), 0);
        EXPECT_THAT(stored("Gefactureerd"), ElementsAre("0", "0", "0"));
    };
    refusedWith("meer dan 2 btw codes");
    db.execute("UPDATE Tbl_FinProducten SET Courant = 0 WHERE Standaard");
    refusedWith("geen standaardproduct");
}

}  // namespace
}  // namespace bx::test
