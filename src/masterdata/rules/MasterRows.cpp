#include "masterdata/rules/MasterRows.h"

#include "core/rules/Users.h"
#include "masterdata/rules/References.h"

namespace bx {
namespace {

void writeRow(Database& db, const Screen& screen, const RowChange& change) {
    try {
        if (change.stored) {
            db.update(screen.table, change.typed.fields(), {{screen.keyColumn(), change.knownKey()}});
        } else {
            db.insert(screen.table, change.typed.fields());
        }
    } catch (const DatabaseError& error) {
        if (!error.isDuplicate()) throw;
        throw InputError(
            "De ingevoerde gegevens kunnen nog niet opgeslagen worden omdat er dubbele waarden is ingevoerd in "
            "het sleutelveld " +
            screen.firstVisibleField().caption +
            " (het grijze veld).\n\nHet kan zijn dat u de waarde niet in de lijst ziet, het betreft dan een "
            "verborgen systeemwaarde (vaak is dit de waarde 0)");
    }
}

void clearOtherDefaults(Database& db, const Screen& screen, const Value& key) {
    QString sql = QString("UPDATE %1 SET %2 = 0 WHERE %3 <> ?1")
                      .arg(db.quotedTable(screen.table), db.quotedColumn(screen.table, screen.defaultColumn),
                           db.quotedColumn(screen.table, screen.keyColumn()));
    // Each thousand of the chart of accounts has a default of its own.
    if (screen.item == ScreenItem::Accounts) sql += " AND RekeningNummer / 1000 = CAST(?1 AS INTEGER) / 1000";
    db.execute(sql, key);
}

void fWriteDefaults(Context& context, const Screen& screen, const Row& row) {
    switch (screen.item) {
        case ScreenItem::Branches: context.gstrDefaultPraktijk = row[0].toString(); break;
        case ScreenItem::TreatmentStatuses: context.gintDefaultStatus = row[0].toInt(); break;
        case ScreenItem::VatCodes:
            context.gstrDefaultBTWSoort = row[0].toString();
            context.gdblDefaultBTW = row["Percentage"].toDecimal();
            break;
        default: break;
    }
}

}  // namespace

Row blankRow(const Screen& screen) {
    QByteArrayList names;
    Values values;
    for (const ScreenField& field : screen.fields) {
        names << field.column.toUtf8();
        values.push_back(field.kind == FieldKind::Number || field.kind == FieldKind::Flag ? Value(0) : Value(""));
    }
    return {names, values};
}

Row newRow(Context& context, const Screen& screen, const Row& shown) {
    Row row = blankRow(screen);
    for (const ScreenField& field : screen.fields) {
        if (field.isList()) row.set(field.column, shown[field.column]);
    }
    if (!screen.currentColumn.isEmpty()) row.set(screen.currentColumn, true);

    switch (screen.item) {
        case ScreenItem::Products:
            row.set("fpBTWcode", context.gstrDefaultBTWSoort);
            row.set("fpProductgroep",
                    context.gcnMain.scalar("SELECT fpgCode FROM Tbl_FinProductGroep WHERE fpgStandard"));
            break;
        case ScreenItem::Users: row.set("Passwordtxt", storedPassword(context.installation.initialPassword)); break;
        case ScreenItem::LinkKinds: row.set("LinkCode", "REP"); break;
        case ScreenItem::Communication: row.set("Volgnr", 5); break;
        default: break;
    }
    return row;
}

void saveRow(Context& context, const Screen& screen, const RowChange& change) {
    Database& db = context.gcnMain;
    const Value& key = change.typed[0];
    const bool isDefault = screen.isDefault(change.typed);

    Transaction transaction(db);
    writeRow(db, screen, change);
    if (key.toString() != change.knownKey().toString())
        References(context, screen.table).carryKey(change.knownKey(), key);
    if (isDefault) clearOtherDefaults(db, screen, key);
    transaction.commit();

    if (isDefault) fWriteDefaults(context, screen, change.typed);
}

void deleteRow(Database& db, const Screen& screen, const Row& row) {
    try {
        db.execute(QString("DELETE FROM %1 WHERE %2 = ?")
                       .arg(db.quotedTable(screen.table), db.quotedColumn(screen.table, screen.keyColumn())),
                   row[0]);
    } catch (const DatabaseError& error) {
        if (!error.isConstraint()) throw;
        throw Error(describe(error) + "\nU kunt de code wel op 'niet courant' zetten, indien de waarde uit de tabel is "
                                      "verdwenen kan de code verwijderd worden");
    }
}

}  // namespace bx
