#include "relations/windows/CardImport.h"

#include "relations/rules/ImportDoubles.h"
#include "relations/windows/frmAdres.h"

namespace bx {
namespace {

constexpr int ContactOfFirm = 3;  // in Lkp_Koppel

frmAdres& addressCard(Desktop& desktop) {
    if (!desktop.find<frmAdres>()) desktop.ArrangeDesktop();
    return *desktop.find<frmAdres>();
}

}  // namespace

CardImport::CardImport(Desktop& desktop, ImportedCard imported, ImportDefinition definition)
    : desktop_(desktop),
      card_(addressCard(desktop)),
      imported_(std::move(imported)),
      definition_(std::move(definition)) {}

CardEntry CardImport::makeNewCard(QWidget* teller) {
    if (!leaveEditMode() || !card_.SubAddNewEmpty()) return CardEntry::CardKept;
    // A card that was not saved whole must not linger, half made or unsaved: the next attempt would make it twice.
    try {
        if (imported_.isFirm()) card_.setField("KoppelReleatie", ContactOfFirm);
        for (int index = 0; index < ImportFieldCount; ++index) enterField(static_cast<ImportField>(index));
        // The numbers need the card saved, and a card saved without what its OK demands would stay, Annuleren or not.
        if (!card_.checkRequiredFields(teller)) {
            card_.cmdCancel_Click();
            return CardEntry::Refused;
        }
        card_.saveWithNumbers(numbersOf({ImportField::Email, ImportField::Phone, ImportField::Mobile}));
    } catch (...) {
        card_.cmdCancel_Click();
        throw;
    }
    leavesCard_ = !definition_.stayInEditMode;
    return CardEntry::Done;
}

CardEntry CardImport::copyToCard(RelationNr relation, const QList<ImportField>& fields) {
    if (!leaveEditMode()) return CardEntry::CardKept;
    const Row stored = readDouble(desktop_.context().gcnMain, relation);
    if (!stored["opnemen"].toBool() || desktop_.addressFilter() == AddressFilter::Old) {
        desktop_.setAddressFilter(AddressFilter::All);
    }
    card_.showRelation(relation);
    if (card_.relation() != relation) return CardEntry::Refused;  // the card has said why

    card_.beginEdit();
    try {
        if (imported_.isFirm()) card_.setField("KoppelReleatie", ContactOfFirm);
        imported_[ImportField::Information] += CrLf + stored["Informatie"].toString();
        for (const ImportField field : fields) enterField(field);
        card_.setField("Verwijderen", false);
        card_.setField("opnemen", true);
        // The fields that stay for the card's OK are not stored yet, the numbers are.
        const std::vector<ContactNumber> numbers = numbersOf(fields);
        if (definition_.stayInEditMode || !card_.finishEdit(numbers)) card_.addNumbers(numbers);
    } catch (...) {
        card_.cmdCancel_Click();
        throw;
    }
    return CardEntry::Done;
}

void CardImport::leaveCard() {
    if (std::exchange(leavesCard_, false)) card_.finishEdit();
}

void CardImport::handOver() {
    desktop_.mainWindow()->activateWindow();
    desktop_.bringToFront(&card_);
    card_.focusEditButton();
}

bool CardImport::leaveEditMode() {
    return !card_.isEditing() || card_.finishEdit();
}

void CardImport::enterField(ImportField field) {
    const QString column = imported_.columnOf(field);
    if (column.isEmpty()) return;
    if (field == ImportField::Salutation) {
        card_.setField(column, imported_.salutationCode);
    } else if (field == ImportField::Initials && imported_[field].isEmpty()) {
        card_.sGenInitiaal(imported_.isFirm() ? Person::Related : Person::Main);
    } else {
        card_.setField(column, imported_[field]);
    }
}

std::vector<ContactNumber> CardImport::numbersOf(const QList<ImportField>& fields) const {
    std::vector<ContactNumber> numbers;
    for (const ImportField field : fields) {
        if (const auto kind = definition_.numberKindOf(field)) numbers.push_back({imported_[field], *kind});
    }
    return numbers;
}

}  // namespace bx
