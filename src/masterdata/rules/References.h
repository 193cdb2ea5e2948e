#pragma once

#include "core/Context.h"

namespace bx {

/// The columns that hold the keys of one table, as scrUpdateRelations lists them.
class References {
public:
    References(Context& context, const QString& table);

    /// Replaces the key wherever it is held, archives included.
    void carryKey(const Value& oldKey, const Value& newKey) const;
    /// Why the editor may not delete the row: each reason once, and none when it may.
    QStringList refusals(const Value& key) const;
    /// An SQL condition on the table: nothing outside the archives holds the row's key.
    QString unusedCondition(const QString& keyColumn) const;

private:
    struct Reference {
        QString table;   ///< quoted
        QString column;  ///< quoted
        QString refusal;
        QString condition;
        bool archive;
    };

    Database& db_;
    QString table_;
    std::vector<Reference> references_;
};

}  // namespace bx
