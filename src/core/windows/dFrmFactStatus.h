#pragma once

#include "platform/Database.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// Picks one text from a short list.
class dFrmFactStatus : public Form {
public:
    /// Starts on `selected`, or else on the first text.
    dFrmFactStatus(QWidget* parent, const QString& prompt, const QStringList& texts, const QString& selected);

    /// The position of the text; nothing when cancelled.
    std::optional<int> ask();

    // Hidden until the caller shows them.
    QLabel* const Image1 = picture("Image1", "warning", 32);
    QCheckBox* const ChkCost = checkBox("ChkCost", "Administratie kosten Afdrukken");

private:
    Grid* List1 = new Grid("List1", {{"text"}});
};

/// Lets the user pick one of the statuses with a number from `from` to `to`, starting on the one named `statusText`.
std::optional<int> GetInvoiuceStatus(QWidget* parent, Database& db, int from, int to, const QString& prompt,
                                     const QString& statusText, bool showImage);

}  // namespace bx
