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

bool CardImport::makeNewCard() {
    if (!leaveEditMode() || !card_.SubAddNewEmpty()) return false;
    // A card that could not be saved must not linger: the next attempt would make it twice.
    auto discard = qScopeGuard([this] { card_.cmdCancel_Click(); });
    if (imported_.isFirm()) card_.setField("KoppelReleatie", ContactOfFirm);
    for (int index = 0; index < ImportFieldCount; ++index) enterField(static_cast<ImportField>(index));
    // The numbers need the card saved, and a card saved without what its OK demands would stay, Annuleren or not.
    if (!card_.checkRequiredFields()) return false;
    card_.cmdUpdate_Click();
    discard.dismiss();

    for (const ImportField field : {ImportField::Email, ImportField::Phone, ImportField::Mobile}) enterNumber(field);
    finish();
    return true;
}

bool CardImport::copyToCard(RelationNr relation, const QList<ImportField>& fields) {
    if (!leaveEditMode()) return false;
    const Row stored = readDouble(desktop_.context().gcnMain, relation);
    if (!stored["opnemen"].toBool() || desktop_.addressFilter() == AddressFilter::Old) {
        desktop_.setAddressFilter(AddressFilter::All);
    }
    card_.showRelation(relation);
    if (card_.relation() != relation) return false;  // the card has said why

    card_.beginEdit();
    if (imported_.isFirm()) card_.setField("KoppelReleatie", ContactOfFirm);
    imported_[ImportField::Information] += CrLf + stored["Informatie"].toString();
    for (const ImportField field : fields) {
        enterField(field);
        enterNumber(field);
    }
    card_.setField("Verwijderen", false);
    card_.setField("opnemen", true);
    finish();
    return true;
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

void CardImport::enterNumber(ImportField field) {
    if (const auto kind = definition_.numberKindOf(field)) card_.addNumber({imported_[field], *kind});
}

void CardImport::finish() {
    if (!definition_.stayInEditMode) card_.finishEdit();
}

}  // namespace bx
