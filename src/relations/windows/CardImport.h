#pragma once

#include "core/Desktop.h"
#include "relations/rules/ImportText.h"
#include "relations/rules/Numbers.h"

namespace bx {

class frmAdres;

/// How an entry on the card ended.
enum class CardEntry {
    Done,
    CardKept,  ///< the card that was being edited could not be left, and the user mends it there
    Refused,   ///< after a message nothing was entered, and the user mends the import
};

/// Enters an import on the address card as a user would, so that all the card's own rules apply.
///
/// What is stored is stored in one go: the new card with its numbers, or the numbers of a copy, with the copied fields
/// when the card is left at once. When that fails, nothing is, and the card shows what it showed before.
class CardImport {
public:
    /// Opens the address card if need be.
    CardImport(Desktop& desktop, ImportedCard imported, ImportDefinition definition);

    /// The refusal of a card that lacks what every card must have is told over `teller`.
    CardEntry makeNewCard(QWidget* teller);
    CardEntry copyToCard(RelationNr relation, const QList<ImportField>& fields);

    /// After the entry: leaves the card's edit mode unless the import asks to stay in it.
    void leaveCard();
    /// Takes the user to the card.
    void handOver();

private:
    bool leaveEditMode();
    void enterField(ImportField field);
    std::vector<ContactNumber> numbersOf(const QList<ImportField>& fields) const;

    Desktop& desktop_;
    frmAdres& card_;
    ImportedCard imported_;
    ImportDefinition definition_;
    bool leavesCard_ = false;
};

}  // namespace bx
