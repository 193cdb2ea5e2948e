#pragma once

#include "core/Desktop.h"
#include "relations/rules/ImportText.h"

namespace bx {

class frmAdres;

/// Enters an import on the address card as a user would, so that all the card's own rules apply.
class CardImport {
public:
    /// Opens the address card if need be.
    CardImport(Desktop& desktop, ImportedCard imported, ImportDefinition definition);

    // These two return false, with nothing imported, when the card that is being edited could not be left; a new card
    // also when it would lack what every card must have.
    bool makeNewCard();
    bool copyToCard(RelationNr relation, const QList<ImportField>& fields);

    /// Takes the user to the card.
    void handOver();

private:
    bool leaveEditMode();
    void enterField(ImportField field);
    void enterNumber(ImportField field);
    void finish();

    Desktop& desktop_;
    frmAdres& card_;
    ImportedCard imported_;
    ImportDefinition definition_;
};

}  // namespace bx
