#include "platform/Database.h"

#include "platform/SqlFunctions.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <sqlite3.h>

namespace bx {
namespace {

constexpr int MaxCachedStatements = 256;
constexpr int BusyTimeoutMs = 3000;

void bindValue(sqlite3_stmt* statement, int position, const Value& value) {
    if (value.isNull()) {
        sqlite3_bind_null(statement, position);
    } else if (value.type() == Value::Type::Number && !value.toDecimal().isWhole()) {
        sqlite3_bind_double(statement, position, value.toDecimal().toDouble());
    } else if (value.isNumeric()) {
        sqlite3_bind_int64(statement, position, value.toLong());
    } else {
        const QByteArray bytes = value.toBytes();
        const int size = static_cast<int>(bytes.size());
        if (value.type() == Value::Type::Blob) {
            sqlite3_bind_blob(statement, position, bytes.constData(), size, SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_text(statement, position, bytes.constData(), size, SQLITE_TRANSIENT);
        }
    }
}

/// The types that SQLite stores as text or integer and only the declaration tells apart.
Value::Type declaredType(sqlite3_stmt* statement, int column) {
    const char* declared = sqlite3_column_decltype(statement, column);
    if (qstricmp(declared, "DATE") == 0) return Value::Type::Date;
    if (qstricmp(declared, "TIME") == 0) return Value::Type::Time;
    if (qstricmp(declared, "BOOLEAN") == 0) return Value::Type::Boolean;
    return Value::Type::Null;
}

Value readValue(sqlite3_stmt* statement, int column, Value::Type declared) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const qint64 whole = sqlite3_column_int64(statement, column);
            return declared == Value::Type::Boolean ? Value(whole != 0) : Value(whole);
        }
        case SQLITE_FLOAT: return Decimal::fromDouble(sqlite3_column_double(statement, column));
        case SQLITE_TEXT: {
            const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            Value text = QString::fromUtf8(utf8, sqlite3_column_bytes(statement, column));
            if (declared == Value::Type::Date) return text.toDate();
            if (declared == Value::Type::Time) return text.toTime();
            return text;
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return QByteArray(bytes, sqlite3_column_bytes(statement, column));
        }
        default: return {};
    }
}

QString quoted(QString name) {
    return '"' + name.replace('"', "\"\"") + '"';
}

QString explain(int code, const QString& file) {
    switch (code & 0xFF) {
        case SQLITE_NOTADB: return "De database " + file + " is beschadigd of het databasewachtwoord is onjuist";
        case SQLITE_CORRUPT: return "De database " + file + " is beschadigd";
        case SQLITE_CANTOPEN: return "De database " + file + " kan niet worden geopend";
        case SQLITE_FULL: return "De schijf met de database " + file + " is vol";
        case SQLITE_READONLY: return "In de database " + file + " kan niet worden geschreven";
        case SQLITE_IOERR: return "Lezen of schrijven van de database " + file + " is mislukt";
        case SQLITE_BUSY: return "De database " + file + " is in gebruik door een ander programma";
        case SQLITE_CONSTRAINT: return "De database weigert deze gegevens";
        default: return "Fout in de database " + file;
    }
}

}  // namespace

bool DatabaseError::isDuplicate() const {
    return code_ == SQLITE_CONSTRAINT_UNIQUE || code_ == SQLITE_CONSTRAINT_PRIMARYKEY;
}

bool DatabaseError::isConstraint() const {
    return (code_ & 0xFF) == SQLITE_CONSTRAINT;
}

void Database::open(const QString& path, const QString& password, Mode mode) {
    close();
    path_ = path;
    password_ = password;
    auto closeOnFailure = qScopeGuard([this] { close(); });

    const int access = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int flags = access | SQLITE_OPEN_NOMUTEX | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.toUtf8().constData(), &connection_, flags, nullptr) != SQLITE_OK) fail();
    sqlite3_extended_result_codes(connection_, 1);
    sqlite3_busy_timeout(connection_, BusyTimeoutMs);
    if (!password.isEmpty()) {
        const QByteArray key = password.toUtf8();
        if (sqlite3_key(connection_, key.constData(), static_cast<int>(key.size())) != SQLITE_OK) fail();
        // Pinned, so that a file moves between versions of the library. The default is for the scratch database of
        // VACUUM, whose cipher would otherwise work on pages of another size and overrun its buffer.
        executeScript("PRAGMA cipher_compatibility = 3; PRAGMA cipher_page_size = 4096;"
                      "PRAGMA cipher_default_page_size = 4096");
    }
    // The first read is what finds a wrong password. SQLite would take a file cut to nothing for a new database.
    if (!exists("SELECT 1 FROM sqlite_master") && mode != Mode::Create) {
        throw DatabaseError(explain(SQLITE_CORRUPT, QFileInfo(path).fileName()), SQLITE_CORRUPT);
    }
    // Backups copy single files, hence a rollback journal. Temporary tables stay off the disk: they are not encrypted.
    if (mode != Mode::ReadOnly) executeScript("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
    executeScript("PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -32000");
    addSqlFunctions(connection_);
    closeOnFailure.dismiss();
}

void Database::close() {
    forgetStatements();
    columns_.clear();
    sqlite3_close_v2(std::exchange(connection_, nullptr));
}

void Database::forgetStatements() {
    for (sqlite3_stmt* statement : std::exchange(statements_, {})) sqlite3_finalize(statement);
}

void Database::fail() const {
    if (!connection_) throw DatabaseError("De database is niet geopend", SQLITE_MISUSE);
    const int code = sqlite3_extended_errcode(connection_);
    const QString file = QFileInfo(path_).fileName();
    if (code == SQLITE_READONLY_ROLLBACK) {
        // Read only, as a backup is checked: what the library says of it would name a write that nobody asked for.
        throw DatabaseError("De database " + file + " is niet goed afgesloten: het journaal " + file +
                                "-journal ernaast is niet afgemaakt",
                            code);
    }
    throw DatabaseError(explain(code, file) + " (" + sqlite3_errmsg(connection_) + ")", code);
}

