#include "reports/rules/Csv.h"

#include "platform/Locale.h"
#include "platform/Text.h"

namespace bx {
namespace {

QString ReplaceSeparator(QString text, QChar separator) {
    return text.contains(separator) ? text.replace(separator, u':') + u':' : text;
}

}  // namespace

void Csv::WriteCsvRow(const Values& values) {
    const QChar separator = DecimalSeparator() == u',' ? u';' : u',';
    QStringList fields;
    for (const Value& value : values) fields << ReplaceSeparator(displayText(value), separator);
    text_ += fields.join(separator).replace(u'\r', u' ').replace(u'\n', u' ') + CrLf;
}

void Csv::WriteCsvRow(const Row& row, Values leading) {
    for (int index = 0; index < row.size(); ++index) leading.push_back(row[index]);
    WriteCsvRow(leading);
}

QByteArray Csv::bytes() const {
    return toWindows1252(text_);
}

Csv csvOf(const RowSet& rows) {
    Csv csv;
    if (rows.isEmpty()) return csv;
    const QStringList names = rows.columns();
    Values line(names.begin(), names.end());
    line.emplace_back();
    csv.WriteCsvRow(line);
    for (const Row& row : rows) {
        for (int index = 0; index < row.size(); ++index) line[index] = row[index];
        csv.WriteCsvRow(line);
    }
    return csv;
}

}  // namespace bx
