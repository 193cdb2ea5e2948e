#include "support/Practice.h"

namespace bx::test {

using DatabaseTest = Practice;

TEST_F(DatabaseTest, GivesBackWhatWasBound) {
    const QString awkward = "O'Neil; DROP TABLE x -- 100% \"ë\" 😀\r\n0";
    const int key = db.insert("Tbl_ConsultDetail", {{"Client", awkward},
                                                    {"Doelstelling", "000"},
                                                    {"Lokatie", QString()},
                                                    {"DatumConsult", Today},
                                                    {"TijdConsult", QTime(9, 5)},
                                                    {"Eindtijd", QTime()},
                                                    {"AantalPer", 0.83333333_dec},
                                                    {"Duur", true}});
    const Row row = db.selectFirst("SELECT * FROM Tbl_ConsultDetail WHERE ConsultID = ?", key).value();
    EXPECT_EQ(row["client"], awkward);
    EXPECT_EQ(row["Doelstelling"], "000");
    EXPECT_EQ(row["Lokatie"], "");
    EXPECT_TRUE(row["Eindtijd"].isNull());
    EXPECT_EQ(displayText(row["DatumConsult"]), "10-03-2025");
    EXPECT_EQ(row["TijdConsult"].toString(), "09:05");
    EXPECT_EQ(row["AantalPer"].toDecimal(), 0.83333333_dec);
    EXPECT_EQ(displayText(row["Duur"]), "Ja");

    EXPECT_THROW(db.insert("Tbl_ADRES; --", {{"VOEG", ""}}), Error);
    EXPECT_THROW(db.update("Tbl_ADRES", {{"VOEG = 1, LS", 1}}, {{"adresnummer", 1}}), Error);
    EXPECT_THROW(db.execute("SELECT 1; DELETE FROM Lkp_Users"), Error);
}

TEST_F(DatabaseTest, SumsAndRoundsExactly) {
    EXPECT_TRUE(db.scalar("SELECT sum(x) = 0 FROM (SELECT 0.1 x UNION SELECT 0.2 UNION SELECT -0.3)").toBool());
    EXPECT_THAT(rows("SELECT round(10.5 * 21 / 100, 2), round_away(10.5 * 21 / 100, 2), round_away(1.005, 2)"),
                ElementsAre("2.2|2.21|1.01"));
    EXPECT_EQ(db.scalar("SELECT sum(gbBedrag) FROM Tbl_FinGrootboek"), 0);
}

TEST_F(DatabaseTest, SortsNamesRegardlessOfCaseAndAccents) {
    for (const char* name : {"Zand", "eva", "Émile", "Ek", "de Boer"}) addCard("", name);
    EXPECT_THAT(rows("SELECT ACHTERNAAM FROM Tbl_ADRES ORDER BY ACHTERNAAM COLLATE NAMES"),
                ElementsAre("de Boer", "Ek", "Émile", "eva", "Zand"));
}

TEST_F(DatabaseTest, TransactionsNestAndRollBackUnlessCommitted) {
    {
        Transaction outer(db);
        addCard("", "Blijft");
        {
            Transaction inner(db);
            addCard("", "Vervalt");
        }
        outer.commit();
    }
    {
        Transaction outer(db);
        Transaction inner(db);
        addCard("", "Vervalt ook");
        inner.commit();
    }
    EXPECT_THAT(rows("SELECT ACHTERNAAM FROM Tbl_ADRES"), ElementsAre("Blijft"));
}

TEST_F(DatabaseTest, IsUnreadableWithoutItsPasswordAndNeverCreatedByOpening) {
    addCard("", "Vertrouwelijk");
    EXPECT_FALSE(readFile(db.path()).contains("Vertrouwelijk"));
    EXPECT_THROW(Database(db.path(), ""), DatabaseError);
    EXPECT_THROW(Database(context.gcnSources.path(), "anders"), DatabaseError);
    EXPECT_THROW(Database(file("weg.mdb"), "geheim"), DatabaseError);
    EXPECT_FALSE(QFile::exists(file("weg.mdb")));
}

TEST_F(DatabaseTest, ArchivesHaveTheColumnsOfTheirLiveTables) {
    const QStringList archives = rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'xTbl%'");
    EXPECT_EQ(archives.size(), 6);
    for (const QString& archive : archives) {
        EXPECT_EQ(rows("PRAGMA table_info(" + archive + ")"), rows("PRAGMA table_info(" + archive.sliced(1) + ")"));
    }
}

}  // namespace bx::test
