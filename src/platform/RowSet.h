#pragma once

#include "platform/Value.h"

#include <QByteArrayList>
#include <QStringList>

#include <vector>

namespace bx {

struct Field {
    QString name;
    Value value;
};
using Fields = std::vector<Field>;

/// One row, copied out of the database. Fields are found by position or by name, regardless of case; an unknown name
/// throws. A row also serves as an edit buffer: change a copy, then store changedFrom() the original.
class Row {
public:
    Row() = default;
    Row(QByteArrayList names, Values values) : names_(std::move(names)), values_(std::move(values)) {}

    int size() const { return static_cast<int>(values_.size()); }
    QString name(int index) const { return QString::fromUtf8(names_.at(index)); }
    bool has(const QString& name) const;

    const Value& operator[](int index) const { return values_.at(index); }
    const Value& operator[](const char* name) const { return values_[indexOf(name)]; }
    const Value& operator[](const QString& name) const { return (*this)[name.toUtf8().constData()]; }

    void set(const QString& name, Value value);
    void set(int index, Value value) { values_.at(index) = std::move(value); }

    Fields fields() const;
    Fields changedFrom(const Row& original) const;

private:
    friend class RowSet;
    int indexOf(const char* name) const;

    QByteArrayList names_;  // shared by all rows of a set
    Values values_;
};

/// The result of a query, or a list made in code.
class RowSet {
public:
    RowSet() = default;
    explicit RowSet(const QStringList& columns);

    QStringList columns() const;
    /// Adds a column that is Null in every row, for values that are worked out in code.
    void addColumn(const QString& name);
    /// Adds a row with a value for every column.
    void append(Values values);
    /// Adds a row of a set with the same columns.
    void append(const Row& row) { append(row.values_); }

    bool isEmpty() const { return rows_.empty(); }
    int size() const { return static_cast<int>(rows_.size()); }
    const Row& operator[](int index) const { return rows_.at(index); }
    Row& operator[](int index) { return rows_.at(index); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }

    /// One column of all rows, as stored text.
    QStringList texts(const QString& column) const;
    /// The position of the first row with that key, or -1.
    int indexOf(const QString& column, const Value& key) const;
    /// The first row with that key, or null.
    const Row* find(const QString& column, const Value& key) const;

private:
    QByteArrayList names_;
    std::vector<Row> rows_;
};

}  // namespace bx
