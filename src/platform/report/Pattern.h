#pragma once

#include "platform/RowSet.h"

#include <functional>
#include <span>

namespace bx::report {

/// What the names in a template stand for at one point of a report.
struct Scope {
    const Row* row = nullptr;
    std::span<const Row> range;      ///< the rows that sums and counts run over
    const Fields* values = nullptr;  ///< for names that the row lacks
    const Scope* outer = nullptr;    ///< for names that both lack

    /// Throws for an unknown name.
    const Value& operator[](const QString& name) const;
};

/// One pair of braces: `{Name}`, `{sum(Name)}` or `{count()}`, each with an optional `:format`.
class Placeholder {
public:
    /// `source` is what stands between the braces. Throws when it makes no sense.
    explicit Placeholder(const QString& source);

    Value value(const Scope& scope) const;
    QString text(const Scope& scope) const;

private:
    enum class Function { None, Sum, Count };

    Function function_ = Function::None;
    QString name_;
    std::function<QString(const Value&)> format_;
};

/// Text with placeholders.
class Pattern {
public:
    Pattern() = default;
    explicit Pattern(const QString& source);

    bool isEmpty() const { return lines_.empty(); }
    /// A line whose placeholders are all empty is left out.
    QString text(const Scope& scope) const;
    /// As a statement with a question mark for every placeholder, whose value is added to `values`.
    QString statement(const Scope& scope, Values& values) const;

private:
    using Part = std::variant<QString, Placeholder>;
    std::vector<std::vector<Part>> lines_;
};

/// "Name" holds when the value is neither empty nor 0, and "!Name" when it is. An empty condition always holds.
class Condition {
public:
    Condition() = default;
    explicit Condition(const QString& source);

    bool holds(const Scope& scope) const;

private:
    std::optional<Placeholder> subject_;
    bool negated_ = false;
};

}  // namespace bx::report
