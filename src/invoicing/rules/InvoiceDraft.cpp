#include "invoicing/rules/InvoiceDraft.h"

#include "platform/Limits.h"
#include "platform/Text.h"

namespace bx {

LineAmounts lineAmounts(const InvoiceLine& line) {
    return lineAmounts(line.quantity, line.price, line.vatPercentage, line.vatCode);
}

InvoiceDraft::InvoiceDraft(Database& db, InvoiceNr invoice)
    : db_(&db), stored_(readInvoice(db, invoice)), header_(stored_) {
    readLines();
}

InvoiceDraft::InvoiceDraft(Database& db, const Fields& header)
    : db_(&db), stored_(db.emptyRow("Tbl_FactuurKop")), header_(stored_) {
    set(header);
}

bool InvoiceDraft::isEditable() const {
    using enum InvoiceStatus;
    const auto code = static_cast<InvoiceStatus>(status());
    return code == Proposal || code == DeclarationProposal || code == QuoteProposal || code == Quoted;
}

void InvoiceDraft::set(const Fields& fields) {
    for (const auto& [column, value] : fields) set(column, value);
}

void InvoiceDraft::save() {
    const Fields changes = header_.changedFrom(stored_);
    InvoiceNr invoice = number();
    if (invoice == 0) {
        invoice = db_->insert("Tbl_FactuurKop", changes);
    } else {
        db_->update("Tbl_FactuurKop", changes, {{"Factuurnummer", invoice}});
    }
    header_ = stored_ = readInvoice(*db_, invoice);
}

void InvoiceDraft::readLines() {
    const RowSet rows =
        db_->select("SELECT * FROM Tbl_FactuurDetail WHERE factuurnummerD = ? ORDER BY DetailID", number());
    lines_.clear();
    for (const Row& row : rows) {
        lines_.push_back({.DetailID = row["DetailID"].toInt(),
                          .product = row["Productcode"].toString(),
                          .description = row["Consultant"].toString(),
                          .date = row["DatumConsult"].toDate(),
                          .quantity = row["Aantal"].toDecimal(),
                          .price = row["Tarief"].toDecimal(),
                          .unit = row["per"].toString(),
                          .costPrice = row["KostprijsFac"].toDecimal(),
                          .vatPercentage = row["BTW"].toDecimal(),
                          .vatCode = row["fadBTWcode"].toString()});
    }
}

void InvoiceDraft::storeLine(InvoiceLine line) {
    const LineAmounts amounts = lineAmounts(line);
    checkedAmount(amounts.net + amounts.vat);
    if (line.DetailID == 0) {
        line.DetailID = lines_.empty() ? 1 : lines_.back().DetailID + 1;
        addInvoiceLine(*db_, number(), line);
    } else {
        db_->update("Tbl_FactuurDetail", line.fields(), {{"factuurnummerD", number()}, {"DetailID", line.DetailID}});
    }
    readLines();
}

void InvoiceDraft::deleteLine(int detailId) {
    db_->execute("DELETE FROM Tbl_FactuurDetail WHERE factuurnummerD = ? AND DetailID = ?", number(), detailId);
    readLines();
}

void InvoiceDraft::swapLines(int first, int second) {
    const auto renumber = [this](int from, int to) {
        db_->update("Tbl_FactuurDetail", {{"DetailID", to}}, {{"factuurnummerD", number()}, {"DetailID", from}});
    };
    Transaction transaction(*db_);
    renumber(first, 0);
    renumber(second, first);
    renumber(0, second);
    transaction.commit();
    readLines();
}

bool InvoiceDraft::hasRoomForVatCode(const QString& code) const {
    return std::ranges::any_of(std::array{"facBTWcode0", "facBTWcode1"}, [&](const char* column) {
        const QString held = header_[column].toString();
        return held.isEmpty() || sameText(held, code);
    });
}

LineTotals InvoiceDraft::saveWithTotals() {
    std::vector<LineAmounts> amounts;
    for (const InvoiceLine& line : lines_) amounts.push_back(lineAmounts(line));
    LineTotals totals = lineTotals(amounts);
    set({{"TotaalBedrag", totals.total},
         {"facBTWcode0", totals.pairs[0].code},
         {"facBTWbedrag0", totals.pairs[0].amount},
         {"facBTWcode1", totals.pairs[1].code},
         {"facBTWbedrag1", totals.pairs[1].amount}});
    save();
    return totals;
}

}  // namespace bx
