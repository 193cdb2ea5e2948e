#pragma once

#include <QStringList>

#include <functional>

namespace bx {

/// Replaces each "{", digit and the character after it, normally "}", by the text for that digit.
/// A brace without a digit is no placeholder and stays.
QString fillPlaceholders(const QString& text, const std::function<QString(int digit)>& textFor);

/// Puts the values in the place of {1} to {5}. Of any other placeholder only the opening brace remains.
QString GetTemplateText(const QString& text, const QStringList& values);

}  // namespace bx
