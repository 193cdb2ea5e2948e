#pragma once

#include "core/Context.h"

namespace bx {

/// ScrStamKop.Item
enum class ScreenItem {
    Products = 0,
    Users = 1,
    InvoiceStatuses = 3,
    Branches = 4,
    Salutations = 5,
    RelatedPersons = 6,
    LinkKinds = 7,
    TreatmentStatuses = 8,
    Accounts = 9,
    VatCodes = 10,
    Diagnoses = 12,
    Communication = 13,
    Journals = 14,
    ProductGroups = 15,
};

/// ScrStamFields.Soort
enum class FieldKind { Text, Memo, Number, Flag, MainList, SourcesList };

/// A button under a field, which fills it from a list.
struct SelectionButton {
    QString caption;
    QString query;  ///< gives the key and the text to show
    QString title;
    QString prompt;
};

struct ScreenField {
    QString column;
    QString caption;
    FieldKind kind = FieldKind::Text;
    int width = 0;       ///< pixels; 0 hides the field
    int maxLength = 0;   ///< 0 sets no limit
    bool whole = false;  ///< the column takes no decimals
    QStringList entries;
    std::optional<SelectionButton> button;

    bool isList() const { return kind == FieldKind::MainList || kind == FieldKind::SourcesList; }
};

/// How the master-data editor shows one table.
struct Screen {
    ScreenItem item = ScreenItem::Products;
    QString table;
    QString query;
    QString help;
    int rowHeight = 0;                ///< pixels, at least
    std::vector<ScreenField> fields;  ///< one for each column of the query, the key first
    QString currentColumn;            ///< empty when the table has no such flag
    QString defaultColumn;            ///< likewise

    const QString& keyColumn() const { return fields.front().column; }
    const ScreenField& field(const QString& column) const;
    /// The field by which the user knows a row.
    const ScreenField& firstVisibleField() const;

    bool isCurrent(const Row& row) const { return currentColumn.isEmpty() || row[currentColumn].toBool(); }
    bool isDefault(const Row& row) const { return !defaultColumn.isEmpty() && row[defaultColumn].toBool(); }

    /// The program relies on each of its rows: none can be added or deleted.
    bool hasFixedRows() const;
    /// Other tables hold its keys, so a key is changed only after unlocking it.
    bool locksKey() const;
};

/// `Item` and `Description` of every screen, in the order of the editor's list.
RowSet screenList(Context& context);
/// Throws when the definitions do not fit together.
Screen loadScreen(Context& context, ScreenItem item);

RowSet screenRows(Database& db, const Screen& screen);
RowSet selectionRows(Database& db, const SelectionButton& button);

}  // namespace bx
