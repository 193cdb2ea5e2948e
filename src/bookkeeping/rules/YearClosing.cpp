#include "bookkeeping/rules/YearClosing.h"

#include "bookkeeping/rules/Closings.h"
#include "bookkeeping/rules/Staging.h"
#include "core/rules/MasterTables.h"
#include "platform/Text.h"

#include <algorithm>

namespace bx {
namespace {

constexpr AccountNr TransitAccount = 9999;

void addTransitAccount(Database& db) {
    db.execute("INSERT OR IGNORE INTO Tbl_Rekeningschema (RekeningNummer, OmschrijvingPost, Balans_VW) "
               "VALUES (?, 'Overboeken resultaat', 'B')",
               TransitAccount);
}

void archiveInvoices(Database& db, QDate through) {
    const QString closed = "FROM Tbl_FactuurKop WHERE Datum <= ? AND Statusnr = ?";
    const Values values{through, InvoiceStatus::Closed};
    executeStep(db, "Verplaats Factuurkop", "INSERT INTO xTbl_FactuurKop SELECT * " + closed, values);
    executeStep(db, "Verplaats Factuur details",
                "INSERT INTO xTbl_FactuurDetail SELECT * FROM Tbl_FactuurDetail "
                "WHERE factuurnummerD IN (SELECT Factuurnummer " +
                    closed + ")",
                values);
    // The lines go with their headers.
    executeStep(db, "verwijder Factuurgegevens", "DELETE " + closed, values);
}

void archiveBooks(Database& db, QDate through) {
    const QString entries = "FROM Tbl_FinDagBoeking WHERE fdnBoekdatum <= ?";
    executeStep(db, "Verplaats dagboekgegevens", "INSERT INTO xTbl_FinDagBoeking SELECT * " + entries, {through});
    executeStep(db, "verwijder dagboekgegevens", "DELETE " + entries, {through});
    const QString lines = "FROM Tbl_FinGrootboek WHERE gbBoekingsdatum <= ?";
    executeStep(db, "Verplaats grootboekgegevens", "INSERT INTO xTbl_FinGrootboek SELECT * " + lines, {through});
    executeStep(db, "verwijder grootboekgegevens", "DELETE " + lines, {through});
}

struct ClosingPlan {
    std::vector<SingleLine> lines;
    AccountSaldi accounts;  ///< as the next year starts
};

ClosingPlan planClosing(Database& db, const YearClosing& closing) {
    const BookYear year = closing.year;
    const AccountNr equity = closing.equity;
    std::vector<SingleLine> lines;
    const auto addOpening = [&](AccountNr account, Decimal saldo) {
        lines.push_back({closing.journal, year.nextStart(), BoekPeriode::Opening, account, saldo.abs(), sideOf(saldo),
                         OpeningBalanceRemark});
    };
    const auto addTransfer = [&](AccountNr account, Decimal amount, DCteken sign, const char* remark) {
        lines.push_back({closing.journal, year.end(), BoekPeriode::YearEnd, account, amount.abs(), sign, remark});
    };

    YearFigures figures = yearFigures(db, year);
    const Decimal loss = -figures.profit;
    bool equityOpened = false;
    for (AccountSaldo& account : figures.accounts) {
        Decimal& saldo = *account.saldo;
        if (account.kind() == RekeningSoort::Result) {
            addTransfer(account.account, saldo, opposite(sideOf(saldo)), "Resultaat overboeken");
            account.saldo.reset();
        } else if (account.kind() == RekeningSoort::Balance) {
            if (account.account == equity) {
                saldo += loss;
                equityOpened = true;
            }
            addOpening(account.account, saldo);
        }
    }
    addTransfer(TransitAccount, loss, sideOf(loss), "Resultaat overboeking");
    addTransfer(TransitAccount, loss, opposite(sideOf(loss)), "Resultaat overboeking");
    addTransfer(equity, loss, sideOf(loss), "Resultaat overboeking");
    if (!equityOpened) {
        addOpening(equity, loss);
        const Value name =
            db.scalar("SELECT OmschrijvingPost FROM Tbl_Rekeningschema WHERE RekeningNummer = ?", equity);
        figures.accounts.push_back({equity, name.toString(), "B", loss});
        std::ranges::stable_sort(figures.accounts, {}, &AccountSaldo::account);
    }
    return {lines, figures.accounts};
}

void closeInOneGo(Database& db, const YearClosing& closing, QDate today) {
    const BookYear year = closing.year;
    Transaction transaction(db);
    try {
        addTransitAccount(db);
        for (const SingleLine& line : planClosing(db, closing).lines) StageLine(db, line);
        PostBookings(db, today, PaidInvoices::LeaveAlone);
    } catch (const Error& error) {
        throw StepError("Uitvoeren journaalposten", error);
    }
    archiveInvoices(db, year.end());
    archiveBooks(db, year.end());
    // The end of a VAT period stays, or its quarter would be proposed again.
    executeStep(db, "Datum vastzetten", "DELETE FROM ScrGeneral WHERE DateClosure = ? AND FixedDate <> ?",
                {year.end(), AfsluitSoort::VatPeriodEnd});
    executeStep(db, "Datum vastzetten", "INSERT INTO ScrGeneral (DateClosure, FixedDate) VALUES (?, ?)",
                {year.end(), AfsluitSoort::YearClosed});
    transaction.commit();
}

}  // namespace

BookYear oldestLedgerYear(Database& db) {
    const QDate first = db.scalar("SELECT min(gbBoekingsdatum) FROM Tbl_FinGrootboek").toDate();
    if (!first.isValid()) throw Error("Het grootboek is leeg, er is geen jaar om af te sluiten");
    return {first.year()};
}

bool hasOpenInvoices(Database& db, BookYear year) {
    return db.exists("SELECT 1 FROM Tbl_FactuurKop JOIN Tbl_Factuurstatus USING (Statusnr) "
                     "WHERE Statusnr < ? AND Datum <= ?",
                     InvoiceStatus::Closed, year.end());
}

RekeningSoort AccountSaldo::kind() const {
    if (sameText(kindCode, u"B")) return RekeningSoort::Balance;
    return sameText(kindCode, u"RR") ? RekeningSoort::Result : RekeningSoort::Other;
}

YearFigures yearFigures(Database& db, BookYear year) {
    YearFigures figures;
    for (const Row& row :
         db.select("SELECT RekeningNummer, OmschrijvingPost, Balans_VW, Bedrag FROM ("
                   "  SELECT gbRekeningnummer, sum(gbBedrag * gbDC) AS Bedrag FROM Tbl_FinGrootboek "
                   "  WHERE gbBoekingsdatum BETWEEN ? AND ? GROUP BY gbRekeningnummer) "
                   "LEFT JOIN Tbl_Rekeningschema ON RekeningNummer = gbRekeningnummer ORDER BY gbRekeningnummer",
                   year.start(), year.end())) {
        const Decimal saldo = row["Bedrag"].toDecimal();
        figures.imbalance += saldo;
        if (row["RekeningNummer"].isNull()) {
            figures.unknownAccounts = true;
            continue;
        }
        const AccountSaldo account{row[0].toInt(), row[1].toString(), row[2].toString(), saldo};
        if (account.kind() == RekeningSoort::Result) figures.profit -= saldo;
        if (account.kind() == RekeningSoort::Other && !saldo.isZero()) figures.unknownAccounts = true;
        figures.accounts.push_back(account);
    }
    return figures;
}

RowSet equityAccounts(Database& db) {
    return db.select("SELECT RekeningNummer, RekeningNummer || ' - ' || coalesce(OmschrijvingPost, '') AS Post "
                     "FROM Tbl_Rekeningschema WHERE Courant AND RekeningNummer BETWEEN 1 AND 999 ORDER BY 1");
}

AccountSaldi openingBalances(Database& db, const YearClosing& closing) {
    return planClosing(db, closing).accounts;
}

ArchiveClash findArchiveClash(Database& db) {
    if (db.exists("SELECT 1 FROM Tbl_FinDagBoeking JOIN xTbl_FinDagBoeking USING (fdnNummer)")) {
        return ArchiveClash::Entries;
    }
    if (db.exists("SELECT 1 FROM Tbl_FactuurKop JOIN xTbl_FactuurKop USING (Factuurnummer)")) {
        return ArchiveClash::Invoices;
    }
    return ArchiveClash::None;
}

void CloseYear(Context& context, const YearClosing& closing) {
    Database& db = context.gcnMain;
    try {
        closeInOneGo(db, closing, context.today());
    } catch (const Error& error) {
        const auto* step = dynamic_cast<const StepError*>(&error);
        // The transaction rolls back on its way out; only when even that failed may the books have changed.
        throw StepError(step ? step->step() : QString(), error,
                        db.inTransaction() ? StepError::Books::MayHaveChanged : StepError::Books::AsTheyWere);
    }
    context.gdatClosingDate = readClosingDate(db);
}

}  // namespace bx
