#include "masterdata/rules/Screen.h"

#include "platform/Text.h"

namespace bx {
namespace {

constexpr int TwipsPerPixel = 15;

[[noreturn]] void failDefinition(const QString& detail) {
    throw Error("De schermdefinitie is niet in orde: " + detail);
}

QStringList listEntries(Database& db, ScreenItem item) {
    QStringList entries;
    for (const Row& row : db.select("SELECT ListItm FROM scrStamList WHERE ScreenL = ? ORDER BY rowid", item)) {
        entries << row[0].toString();
    }
    return entries;
}

SelectionButton loadButton(Database& sources, int number) {
    const auto row = sources.selectFirst("SELECT * FROM scrSelectButtons WHERE sbNr = ?", number);
    if (!row) failDefinition(QString("keuzeknop %1 ontbreekt").arg(number));
    return {.caption = (*row)["sbButtonCaption"].toString(),
            .query = (*row)["sbSql"].toString(),
            .title = (*row)["sbCaption"].toString(),
            .prompt = (*row)["sbLabeltext"].toString()};
}

/// `column` is the table's own description of the column.
ScreenField loadField(Context& context, ScreenItem item, const Row& definition, const Row& column) {
    ScreenField field{.column = column["name"].toString(),
                      .caption = definition["Tekst"].toString(),
                      .kind = definition["Soort"].toCode<FieldKind>(),
                      .width = definition["Breedte"].toInt() / TwipsPerPixel,
                      .maxLength = definition["maxLen"].toInt(),
                      .whole = column["type"].toString().startsWith("INT")};
    if (field.isList()) {
        field.entries = listEntries(field.kind == FieldKind::MainList ? context.gcnMain : context.gcnSources, item);
    }
    if (const int number = definition["sfSelectionButton"].toInt(); number > 0) {
        field.button = loadButton(context.gcnSources, number);
    }
    return field;
}

}  // namespace

const ScreenField& Screen::field(const QString& column) const {
    const auto found = std::ranges::find_if(fields, [&](const ScreenField& f) { return sameText(f.column, column); });
    if (found == fields.end()) failDefinition("het veld " + column + " ontbreekt");
    return *found;
}

const ScreenField& Screen::firstVisibleField() const {
    const auto found = std::ranges::find_if(fields, [](const ScreenField& f) { return f.width > 0; });
    return found == fields.end() ? fields.front() : *found;
}

bool Screen::hasFixedRows() const {
    return item == ScreenItem::InvoiceStatuses || item == ScreenItem::RelatedPersons;
}

bool Screen::locksKey() const {
    using enum ScreenItem;
    return QList{Products, Branches, Salutations, LinkKinds, TreatmentStatuses,
                 Accounts, VatCodes, Diagnoses,   Journals,  ProductGroups}
        .contains(item);
}

RowSet screenList(Context& context) {
    return context.gcnSources.select(R"(SELECT Item, Description FROM ScrStamKop ORDER BY "order")");
}

Screen loadScreen(Context& context, ScreenItem item) {
    Database& db = context.gcnMain;
    const auto head = context.gcnSources.selectFirst("SELECT * FROM ScrStamKop WHERE Item = ?", item);
    if (!head) failDefinition("het scherm ontbreekt");
    Screen screen{.item = item,
                  .table = (*head)["Tabelnaam"].toString(),
                  .query = (*head)["scrQuery"].toString(),
                  .help = (*head)["sskHelp"].toString(),
                  .rowHeight = (*head)["RowHeight"].toInt() / TwipsPerPixel};

    const QStringList names = screenRows(db, screen).columns();
    const RowSet columns = db.select("PRAGMA table_info(" + db.quotedTable(screen.table) + ")");
    const RowSet definitions =
        context.gcnSources.select(R"(SELECT * FROM ScrStamFields WHERE Screen = ? ORDER BY "Order")", item);
    const int defaultPosition = (*head)["StandaardKol"].toInt();
    if (names.isEmpty() || definitions.size() != names.size() || defaultPosition > names.size()) {
        failDefinition("de velden passen niet bij de kolommen van " + screen.table);
    }

    for (int index = 0; index < definitions.size(); ++index) {
        const Row* column = columns.find("name", names[index]);
        if (!column) failDefinition(screen.table + " heeft geen kolom " + names[index]);
        screen.fields.push_back(loadField(context, item, definitions[index], *column));
        if (names[index].endsWith("Courant", Qt::CaseInsensitive)) screen.currentColumn = names[index];
    }
    if (defaultPosition > 0) screen.defaultColumn = names[defaultPosition - 1];
    return screen;
}

RowSet screenRows(Database& db, const Screen& screen) {
    return db.select(screen.query);
}

RowSet selectionRows(Database& db, const SelectionButton& button) {
    return db.select(button.query);
}

}  // namespace bx
