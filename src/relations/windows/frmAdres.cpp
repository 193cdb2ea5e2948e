#include "relations/windows/frmAdres.h"

#include "relations/rules/Cards.h"
#include "relations/windows/AddressPanel.h"
#include "relations/windows/CardCopying.h"
#include "relations/windows/Correspondence.h"
#include "relations/windows/DetailsPanel.h"
#include "relations/windows/FrmReadText.h"

#include <QApplication>

namespace bx {
namespace {

constexpr QSize ViewSize(772, 350);
constexpr QSize EditSize(872, 540);
constexpr char CheckTitle[] = "Belangrijke velden zijn niet gevuld";

QString captionFor(AddressFilter filter) {
    if (filter == AddressFilter::Current) return "Cliëntkaart";
    return filter == AddressFilter::All ? "Cliëntkaart (alle adressen)" : "Cliëntkaart (oude adressen)";
}

}  // namespace

frmAdres::frmAdres(Desktop& desktop)
    : AddressCard("frmAdres", {}, desktop.mainWindow()),
      desktop_(desktop),
      context_(desktop.context()),
      db_(context_.gcnMain) {
    auto* details = new DetailsPanel(db_, fields_);
    on(details, &DetailsPanel::statusChanged, names_, &NamesPanel::showStatus);
    names_->showStatus(true, false);
    setLayout(column({names_, new AddressPanel(fields_), grow(row({grow(numbers_, 3), grow(details, 4)})),
                      fields_.editOnly(editButtons()), buttonBar()}));
    layout()->setContentsMargins(6, 6, 6, 6);
    connectPanels();

    ChkInitiaal->setChecked(context_.ReadIniNumber("Defaults", "Initiaal", "1") == 1);
    ChkInitiaal->setVisible(context_.ReadIniFlag("Defaults", "InitiaalShowChk", "0"));
    frmAdres::setFilter(AddressFilter::Current);
    SetFields(false);
}

QWidget* frmAdres::editButtons() {
    QPushButton* CmdCopyEdited =
        button("CmdCopyEdited", "Kopieer naar &relatie", "Gegevens kopiëren naar gerelateerde kaarten");
    QPushButton* Command1 = button("Command1", "Nieuw Kopie");
    QPushButton* cmdUpdate = button("cmdUpdate", "O&pslaan", "Tussentijds opslaan");
    onClick(CmdCopyEdited, this, &frmAdres::CmdCopyEdited_Click);
    onClick(Command1, this, &frmAdres::Command1_Click);
    onClick(cmdUpdate, this, &frmAdres::cmdUpdate_Click);
    return panel("PicButtons", row({ChkInitiaal, stretch(), CmdCopyEdited, Command1, cmdUpdate}));
}

QWidget* frmAdres::buttonBar() {
    QToolButton* CmdImport = iconButton("CmdImport", "import", "Cliëntkaart inlezen uit tekst");
    QToolButton* labelButton =
        iconButton("CmdMail_0", "label", "Adreslabel (kan gekopieerd worden naar andere applicaties)");
    QToolButton* mailButton = iconButton("CmdMail_1", "mail", "Zend een e-mail naar deze relatie");
    QPushButton* findButton = button("CmdZoek_0", "&Zoek", "Zoeken in het veld waarin de cursor staat");
    QPushButton* findNextButton = button("CmdZoek_1", "Zoek vol&gende");
    QPushButton* CmdAdd = button("CmdAdd", "&Nieuw", "Nieuwe cliëntkaart aanmaken");
    QPushButton* cmdCancel = fields_.editOnly(button("cmdCancel", "Annuleren"));
    setCancelButton(cmdCancel);

    onClick(CmdImport, this, [this] { desktop_.open<FrmReadText>(Placement::Floating); });
    onClick(labelButton, this, &frmAdres::showLabel);
    onClick(mailButton, this, [this] {
        if (hasCard()) mailRelation(this, context_, relation());
    });
    onClick(findButton, this, [this] { sFindAddress(searchColumn_, Search::Anew); });
    onClick(findNextButton, this, [this] { sFindAddress(searchColumn_, Search::Next); });
    on(navigation_, &NavigationBar::moved, this, &frmAdres::moveTo);
    onClick(CmdAdd, this, &frmAdres::CmdAdd_Click);
    onClick(cmdCancel, this, &frmAdres::cmdCancel_Click);
    onClick(cmdEdit, this, &frmAdres::cmdEdit_Click);

    QLayout* bar = row({CmdImport, labelButton, mailButton, findButton, findNextButton, stretch(), navigation_,
                        stretch(), CmdAdd, cmdCancel, cmdEdit});
    bar->setSpacing(4);
    return panel("picStatBox", bar);
}

void frmAdres::connectPanels() {
    on(&fields_, &CardFields::modeChanged, numbers_, &NumbersPanel::setEditing);
    on(&fields_, &CardFields::searchableLeft, this, [this](const QString& column) { searchColumn_ = column; });
    on(&fields_, &CardFields::searchWanted, this,
       [this](const QString& column) { sFindAddress(column, Search::Anew); });
    for (const Person person : {Person::Main, Person::Related}) {
        on(&names_->person(person), &PersonPanel::firstNameLeft, this, [this, person] { sGenInitiaal(person); });
        onClick(ChkInitiaal, this, [this, person] { sGenInitiaal(person); });
    }
}

bool frmAdres::Form_KeyDown(const QKeyEvent& key) {
    if (key.key() != Qt::Key_PageUp && key.key() != Qt::Key_PageDown) return false;
    page(key.key() == Qt::Key_PageDown);
    return true;
}

bool frmAdres::Form_QueryUnload(CloseReason) {
    if (!isEditing()) return true;
    const bool changed = !typedCard().changedFrom(stored_).empty();
    const Answer keep = changed ? ask(this, "Wilt u de wijzigingen in deze kaart bewaren?", windowTitle()) : Answer::No;
    if (keep == Answer::Cancel) return false;
    if (keep == Answer::Yes) return finishEdit();
    if (!numbers_->settleTypedNumber()) return false;
    cmdCancel_Click();
    return true;
}

// Showing a card

void frmAdres::setFilter(AddressFilter filter) {
    if (!storeCard()) throw InputError("De kaart die u bewerkt is nog niet opgeslagen.");
    list_.load(filter);
    setWindowTitle(captionFor(filter));
    if (isEditing() && list_.size() == 0) SetFields(false);
    showCard(list_.at(0));
}

void frmAdres::showCard(RelationNr relation) {
    lastShown_ = relation;
    if (auto card = readCard(db_, relation)) return display(std::move(*card));
    Row blank = db_.emptyRow("Tbl_ADRES");
    blank.set("opnemen", true);
    display(std::move(blank));
}

void frmAdres::display(Row card) {
    stored_ = beforeEdit_ = std::move(card);
    fields_.show(stored_);
    names_->showNumber(relation());
    names_->clearDateError();
    numbers_->showCard(relation());
    showPosition();
    context_.gintAdresnummer = relation();
    desktop_.refreshPanels();
}

void frmAdres::showPosition() {
    const int count = list_.size() + (isNew() ? 1 : 0);
    const int position = isNew() ? count : list_.positionOf(relation()) + 1;
    navigation_->setStatus(QString("Kaart: %1 van %2").arg(position).arg(count));
}

void frmAdres::SetFields(bool editing) {
    fields_.setEditing(editing);
    cmdEdit->setText(editing ? "O&K" : "&Edit");
    cmdEdit->setToolTip(editing ? "Wijzigingen bewaren en terug naar raadpleegscherm" : "Aanpassen cliëntkaart");
    cmdEdit->setFocusPolicy(editing ? Qt::StrongFocus : Qt::ClickFocus);
    setBackColor(cmdEdit, editing ? bgr(0x00FF00) : QColor());
    desktop_.EnablePanelButtons(!editing);
    const QSize size = editing ? EditSize : ViewSize;
    // The desktop places the panels beside the card.
    setPreferredSize(size.width(), size.height(), Widening::None);
    names_->person(Person::Main).focusFirstName();
}

// Going to another card

bool frmAdres::checksFields() const {
    return isEditing() && context_.ReadIniNumber("Defaults", "CheckEmptyAdressFields", "1") == 1;
}

bool frmAdres::checkRequiredFields(QWidget* teller) {
    if (!checksFields()) return true;
    const QString errors = checkCard(typedCard()).errors;
    if (errors.isEmpty()) return true;
    tell(teller, errors, CheckTitle, Icon::Critical);
    return false;
}

bool frmAdres::sCheckEmptyFields() {
    if (!checkRequiredFields(this)) return false;
    if (!checksFields()) return true;
    const QString warnings = checkCard(typedCard()).warnings;
    return warnings.isEmpty() || !confirm(this, warnings + "\nWilt u deze velden invullen alvorens verder te gaan?",
                                          CheckTitle, Icon::Exclamation);
}

/// Stores all that was typed, before the card is left.
bool frmAdres::storeCard() {
    if (!isEditing()) return true;
    if (!numbers_->settleTypedNumber()) return false;
    cmdUpdate_Click();
    return true;
}

void frmAdres::moveTo(Move move) {
    if (!sCheckEmptyFields() || !storeCard()) return;
    const int position = list_.positionOf(relation());
    const int target = positionAfter(move, position, list_.size());
    if (target == position && (move == Move::Next || move == Move::Previous)) QApplication::beep();
    showCard(list_.at(target));
}

void frmAdres::showRelation(RelationNr relation) {
    if (!sCheckEmptyFields()) return;
    search_.setValue(QString::number(relation));
    goToMatch("Adresnummer", Search::Anew);
}

void frmAdres::returnTo(RelationNr relation) {
    if (relation != this->relation() && list_.positionOf(relation) >= 0 && sCheckEmptyFields() && storeCard()) {
        showCard(relation);
    }
}

void frmAdres::sFindAddress(const QString& column, Search search) {
    if (!sCheckEmptyFields()) return;
    if ((search == Search::Next && search_.hasValue()) || search_.askValue(column)) goToMatch(column, search);
}

void frmAdres::goToMatch(const QString& column, Search search) {
    if (!storeCard()) return;
    const RelationNr found = search_.find(column, search == Search::Next ? list_.positionOf(relation()) + 1 : 0);
    if (found != 0) {
        showCard(found);
    } else {
        context_.gintAdresnummer = relation();
    }
}

// Editing

void frmAdres::cmdEdit_Click() {
    if (isEditing()) {
        finishEdit();
    } else {
        beginEdit();
    }
}

void frmAdres::beginEdit() {
    if (isEditing() || relation() == 0) return;
    showCard(relation());
    SetFields(true);
}

bool frmAdres::finishEdit(const std::vector<ContactNumber>& numbers) {
    names_->clearDateError();
    if (!sCheckEmptyFields() || !numbers_->settleTypedNumber()) return false;
    if (isEditing()) saveWithNumbers(numbers);
    SetFields(false);
    list_.load(list_.filter());
    showCard(list_.positionOf(relation()) >= 0 ? relation() : list_.at(0));
    return true;
}

void frmAdres::saveWithNumbers(const std::vector<ContactNumber>& numbers) {
    names_->clearDateError();
    const Row typed = typedCard();
    const SavedCard saved = saveCard(db_, typed, stored_, numbers);
    if (isNew()) {
        list_.load(list_.filter(), saved.relation);
        showCard(saved.relation);
    } else {
        stored_ = typed;
        if (!numbers.empty()) numbers_->showCard(saved.relation);
    }
    if (!saved.doubles.isEmpty()) numbers_->tellDouble();
}

void frmAdres::addNumbers(const std::vector<ContactNumber>& numbers) {
    const QStringList doubles = bx::addNumbers(db_, relation(), numbers);
    numbers_->showCard(relation());
    if (!doubles.isEmpty()) numbers_->tellDouble();
}

void frmAdres::cmdCancel_Click() {
    SetFields(false);
    list_.load(list_.filter(), lastShown_);
    showCard(lastShown_);
}

void frmAdres::sGenInitiaal(Person person) {
    if (isEditing() && ChkInitiaal->isChecked()) names_->person(person).fillInitials();
}

void frmAdres::CmdAdd_Click() {
    const NewCard choice = isEditing() ? NewCard::Empty : askNewCard(this);
    if (choice == NewCard::Empty) SubAddNewEmpty();
    if (choice == NewCard::Copy) SubAddKopie();
}

bool frmAdres::SubAddNewEmpty() {
    if (!storeCard()) return false;
    SetFields(true);
    display(newCard(context_));
    return true;
}

void frmAdres::Command1_Click() {
    if (confirmOk(
            this,
            "Met deze functie maakt u een kopie aan van deze cliëntkaart. Handig bij cliënten die één adres delen",
            "Kopieren cliëntkaart", Icon::None)) {
        SubAddKopie();
    }
}

void frmAdres::SubAddKopie() {
    if (!hasCard() || !storeCard()) return;
    const Row source = stored_;
    SubAddNewEmpty();
    fields_.show(copyOfCard(context_, source));
    cmdUpdate_Click();

    if (offerNumbersForCopy(this, db_, source, stored_)) numbers_->showCard(relation());
    if (offerLinkForCopy(this, db_, source, stored_)) desktop_.refreshPanels();
}

void frmAdres::CmdCopyEdited_Click() {
    const auto choice = askLinkedCards(this, db_, beforeEdit_);
    if (!choice || !storeCard()) return;
    beforeEdit_ = stored_;
    copyToLinkedCards(this, db_, stored_, *choice);
}

void frmAdres::showLabel() {
    const QString question =
        "U moet eventuele veranderingen eerst opslaan alvorens u deze functie kan gebruiken.\nNu opslaan?";
    if (!hasCard() || (isEditing() && !confirm(this, question, "Adreslabel"))) return;
    if (storeCard()) showAddressLabel(this, context_, relation());
}

}  // namespace bx
