#pragma once

#include <QString>

namespace bx {

/// Gives the QApplication its title, look, locale and Dutch standard texts. Only the program itself ends it.
void prepareApplication(const QString& title);

}  // namespace bx
