#pragma once

#include "core/Desktop.h"
#include "relations/windows/CardSearch.h"
#include "relations/windows/NamesPanel.h"
#include "relations/windows/NumbersPanel.h"

namespace bx {

/// The address card: shows one relation at a time, makes it the current one, and edits it.
///
/// Edit mode is no transaction. Going to another card saves the one that is left, and Annuleren drops only what has
/// not been saved. A save that fails throws, so whatever wanted it stops and the boxes keep what was typed.
class frmAdres : public AddressCard {
public:
    explicit frmAdres(Desktop& desktop);

    void showRelation(RelationNr relation) override;
    void returnTo(RelationNr relation) override;
    void setFilter(AddressFilter filter) override;
    void page(bool forward) override { moveTo(forward ? Move::Next : Move::Previous); }

    /// 0 while the card is new, or blank because the filter has no cards.
    RelationNr relation() const { return stored_["adresnummer"].toInt(); }
    bool isEditing() const { return fields_.isEditing(); }

    // What the user can do, for those who fill a card on the user's behalf.

    /// Edit. Does nothing on a blank card.
    void beginEdit();
    /// OK: checks, saves and returns to view mode; false when the checks keep the card in edit mode. The numbers are
    /// added as the card is saved (see saveWithNumbers()), and not when it stays in edit mode.
    bool finishEdit(const std::vector<ContactNumber>& numbers = {});
    /// The part of OK's checks that nothing passes: the fields that every card must have. False, after a message over
    /// `teller`, when one is empty.
    bool checkRequiredFields(QWidget* teller);
    /// Opslaan: saves without checks and stays in edit mode.
    void cmdUpdate_Click() { saveWithNumbers({}); }
    /// Opslaan with numbers added to the card, in one go: whatever fails, nothing is stored. A number that the card
    /// has already is left out, and the user is told.
    void saveWithNumbers(const std::vector<ContactNumber>& numbers);
    /// Annuleren: drops what has not been saved and returns to view mode.
    void cmdCancel_Click();
    /// Starts a new card; false when the card that was being edited could not be left.
    bool SubAddNewEmpty();
    /// Types a value into the control of that column.
    void setField(const QString& column, const Value& value) { fields_.set(column, value); }
    void sGenInitiaal(Person person);
    /// For a saved card, all of them or none, whatever is being edited. An empty number is skipped, and one that the
    /// card has already is left out after a message.
    void addNumbers(const std::vector<ContactNumber>& numbers);
    void focusEditButton() { cmdEdit->setFocus(); }

protected:
    bool Form_KeyDown(const QKeyEvent& key) override;
    bool Form_QueryUnload(CloseReason reason) override;

private:
    enum class Search { Anew, Next };

    QWidget* editButtons();
    QWidget* buttonBar();
    void connectPanels();

    bool isNew() const { return isEditing() && relation() == 0; }
    bool hasCard() const { return isEditing() || relation() != 0; }
    Row typedCard() const { return fields_.applyTo(stored_); }

    void showCard(RelationNr relation);
    void display(Row card);
    void showPosition();
    void SetFields(bool editing);

    bool checksFields() const;
    bool sCheckEmptyFields();
    bool storeCard();
    void moveTo(Move move);
    void sFindAddress(const QString& column, Search search);
    void goToMatch(const QString& column, Search search);

    void cmdEdit_Click();
    void CmdAdd_Click();
    void Command1_Click();
    void SubAddKopie();
    void CmdCopyEdited_Click();
    void showLabel();

    Desktop& desktop_;
    Context& context_;
    Database& db_;
    CardList list_{db_};
    CardSearch search_{this, list_};
    QString searchColumn_ = "VOORNAAM";
    CardFields fields_{db_};

    Row stored_;                // as the database has it, or the defaults of a new card
    Row beforeEdit_;            // as it was when editing began, whatever has been saved since
    RelationNr lastShown_ = 0;  // where Annuleren on a new card returns to

    NamesPanel* names_ = new NamesPanel(context_, fields_);
    NumbersPanel* numbers_ = new NumbersPanel(db_);
    NavigationBar* navigation_ = new NavigationBar({"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"},
                                                   {"Eerste kaart", "Vorige kaart", "Volgende kaart", "Laatste kaart"});
    QCheckBox* ChkInitiaal = checkBox("ChkInitiaal", "Automatisch initiaal");
    QPushButton* cmdEdit = button("cmdEdit", {});
};

}  // namespace bx
