#pragma once

#include "platform/report/Template.h"

#include <QJsonValue>

#include <map>

namespace bx::report {

/// A JSON value that knows its place in a template, and names it when it is not what the reader asks for.
/// An absent value gives the fallback, or nothing.
class Node {
public:
    using Members = std::map<QString, Node>;

    Node() = default;
    static Node parse(const QString& file, const QByteArray& json);

    const Place& place() const { return place_; }
    bool exists() const { return !value_.isUndefined(); }
    [[noreturn]] void fail(const QString& problem) const { throw TemplateError(place_, problem); }

    double number(double fallback = 0) const;
    bool flag(bool fallback = false) const;
    /// A text, or a list of texts as its lines.
    QString text(const QString& fallback = {}) const;
    QColor color(QColor fallback = {}) const;
    Value value() const;
    /// The position of the text among `options`; 0 when absent.
    int choice(const QStringList& options) const;
    std::vector<Node> list() const;
    /// Fails for a key outside `allowed`, unless that is empty.
    Members members(const QStringList& allowed = {}) const;

private:
    Node(Place place, QJsonValue value) : place_(std::move(place)), value_(std::move(value)) {}
    bool is(QJsonValue::Type type, const QString& description) const;

    Place place_;
    QJsonValue value_{QJsonValue::Undefined};
};

}  // namespace bx::report
