#include "platform/RowSet.h"

#include "platform/Error.h"

namespace bx {
namespace {

int findName(const QByteArrayList& names, const char* name) {
    for (int index = 0; index < names.size(); ++index) {
        if (qstricmp(names[index].constData(), name) == 0) return index;
    }
    return -1;
}

}  // namespace

int Row::indexOf(const char* name) const {
    const int index = findName(names_, name);
    if (index < 0) throw Error(QString("Het veld '%1' bestaat niet").arg(name));
    return index;
}

bool Row::has(const QString& name) const {
    return findName(names_, name.toUtf8().constData()) >= 0;
}

void Row::set(const QString& name, Value value) {
    values_[indexOf(name.toUtf8().constData())] = std::move(value);
}

Fields Row::fields() const {
    Fields all;
    for (int index = 0; index < size(); ++index) all.push_back({name(index), values_[index]});
    return all;
}

Fields Row::changedFrom(const Row& original) const {
    Fields changed = fields();
    std::erase_if(changed, [&](const Field& field) { return field.value == original[field.name]; });
    return changed;
}

RowSet::RowSet(const QStringList& columns) {
    for (const QString& column : columns) names_ << column.toUtf8();
}

QStringList RowSet::columns() const {
    QStringList columns;
    for (const QByteArray& name : names_) columns << QString::fromUtf8(name);
    return columns;
}

void RowSet::addColumn(const QString& name) {
    names_ << name.toUtf8();
    for (Row& row : rows_) {
        row.names_ = names_;
        row.values_.emplace_back();
    }
}

void RowSet::append(Values values) {
    if (std::ssize(values) != names_.size()) throw Error("Het aantal velden van de regel klopt niet");
    rows_.emplace_back(names_, std::move(values));
}

QStringList RowSet::texts(const QString& column) const {
    QStringList all;
    for (const Row& row : rows_) all << row[column].toString();
    return all;
}

int RowSet::indexOf(const QString& column, const Value& key) const {
    if (isEmpty()) return -1;
    const int field = rows_.front().indexOf(column.toUtf8().constData());
    for (int index = 0; index < size(); ++index) {
        if (sameKey(rows_[index][field], key)) return index;
    }
    return -1;
}

const Row* RowSet::find(const QString& column, const Value& key) const {
    const int index = indexOf(column, key);
    return index < 0 ? nullptr : &rows_[index];
}

}  // namespace bx
