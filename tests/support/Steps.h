#pragma once

// What a user does in the same way in many places.

#include "support/Driver.h"

namespace bx::test {

/// Expects a dialog, which is left with this button.
void expectButton(Driver& ui, const QString& dialog, const QString& button);
/// Expects the dialog with a list to choose from, and chooses the line that begins with `text`.
void expectChoice(Driver& ui, const QString& text);
/// Expects the questions about the number of the practice's very first invoice.
void expectFirstNumber(Driver& ui, const QString& number);

void showTab(const Window& window, int tab);
/// On the card of an invoice or a purchase: stores the open line, if any, and starts one for the product.
void startLine(Driver& ui, const Window& card, const QString& product);
/// On the report screen: selects the report whose title begins with `title`, in whichever category.
void chooseReport(const Window& screen, const QString& title);

/// The program's font at another size while it lives, as a user may choose it for the desktop.
class FontSize {
public:
    explicit FontSize(int points);
    ~FontSize();

private:
    QFont normal_;
};

}  // namespace bx::test
