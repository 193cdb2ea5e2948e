#include "platform/report/Pattern.h"

#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/Text.h"

#include <QRegularExpression>

#include <map>

namespace bx::report {
namespace {

using Format = std::function<QString(const Value&)>;

Format numberAs(NumberFormat format) {
    return [format](const Value& value) { return formatNumber(value.toDecimal(), format); };
}

QString amountOrNothing(Decimal amount) {
    return amount.isZero() ? QString() : formatNumber(amount, NumberFormat::Standard);
}

Format formatNamed(const QString& name) {
    static const std::map<QString, Format> formats{
        {"", [](const Value& value) { return withLf(displayText(value)).trimmed(); }},
        {"name", [](const Value& value) { return withLf(value.toString()).trimmed().replace("  ", " "); }},
        {"number", numberAs(NumberFormat::Plain)},
        {"price", numberAs(NumberFormat::Price)},
        {"amount", numberAs(NumberFormat::Standard)},
        {"currency", numberAs(NumberFormat::Currency)},
        {"nonzero", [](const Value& value) { return amountOrNothing(value.toDecimal()); }},
        {"debit", [](const Value& value) { return amountOrNothing(std::max(value.toDecimal(), Decimal())); }},
        {"credit", [](const Value& value) { return amountOrNothing(std::max(-value.toDecimal(), Decimal())); }},
        {"date", [](const Value& value) { return formatDate(value.toDate()); }},
        {"longdate", [](const Value& value) { return formatDate(value.toDate(), "d MMMM yyyy"); }},
        {"weekdate", [](const Value& value) { return formatDate(value.toDate(), "dddd d MMMM yyyy"); }},
    };
    const auto found = formats.find(name.toLower());
    if (found == formats.end()) throw Error("De notatie '" + name + "' bestaat niet");
    return found->second;
}

}  // namespace

const Value& Scope::operator[](const QString& name) const {
    if (row && row->has(name)) return (*row)[name];
    if (values) {
        const auto found = std::ranges::find_if(*values, [&](const Field& one) { return sameText(one.name, name); });
        if (found != values->end()) return found->value;
    }
    if (!outer) throw Error("Het veld '" + name + "' bestaat niet");
    return (*outer)[name];
}

Placeholder::Placeholder(const QString& source) : format_(formatNamed(source.section(u':', 1))) {
    static const QRegularExpression syntax(R"(^(?:(\w+)|sum\((\w+)\)|count\(\))$)");
    const QRegularExpressionMatch match = syntax.match(source.section(u':', 0, 0));
    if (!match.hasMatch()) throw Error("'" + source + "' is geen veld, sum(veld) of count()");
    function_ = match.hasCaptured(1) ? Function::None : match.hasCaptured(2) ? Function::Sum : Function::Count;
    name_ = match.captured(1) + match.captured(2);
}

Value Placeholder::value(const Scope& scope) const {
    if (function_ == Function::None) return scope[name_];
    if (function_ == Function::Count) return scope.range.size();
    const QByteArray name = name_.toUtf8();
    Decimal sum;
    for (const Row& row : scope.range) sum += row[name.constData()].toDecimal();
    return sum;
}

QString Placeholder::text(const Scope& scope) const {
    const Value shown = value(scope);
    return shown.isNull() ? QString() : format_(shown);
}

Pattern::Pattern(const QString& source) {
    if (source.isEmpty()) return;
    for (QString rest : source.split(u'\n')) {
        std::vector<Part>& parts = lines_.emplace_back();
        for (qsizetype open = rest.indexOf(u'{'); open >= 0; open = rest.indexOf(u'{')) {
            const qsizetype close = rest.indexOf(u'}', open);
            if (close < 0) throw Error("Na '" + rest.mid(open) + "' ontbreekt een }");
            if (open > 0) parts.emplace_back(rest.first(open));
            parts.emplace_back(Placeholder(rest.sliced(open + 1, close - open - 1)));
            rest.remove(0, close + 1);
        }
        if (!rest.isEmpty()) parts.emplace_back(rest);
    }
}

QString Pattern::text(const Scope& scope) const {
    QStringList lines;
    for (const std::vector<Part>& parts : lines_) {
        QString line;
        bool hasPlaceholder = false;
        bool hasValue = false;
        for (const Part& part : parts) {
            const auto* placeholder = std::get_if<Placeholder>(&part);
            const QString text = placeholder ? placeholder->text(scope) : std::get<QString>(part);
            hasPlaceholder |= placeholder != nullptr;
            hasValue |= placeholder && !text.isEmpty();
            line += text;
        }
        if (hasValue || !hasPlaceholder) lines << line.trimmed();
    }
    return lines.join(u'\n');
}

QString Pattern::statement(const Scope& scope, Values& values) const {
    QString sql;
    for (const std::vector<Part>& parts : lines_) {
        for (const Part& part : parts) {
            const auto* placeholder = std::get_if<Placeholder>(&part);
            if (placeholder) values.push_back(placeholder->value(scope));
            sql += placeholder ? "?" : std::get<QString>(part);
        }
        sql += u'\n';
    }
    return sql;
}

Condition::Condition(const QString& source) : negated_(source.startsWith(u'!')) {
    if (!source.isEmpty()) subject_.emplace(source.mid(negated_ ? 1 : 0));
}

bool Condition::holds(const Scope& scope) const {
    if (!subject_) return true;
    const Value value = subject_->value(scope);
    const bool filled = value.isNumeric() ? value.toBool() : !value.toBytes().trimmed().isEmpty();
    return filled != negated_;
}

}  // namespace bx::report
