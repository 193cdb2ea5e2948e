#pragma once

#include "platform/Error.h"
#include "platform/RowSet.h"

#include <QHash>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace bx {

class DatabaseError : public Error {
public:
    DatabaseError(const QString& description, int code) : Error(description), code_(code) {}

    int code() const { return code_; }
    /// A key or a unique index refused the row.
    bool isDuplicate() const;
    /// Any rule of the schema refused the row.
    bool isConstraint() const;

private:
    int code_;
};

/// A connection to one database file. Every failure throws.
///
/// The arguments after a statement are bound to its question marks; an argument of type Values binds all its elements.
/// Columns declared DATE, TIME or BOOLEAN come back typed. For what SQL gains here, see SqlFunctions.h.
class Database {
public:
    /// ReadOnly leaves the file as it is, as a backup must be until it is known to be whole.
    enum class Mode { Existing, Create, ReadOnly };

    Database() = default;
    Database(const QString& path, const QString& password, Mode mode = Mode::Existing) { open(path, password, mode); }
    ~Database() { close(); }
    Q_DISABLE_COPY_MOVE(Database)

    /// An empty password means an unencrypted file.
    void open(const QString& path, const QString& password, Mode mode = Mode::Existing);
    void close();
    /// Opens the file again after close(), which the file may have been copied or replaced in.
    void reopen() { open(path_, password_); }
    bool isOpen() const { return connection_ != nullptr; }
    const QString& path() const { return path_; }

    /// Returns the number of rows changed.
    template <typename... Arguments>
    int execute(const QString& sql, const Arguments&... arguments) {
        run(sql, bound(arguments...), 0);
        return changes();
    }

    template <typename... Arguments>
    RowSet select(const QString& sql, const Arguments&... arguments) {
        return run(sql, bound(arguments...), AllRows);
    }

    template <typename... Arguments>
    std::optional<Row> selectFirst(const QString& sql, const Arguments&... arguments) {
        const RowSet rows = run(sql, bound(arguments...), 1);
        return rows.isEmpty() ? std::nullopt : std::optional(rows[0]);
    }

    /// The first field of the first row; Null without rows.
    template <typename... Arguments>
    Value scalar(const QString& sql, const Arguments&... arguments) {
        const RowSet rows = run(sql, bound(arguments...), 1);
        return rows.isEmpty() ? Value() : rows[0][0];
    }

    template <typename... Arguments>
    bool exists(const QString& sql, const Arguments&... arguments) {
        return !run(sql, bound(arguments...), 1).isEmpty();
    }

    /// Returns the automatic key of the new row.
    int insert(const QString& table, const Fields& fields);
    /// Stores `fields` in the rows that match all of `key`; returns their number, or 0 when there is nothing to store.
    int update(const QString& table, const Fields& fields, const Fields& key);
    /// Several statements without values.
    void executeScript(const QString& script);
    /// True while a Transaction has neither been committed nor rolled back.
    bool inTransaction() const;
    /// The file's own check of every page and index. Throws, as for a damaged file, unless it finds nothing wrong.
    void checkIntegrity();

    /// A row of the table with every field Null.
    Row emptyRow(const QString& table);
    /// The length that a VARCHAR column is declared with; 0 for any other column.
    int maxLength(const QString& table, const QString& column);
    /// The name ready for use in a statement. Throws unless the schema has it.
    QString quotedTable(const QString& table);
    QString quotedColumn(const QString& table, const QString& column);

private:
    friend class Transaction;
    static constexpr int AllRows = -1;

    static void bindTo(Values& values, const Values& more) { values.insert(values.end(), more.begin(), more.end()); }
    static void bindTo(Values& values, Value value) { values.push_back(std::move(value)); }
    template <typename... Arguments>
    static Values bound(const Arguments&... arguments) {
        Values values;
        (bindTo(values, arguments), ...);
        return values;
    }

    RowSet run(const QString& sql, const Values& values, int maxRows);
    sqlite3_stmt* prepared(const QString& sql);
    void forgetStatements();
    int changes() const;
    const RowSet& columnsOf(const QString& table);
    const Row& columnOf(const QString& table, const QString& column);
    [[noreturn]] void fail() const;

    sqlite3* connection_ = nullptr;
    QString path_;
    QString password_;
    QHash<QString, sqlite3_stmt*> statements_;
    QHash<QString, RowSet> columns_;
};

/// Rolls back what was written during its life unless commit() is called. Transactions nest.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Database& db_;
    bool outermost_;
    bool committed_ = false;
};

}  // namespace bx
