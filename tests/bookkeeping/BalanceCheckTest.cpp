#include "support/Books.h"
#include "support/Reports.h"

namespace bx::test {
namespace {

class BalanceCheck : public Books {
protected:
    QString log() { return QString::fromUtf8(readFile(logFile)); }

    const QString logFile = file("balans.txt");
};

TEST_F(BalanceCheck, ASoundLedgerNeedsNoLog) {
    book(Bank, Today, {{1100, 0.3_dec}, {8000, -0.1_dec}, {8100, -0.2_dec}});
    ui.expectMessage("geen fouten geconstateerd");
    main.trigger("moCeckBalance");
}

TEST_F(BalanceCheck, RoundingDifferencesAreBookedOnOneLineOfTheFaultyBooking) {
    book(Bank, Today, {{1100, 100.02_dec}, {8000, -60}, {8000, -40}});
    book(Bank, Today, {{1000, 100}, {8000, -100}});
    db.execute("UPDATE Tbl_FinGrootboek SET gbBedrag = 100.005 WHERE gbRekeningnummer = 1000");
    book(Memorial, Today, {{4000, 10}});
    book(Bank, Today, {{1100, 5}, {8300, -5}});
    book(Memorial, Today, {{400, -10.01_dec}});
    writeFile(logFile, "vorige keer");

    ui.expectMessage("er zijn 2 boekings regel(s) uit balans in een van de dagboeken");
    ui.expectFile({});
    ui.expectMessage("U moet het logfile bewaren!");
    ui.expectFile(logFile);
    ui.expectMessage("er zijn ook 1 boekings regel(s) uit balans in een van de memoriaalboeken");
    ui.expectMessage("weer in balans");
    main.trigger("moCeckBalance");

    EXPECT_EQ(ledger(), "1100:100.02 8000:-60 8000:-40.02 1000:100 8000:-100 4000:10 1100:5 8300:-5 400:-10");
    EXPECT_TRUE(log().startsWith("\r\nDagboek: Bank. Issue met de volgende journaalpost. Is 0,02 uit balans\r\n\r\n"));
    EXPECT_TRUE(holds(
        log(), {"1  1100             100,02\r\n1  aan 8000                       60\r\n", "op de rekening 8000 geboekt",
                "op 1000 (heeft meer dan 2 decimalen)", "Dagboek: Memoriaal", "Update is succesvol verlopen"}));
    EXPECT_FALSE(log().contains("8300"));
}

TEST_F(BalanceCheck, LargerFaultsAreOnlyReported) {
    book(Bank, Today, {{1100, 100.03_dec}, {8765, -100}});
    ui.expectMessage("er zijn 1 boekings regel(s) uit balans");
    ui.expectFile(logFile);
    ui.expectMessage("nog steeds uit balans over de jaren heen");
    ui.expectMessage("er zijn ook 1 boekings regel(s) met een onbekend rekeningnummer");
    ui.expectMessage("(Shft F5)\n\nDe update is voor één of meer journaalposten niet goed verlopen");
    main.trigger("moCeckBalance");

    EXPECT_EQ(ledger(), "1100:100.03 8765:-100");
    EXPECT_TRUE(holds(log(), {"meer dan alleen een afronding", "Jaar: 2025 Verschil: 0,03",
                              "Dagboek: 2 - Bank. Referentienummer:  1. Datum : 10-03-2025. Rekening: 8765"}));
}

TEST_F(BalanceCheck, AMemorialBookingOverTwoDatesIsExplained) {
    book(Memorial, Today, {{4000, 10}});
    book(Memorial, Today.addDays(1), {{400, -10}});
    ui.expectMessage("er zijn 2 boekings regel(s) uit balans in een van de memoriaalboeken");
    ui.expectFile(logFile);
    ui.expectMessage("niet goed verlopen");
    ui.expectMessage("geen blokkerende fout");
    main.trigger("moCeckBalance");
}

TEST_F(BalanceCheck, AYearOutOfBalanceIsNeverCalledOk) {
    book(Bank, Today, {{1100, 10}, {8000, -10}});
    db.execute("UPDATE Tbl_FinGrootboek SET gbBoekingsdatum = '2026-01-02' WHERE gbDC = 1");
    ui.expectMessage("verschillen in 2 boekings jaren");
    ui.expectFile(logFile);
    ui.expectMessage("niet goed verlopen");
    main.trigger("moCeckBalance");
}

}  // namespace
}  // namespace bx::test
