#include "purchases/rules/Purchase.h"

#include "platform/Limits.h"
#include "platform/Locale.h"
#include "purchases/rules/PurchaseChoices.h"

namespace bx {
namespace {

PurchaseHeader newHeader(Context& context) {
    const RowSet statuses = purchaseStatuses(context.gcnMain);
    return {.status = statuses.isEmpty() ? PurchaseStatus::None : statuses[0]["StatusNr"].toCode<PurchaseStatus>(),
            .date = context.today(),
            .period = monthName(context.today().month()),
            .branch = context.gstrDefaultPraktijk};
}

Row storedHeader(Database& db, PurchaseNr number) {
    const auto row = db.selectFirst("SELECT * FROM Tbl_InkoopKop WHERE IKvolgnummer = ?", number);
    if (!row) throw Error(QString("Inkoop %1 bestaat niet").arg(number));
    return *row;
}

PurchaseHeader headerOf(const Row& row) {
    return {.status = row["IKStatusnr"].toCode<PurchaseStatus>(),
            .creditor = {row["IKRelatie"].toInt(), row["IKNaam"].toString(), row["IKAdres"].toString(),
                         row["IKPC_Woonplaats"].toString()},
            .reference = row["IKReferentie"].toString(),
            .date = row["IKDatum"].toDate(),
            .period = row["IKPeriode"].toString(),
            .branch = row["IKFiliaal"].toString()};
}

LineTotals totalsOf(const Row& row) {
    return {.total = row["IKTotaalBedrag"].toDecimal(),
            .pairs = {{{row["IKfacBTWcode0"].toString(), row["IKfacBTWbedrag0"].toDecimal()},
                       {row["IKfacBTWcode1"].toString(), row["IKfacBTWbedrag1"].toDecimal()}}}};
}

Fields fieldsOf(const LineTotals& totals) {
    return {{"IKTotaalBedrag", totals.total},
            {"IKfacBTWcode0", totals.pairs[0].code},
            {"IKfacBTWbedrag0", totals.pairs[0].amount},
            {"IKfacBTWcode1", totals.pairs[1].code},
            {"IKfacBTWbedrag1", totals.pairs[1].amount}};
}

std::vector<PurchaseLine> storedLines(Database& db, PurchaseNr number) {
    std::vector<PurchaseLine> lines;
    for (const Row& row :
         db.select("SELECT * FROM Tbl_InkoopDetail WHERE IDInkoopVolgNr = ? ORDER BY IDDetailID", number)) {
        lines.push_back({.IDDetailID = row["IDDetailID"].toInt(),
                         .product = row["IDProductcode"].toString(),
                         .description = row["IDProduct"].toString(),
                         .quantity = row["IDAantal"].toDecimal(),
                         .price = row["IDkostprijs"].toDecimal(),
                         .unit = row["IDper"].toString(),
                         .vatPercentage = row["IDBTW"].toDecimal(),
                         .vatCode = row["IDBTWcode"].toString(),
                         .account = row["IDRekening"].toInt(),
                         .project = row["IDProject"].toInt()});
    }
    return lines;
}

/// Without a taxed line the VAT codes stay what they were.
LineTotals totalsOf(const std::vector<PurchaseLine>& lines, const LineTotals& before) {
    std::vector<LineAmounts> amounts;
    std::ranges::transform(lines, std::back_inserter(amounts), &PurchaseLine::amounts);
    LineTotals totals = lineTotals(amounts);
    if (std::ranges::none_of(amounts, &LineAmounts::taxed))
        totals.pairs = {{{before.pairs[0].code}, {before.pairs[1].code}}};
    return totals;
}

Fields operator+(Fields fields, const Fields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

}  // namespace

bool locksPurchase(PurchaseStatus status) {
    using enum PurchaseStatus;
    return status != None && status != Received && status != Approved;
}

Purchase::Purchase(Context& context, PurchaseNr number) : db_(context.gcnMain), number_(number) {
    if (number == 0) {
        header_ = newHeader(context);
        return;
    }
    const Row row = storedHeader(db_, number);
    header_ = headerOf(row);
    totals_ = totalsOf(row);
    lines_ = storedLines(db_, number);
}

void Purchase::save(const PurchaseHeader& header) {
    const Fields fields{{"IKStatusnr", header.status},
                        {"IKRelatie", header.creditor.relation},
                        {"IKNaam", header.creditor.name},
                        {"IKAdres", header.creditor.address},
                        {"IKPC_Woonplaats", header.creditor.postcodeAndPlace},
                        {"IKReferentie", header.reference},
                        {"IKDatum", header.date},
                        {"IKPeriode", header.period},
                        {"IKFiliaal", header.branch},
                        {"IKfacBetaaldBedrag", 0}};
    if (number_ == 0) {
        number_ = db_.insert("Tbl_InkoopKop", fields + fieldsOf(totals_));
    } else {
        // The totals are written with the lines.
        db_.update("Tbl_InkoopKop", fields, {{"IKvolgnummer", number_}});
    }
    header_ = header;
}

int Purchase::storeLine(const PurchaseLine& line) {
    checkedAmount(line.amounts().net + line.amounts().vat);
    const Fields fields{{"IDProductcode", line.product},
                        {"IDProduct", line.description},
                        {"IDAantal", line.quantity},
                        {"IDkostprijs", line.price},
                        {"IDper", line.unit},
                        {"IDBTW", line.vatPercentage},
                        {"IDBTWcode", line.vatCode},
                        {"IDRekening", line.account},
                        {"IDProject", line.project}};
    Transaction transaction(db_);
    int detailId = line.IDDetailID;
    if (detailId == 0) {
        detailId =
            db_.scalar("SELECT max(IDDetailID) FROM Tbl_InkoopDetail WHERE IDInkoopVolgNr = ?", number_).toInt() + 1;
    }
    const Fields key{{"IDInkoopVolgNr", number_}, {"IDDetailID", detailId}};
    if (db_.update("Tbl_InkoopDetail", fields, key) == 0) db_.insert("Tbl_InkoopDetail", key + fields);
    commitWithTotals(transaction);
    return detailId;
}

void Purchase::storeTotals() {
    Transaction transaction(db_);
    commitWithTotals(transaction);
}

void Purchase::commitWithTotals(Transaction& transaction) {
    std::vector<PurchaseLine> lines = storedLines(db_, number_);
    const LineTotals totals = totalsOf(lines, totalsOf(storedHeader(db_, number_)));
    db_.update("Tbl_InkoopKop", fieldsOf(totals), {{"IKvolgnummer", number_}});
    transaction.commit();
    lines_ = std::move(lines);
    totals_ = totals;
}

RowSet listPurchases(Database& db) {
    return db.select(
        "SELECT IKvolgnummer AS Volgnr, IKDatum AS Datum, IKReferentie AS Referentie, IKNaam AS Naam, "
        "IKTotaalBedrag AS Totaal, Status FROM Tbl_InkoopKop JOIN Tbl_Factuurstatus ON StatusNr = IKStatusnr "
        "ORDER BY IKvolgnummer");
}

}  // namespace bx
