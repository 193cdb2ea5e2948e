#pragma once

#include "invoicing/rules/Invoices.h"
#include "invoicing/rules/LineAmounts.h"

namespace bx {

/// An invoice as it is on the card. Changes to the header wait for save(); lines are stored at once.
class InvoiceDraft {
public:
    /// One that is stored.
    InvoiceDraft(Database& db, InvoiceNr invoice);
    /// A new one with these fields, which is not stored yet.
    InvoiceDraft(Database& db, const Fields& header);

    /// 0 until it is stored.
    InvoiceNr number() const { return header_["Factuurnummer"].toInt(); }
    int status() const { return header_["Statusnr"].toInt(); }
    /// Whether its texts and lines may still change.
    bool isEditable() const;

    const Value& operator[](const QString& column) const { return header_[column]; }
    void set(const QString& column, Value value) { header_.set(column, std::move(value)); }
    void set(const Fields& fields);
    /// Adds the header, or stores only the columns that have changed.
    void save();

    /// In their order.
    const std::vector<InvoiceLine>& lines() const { return lines_; }
    /// Replaces the line with its DetailID; with 0 it becomes the last line.
    void storeLine(InvoiceLine line);
    void deleteLine(int detailId);
    /// The two lines exchange their DetailID.
    void swapLines(int first, int second);

    /// Whether one of the header's VAT pairs has this code or is still free.
    bool hasRoomForVatCode(const QString& code) const;
    /// Gives the header the total and VAT pairs of the lines, and saves it.
    LineTotals saveWithTotals();

private:
    void readLines();

    Database* db_;
    Row stored_;
    Row header_;
    std::vector<InvoiceLine> lines_;
};

LineAmounts lineAmounts(const InvoiceLine& line);

}  // namespace bx
