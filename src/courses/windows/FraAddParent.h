#pragma once

#include "platform/widgets/Kit.h"
#include "platform/widgets/OptionPair.h"
#include "relations/rules/Names.h"

namespace bx {

/// A pop-up below a field of the project card, to pick a linked card and the form of its name.
class FraAddParent : public Form {
public:
    struct Choice {
        RelationNr card;
        Formality formality;
    };

    /// `cards` are rows of parentChoices().
    FraAddParent(QWidget* anchor, const RowSet& cards);

    /// Nothing after Escape or a click elsewhere.
    std::optional<Choice> ask();

protected:
    bool Form_KeyDown(const QKeyEvent& key) override;

private:
    Grid* DataList1 = new Grid("DataList1", {{"Naam", "Naam", 200}});
    OptionPair* OptFormeel = new OptionPair("OptFormeel", "Formeel", "Informeel");
};

}  // namespace bx
