#include "reports/rules/Exports.h"
#include "reports/windows/Export.h"
#include "support/Practice.h"

namespace bx::test {
namespace {

class Exports : public Practice {
protected:
    /// The lines after the header.
    static QStringList body(const Csv& csv, int headerLines = 1) {
        return decodeText(csv.bytes()).chopped(2).split(CrLf).mid(headerLines);
    }

    void addBooks(const QString& archive, const QString& date) {
        db.executeScript(
            QString("INSERT INTO %1Tbl_FinDagBoeking (fdnNummer, fdnDagboek, fdnBoekstuknr, fdnOpmerking, "
                    "fdnFactuurnummer) "
                    "VALUES (1, 2, 'B1', 'a;b', 7);"
                    "INSERT INTO %1Tbl_FinGrootboek VALUES ('%2', 4000, 250.5, 1, 3, 1), ('%2', 1100, 250.5, -1, 3, 1)")
                .arg(archive, date));
    }
};

TEST_F(Exports, AddressesHaveTheirOwnNameRulesAndNeverShiftColumns) {
    const Fields horst{{"VOEG", "ter"},          {"Aanspreekcode", 1},
                       {"VOORNAAMrel", "Greet"}, {"ACHTERNAAMrel", "Wolters"},
                       {"InitiaalRel", "G."},    {"AanspreekcodeRel", 2}};
    db.execute("INSERT INTO Lkp_Koppel VALUES (4, 'Anders', 'met')");
    for (const int link : {0, 1, 3, 4})
        db.update("Tbl_ADRES", {{"KoppelReleatie", link}}, {{"adresnummer", addCard("Pieter", "Horst", horst)}});
    addCard("", "Bakker; Visser", {{"ADRES", "Straße 1\r\nachter"}});
    addCard("Oud", "Adres", {{"opnemen", false}});
    db.execute("INSERT INTO Tbl_AdressenTel VALUES (1, 'p@x.example', ''), (1, '030-1', ''), (1, 'a@x.example', '')");

    const QString place = ";Dorpsstraat 1;1234 AB;Zeist;;";
    EXPECT_THAT(body(addressExport(context)),
                ElementsAre("Dhr. P. ter Horst;;Geachte heer Ter Horst;Pieter ter Horst;;Beste Pieter" + place +
                                "1;1;2;p@x.example;a@x.example",
                            "Dhr. P. ter Horst en Mevr. G. Wolters;;Geachte heer Ter Horst en mevrouw Wolters;Pieter "
                            "ter Horst en Greet Wolters;;Beste Pieter en Greet" +
                                place + "2;1;2",
                            "Dhr. P. ter Horst;t.a.v. Mevr. G. Wolters;Geachte heer Ter Horst t.a.v. mevrouw "
                            "Wolters;Pieter ter Horst;t.a.v. Greet Wolters;Beste Pieter t.a.v. Greet" +
                                place + "3;1;2",
                            ";;Geachte heer Ter Horst met mevrouw Wolters;;;Beste Pieter met Greet" + place + "4;1;2",
                            "Bakker: Visser:;;Geachte heer, mevrouw;Bakker: Visser:;;Geachte heer, mevrouw;Straße 1  "
                            "achter;1234 AB;Zeist;;5;0;0"));
}

TEST_F(Exports, AYearComesFromTheLiveLedgerOrElseTheArchive) {
    addBooks("", "2025-03-01");
    addBooks("x", "2024-12-31");
    db.execute("UPDATE xTbl_FinDagBoeking SET fdnDagboek = 77");
    EXPECT_THAT(ledgerYears(db).texts("gbJaar"), ElementsAre("2024", "2025"));
    EXPECT_THAT(body(columnBalanceExport(db, 2025)),
                ElementsAre("1100;Bank;B;0;250,5;0;0;0;250,5", "4000;Algemene kosten;RR;250,5;0;250,5;0;0;0",
                            "9999;Resultaat (negatief);;;;;250,5", "9999;Verlaging eigen vermogen;;;;;;250,5"));
    EXPECT_THAT(body(journalExport(db, 2025)),
                ElementsAre("01-03-2025;Algemene kosten;4000;a:b:;7;250,5;0;250,5;2;Bank",
                            "01-03-2025;Aan: Bank;1100;a:b:;7;0;250,5;-250,5;2;Bank"));
    EXPECT_THAT(body(ledgerCardExport(db, 2024)),
                ElementsAre("1100;Bank;31-12-2024;;B1;a:b:;7;0;250,5;-250,5",
                            "4000;Algemene kosten;31-12-2024;;B1;a:b:;7;250,5;0;250,5"));
    EXPECT_THAT(body(columnBalanceExport(db, 2023)), IsEmpty());

    db.execute("UPDATE Tbl_FinGrootboek SET gbDC = -gbDC");
    EXPECT_THAT(body(columnBalanceExport(db, 2025), 3),
                ElementsAre("9999;Resultaat (positief);;;;250,5", "9999;Verhoging eigen vermogen;;;;;;;250,5"));
}

TEST_F(Exports, CoursesListThePeopleOfTheirDay) {
    addCard("Els", "Aarts");
    addCard("Wim", "Zand");
    db.executeScript("INSERT INTO Tbl_AdressenTel VALUES (2, '030-1', 'Telefoon');"
                     "INSERT INTO Tbl_ProjectCourse (prID, prDescription, prStatus, prFiliaal) VALUES (12, 'Yoga', 1, "
                     "'Praktijk'), (13, 'Oud', 9, '');"
                     "INSERT INTO Tbl_ProjectCourseRel (pcrProject, pcrRelation, pcrRelationType, pcrEndDate) VALUES "
                     "(12, 1, 0, '2025-03-10'), (12, 2, 1, NULL);"
                     "INSERT INTO Tbl_ProjectCourseDates VALUES (1, 12, '2025-03-10', '09:00', '10:30', 'Zaal'), (1, "
                     "13, '2025-03-17', '19:00', '20:00', NULL), "
                     "(2, 12, '2025-03-18', '09:00', '10:30', 'Zaal')");
    EXPECT_THAT(body(courseListExport(db, Today), 3),
                ElementsAre("12;Yoga;;;;Praktijk", "12;Docent:;Zand, Wim ;;;2", "12;; ..... 030-1  (Telefoon)"));
    EXPECT_THAT(body(coursePlanningExport(db, proposedPlanningPeriod(Today.addDays(-1))), 4),
                ElementsAre("10-03-2025   09:00 - 10:30;maandag;Zaal", ";12;Yoga;;;", ";;Docent:;Zand, Wim ;;;2",
                            ";;; ..... 030-1  (Telefoon)", ";;;Aarts, Els ;;10-03-2025;1",
                            "17-03-2025   19:00 - 20:00;maandag;"));
    EXPECT_EQ(proposedPlanningPeriod(Today).first, Today);
    EXPECT_EQ(proposedPlanningPeriod(Today.addDays(1)).first, Today.addDays(7));
}

TEST_F(Exports, TheMenuAsksForYearAndFileAndRemembersTheFolder) {
    addBooks("", "2025-03-01");
    MakePath(file("uit"));
    const Window main = logIn();
    ui.expectDialog("dFrmListing", [](const Window& years) { years.doubleClickRow("DataList1", 0); });
    ui.expectFile(file("uit/balans"));
    ui.expectMessage("Bestand is geëxporteerd naar: \n" + file("uit/balans.csv"));
    main.trigger("moExport_1");
    EXPECT_TRUE(
        readFile(file("uit/balans.csv")).startsWith("Rekening;Omschrijving;Soort (Balans/Resultatenrekening);"));
    EXPECT_EQ(context.ReadIni("Defaults", "DataDirectory", ""), file("uit/"));

    ui.expectDialog("dFrmDialog", [](const Window& period) { period.close(); });
    main.trigger("moExport_5");
}

TEST_F(Exports, AQueryExportSaysWhetherItWroteAndNeverOverwritesADatabase) {
    const RowSet names = db.select("SELECT 1 AS Nr, 'é;x' AS Naam");
    for (const QString& refused : {QString(), db.path()}) {
        ui.expectFile(refused);
        if (!refused.isEmpty()) ui.expectMessage("geopend, er kan dan niet naar dit bestand worden geëxporteerd");
        EXPECT_FALSE(SubExportQuery(context, nullptr, "lijst.csv", names, "Lijst"));
    }
    ui.expectFile(file("lijst.csv"));
    EXPECT_TRUE(SubExportQuery(context, nullptr, "lijst.csv", names, "Lijst"));
    EXPECT_EQ(readFile(file("lijst.csv")), "Nr;Naam;\r\n1;\xE9:x:;\r\n");
}

}  // namespace
}  // namespace bx::test