sqlite3_stmt* Database::prepared(const QString& sql) {
    if (sqlite3_stmt* cached = statements_.value(sql)) return cached;
    if (statements_.size() >= MaxCachedStatements) forgetStatements();

    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    if (!connection_ || sqlite3_prepare_v2(connection_, text.constData(), -1, &statement, &rest) != SQLITE_OK) fail();
    if (!statement || !QByteArray(rest).trimmed().isEmpty()) {
        sqlite3_finalize(statement);
        throw Error("Dit is niet precies één opdracht: " + sql);
    }
    statements_.insert(sql, statement);
    return statement;
}

RowSet Database::run(const QString& sql, const Values& values, int maxRows) {
    sqlite3_stmt* statement = prepared(sql);
    const auto reset = qScopeGuard([statement] { sqlite3_reset(statement); });
    if (sqlite3_bind_parameter_count(statement) != std::ssize(values)) {
        throw Error("Het aantal waarden past niet bij de opdracht: " + sql);
    }
    for (int index = 0; index < std::ssize(values); ++index) bindValue(statement, index + 1, values[index]);

    const auto step = [&] {
        const int outcome = sqlite3_step(statement);
        if (outcome != SQLITE_ROW && outcome != SQLITE_DONE) fail();
        return outcome == SQLITE_ROW;
    };
    bool hasRow = step();

    QStringList names;
    std::vector<Value::Type> types;
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
        names << QString::fromUtf8(sqlite3_column_name(statement, column));
        types.push_back(declaredType(statement, column));
    }

    RowSet rows(names);
    while (hasRow && rows.size() != maxRows) {
        Values row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column) row.push_back(readValue(statement, column, types[column]));
        rows.append(std::move(row));
        hasRow = rows.size() != maxRows && step();
    }
    return rows;
}

int Database::changes() const {
    return sqlite3_changes(connection_);
}

bool Database::inTransaction() const {
    return connection_ && sqlite3_get_autocommit(connection_) == 0;
}

void Database::checkIntegrity() {
    // The first fault is enough to know that the file cannot be trusted.
    const QString outcome = scalar("PRAGMA integrity_check(1)").toString();
    if (outcome == "ok") return;
    throw DatabaseError(explain(SQLITE_CORRUPT, QFileInfo(path_).fileName()) + " (" + outcome + ")", SQLITE_CORRUPT);
}

void Database::executeScript(const QString& script) {
    columns_.clear();
    if (!connection_ || sqlite3_exec(connection_, script.toUtf8().constData(), nullptr, nullptr, nullptr)) fail();
}

int Database::insert(const QString& table, const Fields& fields) {
    QStringList names;
    Values values;
    for (const auto& [name, value] : fields) {
        names << quotedColumn(table, name);
        values.push_back(value);
    }
    const QString marks = QStringList(names.size(), "?").join(", ");
    execute("INSERT INTO " + quotedTable(table) + " (" + names.join(", ") + ") VALUES (" + marks + ")", values);
    return static_cast<int>(sqlite3_last_insert_rowid(connection_));
}

int Database::update(const QString& table, const Fields& fields, const Fields& key) {
    if (fields.empty()) return 0;
    Values values;
    const auto terms = [&](const Fields& list, const char* separator) {
        QStringList parts;
        for (const auto& [name, value] : list) {
            parts << quotedColumn(table, name) + " = ?";
            values.push_back(value);
        }
        return parts.join(separator);
    };
    const QString assignments = terms(fields, ", ");
    const QString condition = terms(key, " AND ");
    return execute("UPDATE " + quotedTable(table) + " SET " + assignments + " WHERE " + condition, values);
}

const RowSet& Database::columnsOf(const QString& table) {
    auto known = columns_.constFind(table);
    if (known == columns_.constEnd()) {
        const RowSet columns = select("PRAGMA table_info(" + quoted(table) + ")");
        if (columns.isEmpty()) throw Error("De tabel '" + table + "' bestaat niet");
        known = columns_.insert(table, columns);
    }
    return *known;
}

const Row& Database::columnOf(const QString& table, const QString& column) {
    const Row* found = columnsOf(table).find("name", column);
    if (!found) throw Error("De tabel '" + table + "' heeft geen veld '" + column + "'");
    return *found;
}

Row Database::emptyRow(const QString& table) {
    QByteArrayList names;
    for (const Row& column : columnsOf(table)) names << column["name"].toBytes();
    return {names, Values(names.size())};
}

int Database::maxLength(const QString& table, const QString& column) {
    const QString type = columnOf(table, column)["type"].toString();
    return type.startsWith("VARCHAR(") ? type.section('(', 1).chopped(1).toInt() : 0;
}

QString Database::quotedTable(const QString& table) {
    columnsOf(table);
    return quoted(table);
}

QString Database::quotedColumn(const QString& table, const QString& column) {
    return quoted(columnOf(table, column)["name"].toString());
}

Transaction::Transaction(Database& db) : db_(db), outermost_(!db.inTransaction()) {
    db_.execute(outermost_ ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
}

Transaction::~Transaction() {
    // After some failures, a full disk for one, SQLite has rolled back by itself.
    if (committed_ || !db_.inTransaction()) return;
    sqlite3_exec(db_.connection_, outermost_ ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested", nullptr, nullptr,
                 nullptr);
}

void Transaction::commit() {
    db_.execute(outermost_ ? "COMMIT" : "RELEASE nested");
    committed_ = true;
}

}  // namespace bx
