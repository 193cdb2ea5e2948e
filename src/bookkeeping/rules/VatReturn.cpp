#include "bookkeeping/rules/VatReturn.h"

#include "bookkeeping/rules/Closings.h"
#include "bookkeeping/rules/Staging.h"
#include "core/rules/MasterTables.h"
#include "platform/Locale.h"
#include "reports/rules/ReportDb.h"

namespace bx {
namespace {

/// The ledger lines of a period on the VAT accounts of the chart. An account that several codes name belongs to the
/// first of them, payable before receivable, so that no line counts twice.
const QString VatLines = "Tbl_Rekeningschema CROSS JOIN Tbl_BTW ON Soort = coalesce("
                         "  (SELECT min(Soort) FROM Tbl_BTW WHERE btwGrootboekTeBet = RekeningNummer),"
                         "  (SELECT min(Soort) FROM Tbl_BTW WHERE btwGrootboekTeVorderen = RekeningNummer)) "
                         "CROSS JOIN Tbl_FinGrootboek ON gbRekeningnummer = RekeningNummer "
                         "WHERE RekeningNummer <> 0 AND gbBoekingsdatum BETWEEN ? AND ? ";

RowSet overviewRows(Database& db, VatPeriod period) {
    RowSet rows = db.select("SELECT Percentage AS CalcPerc, Soort AS CalcCode, gbRekeningnummer, gbBoekingsdatum, "
                            "gbBedrag, gbDC, OmschrijvingPost, gbBedrag * gbDC AS gbNetAmount, "
                            "coalesce(round(gbBedrag * 100.0 / nullif(Percentage, 0), 4), 0) AS calcGrondslag FROM " +
                                VatLines + "ORDER BY gbRekeningnummer, gbBoekingsdatum, Tbl_FinGrootboek.rowid",
                            period.first, period.last);
    for (const Row& zeroRate :
         db.select("SELECT 0, fadBTWcode, 0, Datum, 0, -1, 'BTW nul tarief', 0, line.Tarief * Aantal "
                   "FROM Tbl_FactuurKop JOIN Tbl_FactuurDetail AS line ON factuurnummerD = Factuurnummer "
                   "JOIN Tbl_FinProducten USING (Productcode) JOIN Tbl_FinProductGroep ON fpgCode = fpProductgroep "
                   "JOIN Tbl_Rekeningschema ON RekeningNummer = fpgOmzetRekening "
                   "WHERE BTW = 0 AND Datum BETWEEN ? AND ? AND Balans_VW = 'RR' "
                   "ORDER BY Datum, Factuurnummer, DetailID",
                   period.first, period.last)) {
        rows.append(zeroRate);
    }
    return rows;
}

RowSet accountsOfKind(Database& db, const QString& kind) {
    return db.select("SELECT RekeningNummer, RekeningNummer || ' - ' || coalesce(OmschrijvingPost, '') AS Post "
                     "FROM Tbl_Rekeningschema WHERE Courant AND RekeningNummer > 0 AND Balans_VW = ? "
                     "ORDER BY RekeningNummer",
                     kind);
}

/// False when the period has no VAT lines.
bool stageTransfer(Context& context, const VatBooking& booking) {
    Database& db = context.gcnMain;
    const RowSet accounts = db.select("SELECT gbRekeningnummer, sum(gbBedrag * gbDC) FROM " + VatLines +
                                          "GROUP BY gbRekeningnummer ORDER BY gbRekeningnummer",
                                      booking.period.first, booking.period.last);
    if (accounts.isEmpty()) return false;

    const auto stage = [&](AccountNr account, Decimal amount, DCteken sign, const QString& remark) {
        StageLine(db, {.journal = booking.journal,
                       .date = booking.period.last,
                       .account = account,
                       .amount = amount.abs(),
                       .sign = sign,
                       .remark = remark + " " + formatDate(booking.period.last),
                       .document = "btwboeking",
                       .branch = context.gstrDefaultPraktijk});
    };
    const QString transfer = "BTW overboeking nav aangifte";
    Decimal total;
    for (const Row& account : accounts) {
        const Decimal saldo = account[1].toDecimal();
        stage(account[0].toInt(), saldo, opposite(sideOf(saldo)), transfer);
        total += saldo;
    }
    stage(booking.interimAccount, total, sideOf(total), transfer);
    if (const Decimal difference = booking.difference; !difference.isZero()) {
        stage(booking.interimAccount, difference, sideOf(difference), transfer + ", verschilboeking");
        stage(booking.resultAccount, difference, opposite(sideOf(difference)), transfer + ", verschilboeking");
    }
    return true;
}

}  // namespace

PreviousVatReturn previousVatReturn(Context& context) {
    const QDate filed =
        context.gcnMain
            .scalar("SELECT max(DateClosure) FROM ScrGeneral WHERE FixedDate = ?", AfsluitSoort::VatPeriodEnd)
            .toDate();
    if (filed.isValid()) return {filed, true};
    const QDate firstOpenDay = context.gdatClosingDate.addDays(1);
    return {firstOpenDay.addDays(-firstOpenDay.day()), false};
}

Decimal vatSaldo(Database& db, VatPeriod period) {
    return db.scalar("SELECT round_away(sum(-gbBedrag * gbDC), 2) FROM " + VatLines, period.first, period.last)
        .toDecimal();
}

VatOverview PrepareVatOverview(Context& context, VatPeriod period) {
    const auto inFull = [](QDate day) { return formatDate(day, "dd MMMM yyyy"); };
    CopyToReportDb(context, "RptTbl_BTW", overviewRows(context.gcnMain, period),
                   {.selection = {.Selection1 = inFull(period.first) + " t/m " + inFull(period.last)}});

    Database report = context.openReportDb();
    return {report.select("SELECT *, CASE WHEN saldo >= 0 THEN saldo END AS Debet, "
                          "CASE WHEN saldo < 0 THEN -saldo END AS Credit FROM ("
                          "  SELECT gbDC, gbRekeningnummer, OmschrijvingPost, CalcCode, CalcPerc, "
                          "  sum(calcGrondslag) AS Grondslag, sum(gbNetAmount) AS saldo FROM RptTbl_BTW "
                          "  GROUP BY gbRekeningnummer, CalcCode, CalcPerc, OmschrijvingPost, gbDC) "
                          "ORDER BY gbDC, gbRekeningnummer, CalcCode"),
            vatSaldo(context.gcnMain, period)};
}

RowSet vatInterimAccounts(Database& db) {
    return accountsOfKind(db, "B");
}

RowSet vatResultAccounts(Database& db) {
    return accountsOfKind(db, "RR");
}

RowSet vatJournals(Database& db) {
    return db.select(
        "SELECT fdDagboekNr AS RekeningNummer, fdDagboekNr || ' - ' || coalesce(fdDagboekNaam, '') AS Post "
        "FROM Tbl_FinDagboek WHERE fdType = 'M' ORDER BY fdDagboekNr");
}

VatOutcome BookVatReturn(Context& context, const VatBooking& booking) {
    Database& db = context.gcnMain;
    const QDate end = booking.period.last;
    Transaction transaction(db);
    const VatOutcome outcome{.posted = stageTransfer(context, booking),
                             .locked = booking.lockPeriod && end != context.gdatClosingDate};
    if (outcome.posted) PostBookings(db, context.today(), PaidInvoices::LeaveAlone);
    recordClosing(db, {end, AfsluitSoort::VatPeriodEnd});
    if (outcome.locked) recordClosing(db, {end, AfsluitSoort::PeriodLocked});
    transaction.commit();
    context.gdatClosingDate = readClosingDate(db);
    return outcome;
}

}  // namespace bx
