#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

namespace bx::test {

/// The application on a laptop screen that nobody sees. It touches neither the user's home nor their display, and does
/// not depend on their language.
class Headless {
public:
    Headless(int& argc, char** argv);

private:
    QTemporaryDir home_;
    std::optional<QApplication> application_;
};

}  // namespace bx::test
