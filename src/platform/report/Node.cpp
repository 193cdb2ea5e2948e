#include "platform/report/Node.h"

#include "platform/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace bx::report {

Node Node::parse(const QString& file, const QByteArray& json) {
    const QByteArray utf8 = decodeText(json).toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError) {
        const QString line = QString::number(utf8.left(error.offset).trimmed().count('\n') + 1);
        throw TemplateError({file, "regel " + line}, "Dit is geen geldige JSON (" + error.errorString() + ")");
    }
    return {{file, {}}, document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array())};
}

bool Node::is(QJsonValue::Type type, const QString& description) const {
    if (exists() && value_.type() != type) fail("Hier hoort " + description + " te staan");
    return exists();
}

double Node::number(double fallback) const {
    if (!is(QJsonValue::Double, "een getal")) return fallback;
    if (value_.toDouble() < 0 || value_.toDouble() > 2000) fail("Hier hoort een getal van 0 tot 2000 te staan");
    return value_.toDouble();
}

bool Node::flag(bool fallback) const {
    return is(QJsonValue::Bool, "true of false") ? value_.toBool() : fallback;
}

QString Node::text(const QString& fallback) const {
    if (!value_.isArray()) return is(QJsonValue::String, "een tekst") ? value_.toString() : fallback;
    QStringList lines;
    for (const Node& line : list()) lines << line.text();
    return lines.join(u'\n');
}

QColor Node::color(QColor fallback) const {
    if (!exists()) return fallback;
    const QColor color = QColor::fromString(text());
    if (!color.isValid()) fail("Hier hoort een kleur als \"#336699\" te staan");
    return color;
}

Value Node::value() const {
    if (value_.isBool()) return flag();
    return value_.isDouble() ? Value(Decimal::fromDouble(value_.toDouble())) : Value(text());
}

int Node::choice(const QStringList& options) const {
    const auto position = options.indexOf(text(options.first()));
    if (position < 0) fail("Kies uit " + options.join(", "));
    return static_cast<int>(position);
}

std::vector<Node> Node::list() const {
    std::vector<Node> nodes;
    if (!is(QJsonValue::Array, "een lijst [ ]")) return nodes;
    for (const auto& element : value_.toArray()) {
        nodes.push_back({{place_.file, place_.path + QString("[%1]").arg(nodes.size() + 1)}, element});
    }
    return nodes;
}

Node::Members Node::members(const QStringList& allowed) const {
    Members nodes;
    if (!is(QJsonValue::Object, "een blok { }")) return nodes;
    const QJsonObject object = value_.toObject();
    for (const QString& key : object.keys()) {
        if (!allowed.isEmpty() && !allowed.contains(key)) fail("De eigenschap '" + key + "' bestaat hier niet");
        nodes[key] = {{place_.file, place_.path.isEmpty() ? key : place_.path + "." + key}, object[key]};
    }
    return nodes;
}

}  // namespace bx::report
