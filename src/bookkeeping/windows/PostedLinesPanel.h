#pragma once

#include "bookkeeping/rules/BookChange.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The ledger lines of a posted booking. Choosing one lets the user move it to another account.
class PostedLinesPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit PostedLinesPanel(Database& db);

    void setLines(RowSet lines, const QString& hint);

signals:
    void accountChanged();

private:
    void ListView2_Click();
    void showEditor(bool shown);
    void setNewAccount(AccountNr account);
    void chooseAccount();
    void changeAccount();

    Database& db_;
    Row line_;  ///< the one in the editor
    AccountNr newAccount_ = 0;

    Grid* ListView2;
    QLabel* hint_ = paragraph("LblMessage_1");
    QLabel* LblGrootboekrekening = paragraph("LblGrootboekrekening");
    QLineEdit* TxtNewAccount = narrow(textBox("TxtNewAccount"), 7);
    QPushButton* apply_ = button("CmdSelectAccountnr_1", "Aanpassen");
    QGroupBox* Frame2;
};

}  // namespace bx
