#include "masterdata/rules/References.h"

namespace bx {

References::References(Context& context, const QString& table) : db_(context.gcnMain), table_(table) {
    for (const Row& row :
         context.gcnSources.select("SELECT * FROM scrUpdateRelations WHERE relMaster = ? ORDER BY rowid", table)) {
        const QString referrer = row["relTable"].toString();
        references_.push_back({.table = db_.quotedTable(referrer),
                               .column = db_.quotedColumn(referrer, row["relColumn"].toString()),
                               .refusal = row["relRefusal"].toString(),
                               .condition = row["relCondition"].isNull() ? "1" : row["relCondition"].toString(),
                               .archive = row["relArchive"].toBool()});
    }
}

void References::carryKey(const Value& oldKey, const Value& newKey) const {
    for (const Reference& reference : references_) {
        db_.execute(QString("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(reference.table, reference.column), newKey,
                    oldKey);
    }
}

QStringList References::refusals(const Value& key) const {
    QStringList reasons;
    for (const Reference& reference : references_) {
        if (reference.refusal.isEmpty() || reasons.contains(reference.refusal)) continue;
        const QString sql = QString("SELECT 1 FROM %1 WHERE %2 = ? AND (%3)")
                                .arg(reference.table, reference.column, reference.condition);
        if (db_.exists(sql, key)) reasons << reference.refusal;
    }
    return reasons;
}

QString References::unusedCondition(const QString& keyColumn) const {
    const QString key = db_.quotedColumn(table_, keyColumn);
    QStringList conditions{"1"};
    for (const Reference& reference : references_) {
        if (reference.archive) continue;
        conditions << QString("%1 NOT IN (SELECT %3 FROM %2 WHERE %3 IS NOT NULL)")
                          .arg(key, reference.table, reference.column);
    }
    return conditions.join(" AND ");
}

}  // namespace bx
