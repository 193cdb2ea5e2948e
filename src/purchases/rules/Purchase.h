#pragma once

#include "core/Context.h"
#include "invoicing/rules/LineAmounts.h"

namespace bx {

using PurchaseNr = int;  ///< Tbl_InkoopKop.IKvolgnummer; 0 is none

/// The statuses that the program itself tests; the purchase statuses of Tbl_Factuurstatus run from 200 to 299.
enum class PurchaseStatus { None = 0, Received = 210, Approved = 211 };
bool locksPurchase(PurchaseStatus status);

/// The supplier, as copied from its address card.
struct Creditor {
    RelationNr relation = 0;
    QString name;
    QString address;
    QString postcodeAndPlace;
};

/// What the user fills in above the lines.
struct PurchaseHeader {
    PurchaseStatus status = PurchaseStatus::None;
    Creditor creditor;
    QString reference;
    QDate date;
    QString period;
    QString branch;
};

struct PurchaseLine {
    int IDDetailID = 0;  ///< 0 until it is stored
    QString product;
    QString description;
    Decimal quantity;
    Decimal price;
    QString unit;
    Decimal vatPercentage;
    QString vatCode;
    AccountNr account = 0;
    int project = 0;  ///< 0 is none

    LineAmounts amounts() const { return lineAmounts(quantity, price, vatPercentage, vatCode); }
};

/// An invoice from a supplier. A change that fails leaves both the database and this object as they were.
class Purchase {
public:
    /// A stored purchase or, with number 0, a new one of today.
    Purchase(Context& context, PurchaseNr number);

    /// 0 until it is stored.
    PurchaseNr number() const { return number_; }
    const PurchaseHeader& header() const { return header_; }
    const std::vector<PurchaseLine>& lines() const { return lines_; }
    const LineTotals& totals() const { return totals_; }

    /// Adds or rewrites the header.
    void save(const PurchaseHeader& header);
    /// Replaces the line with its number, or else adds it as the last; the header's totals follow.
    /// Returns the line's number.
    int storeLine(const PurchaseLine& line);
    /// Gives the stored header the total and VAT pairs of the stored lines.
    void storeTotals();

private:
    void commitWithTotals(Transaction& transaction);

    Database& db_;
    PurchaseNr number_;
    PurchaseHeader header_;
    std::vector<PurchaseLine> lines_;
    LineTotals totals_{.pairs = {{{"BTW 1"}, {"BTW 2"}}}};
};

/// Volgnr, Datum, Referentie, Naam, Totaal and Status of every purchase with a known status, by number.
RowSet listPurchases(Database& db);

}  // namespace bx
