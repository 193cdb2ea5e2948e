#pragma once

#include "core/Desktop.h"
#include "masterdata/rules/MasterRows.h"
#include "masterdata/windows/FieldPanel.h"

namespace bx {

/// The editor of all master tables. What it shows of each comes from the screen definitions.
class frmStamgegevensX : public Form {
public:
    explicit frmStamgegevensX(Desktop& desktop);

protected:
    void Form_Activate() override;
    bool Form_QueryUnload(CloseReason reason) override;
    void Form_Unload() override;

private:
    enum class State { Viewing, Editing, EditingKey, Adding };

    void layOut();
    void DataList1_Click();
    void showScreen(Screen screen);
    /// Reads the table again and shows the row with that key, or else the first.
    void showRows(const Value& key = {});
    /// Shows the row as it is stored; in an empty table, a blank one that typing turns into a new row.
    void showRow(int position);
    void MSHFlexGrid1_RowChange(int position);

    void setState(State state);
    void beginEditing();
    /// Null in an empty table.
    const Row* storedRow() const { return position_ < 0 ? nullptr : &MSHFlexGrid1->rowAt(position_); }
    /// Nothing when the row has been saved.
    std::optional<Refusal> save(const RowChange& change);

    /// False when the input was refused.
    bool CmdOk_Click();
    void CmdAdd_Click();
    void CmdDelete_Click();
    void CmdDefault_Click();
    void CmdUnlockKey_Click();
    void CmdChangePass_Click();
    void CmdListing_Click(const QString& column);

    Desktop& desktop_;
    Context& context_;
    Screen screen_;
    State state_ = State::Viewing;
    int position_ = -1;  ///< of the grid row that the panel belongs to

    Grid* DataList1 = new Grid("DataList1", {{.field = "Description"}});
    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
    QLabel* LblMessage = paragraph("LblMessage");
    QVBoxLayout* fieldRoom_ = column({});
    FieldPanel* fields_ = nullptr;
    QToolButton* CmdUnlockKey = iconButton("CmdUnlockKey", "unlock", "Ontgrendel het eerste veld");
    QPushButton* CmdDefault = button("CmdDefault", "Stel in als Standaard");
    QPushButton* CmdChangePass = button("CmdChangePass", "Verander password");
    QPushButton* CmdDefaults = button("CmdDefaults", "Standaard instellingen");
    QPushButton* CmdDelete = button("CmdDelete", "&Verwijderen");
    QPushButton* CmdAdd = button("CmdAdd", "&Nieuw");
    QPushButton* cmdCancel = button("cmdCancel", "&Annuleren");
    QPushButton* CmdOk = bold(button("CmdOk", "&OK"));
    QPushButton* cmdClose = button("cmdClose", "&Sluiten");
};

}  // namespace bx
