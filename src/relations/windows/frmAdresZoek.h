#pragma once

#include "core/Codes.h"
#include "platform/Database.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The client list: all cards of a filter, sorted on any column and searched in that column by typing.
class frmAdresZoek : public Form {
public:
    /// It lies on the `desktop`, the main window's room for windows on the screen: at its left, below the toolbar.
    frmAdresZoek(QWidget* parent, Database& db, AddressFilter filter, QRect desktop);

    /// The card to go to; nothing when the list was only closed.
    std::optional<RelationNr> ask();

private:
    int searchColumn() const { return std::max(MSHFlexGrid1->sortColumn(), 0); }
    QString searchCaption() const { return MSHFlexGrid1->columns().at(searchColumn()).caption; }

    void MSHFlexGrid1_Sorted();
    bool MSHFlexGrid1_KeyPress(const QKeyEvent& key);
    void search(const QString& text);
    void selectRow(int position);
    void captionSelectButton();
    void CmdSelect_Click();

    Grid* MSHFlexGrid1;
    QLabel* LblText = label("LblText");
    QPushButton* CmdSelect = button("CmdSelect", "Selecteer adres");
    QString searchText_;
    int foundRow_ = 0;
};

}  // namespace bx
