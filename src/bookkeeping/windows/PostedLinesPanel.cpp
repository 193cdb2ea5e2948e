#include "bookkeeping/windows/PostedLinesPanel.h"

#include "core/windows/dFrmListing.h"

namespace bx {

PostedLinesPanel::PostedLinesPanel(Database& db)
    : QGroupBox("Journaalpost"),
      db_(db),
      ListView2(
          new Grid("ListView2", {
                                    {.field = "Journaalpost", .caption = "Journaalpost", .width = 233, .stretch = true},
                                    {"Debet", "Debet", 100, NumberFormat::Standard},
                                    {"Credit", "Credit", 100, NumberFormat::Standard},
                                })) {
    QPushButton* choose = button("CmdSelectAccountnr_0", "Grootboekrek");
    QPushButton* close = button("CmdSelectAccountnr_2", "Sluiten");
    Frame2 = group("Frame2", "Wijzig grootboekrekening ",
                   column({
                       row({grow(LblGrootboekrekening), new QLabel("->>"), TxtNewAccount, choose}),
                       row({stretch(), apply_, close}),
                   }));
    setObjectName("Frame3");
    setLayout(column({grow(ListView2), hint_, Frame2}));
    setLocked(TxtNewAccount, true);
    showEditor(false);

    on(ListView2, &Grid::rowClicked, this, &PostedLinesPanel::ListView2_Click);
    on(ListView2, &Grid::currentRowChanged, this, &PostedLinesPanel::ListView2_Click);
    onClick(choose, this, &PostedLinesPanel::chooseAccount);
    onEvent(TxtNewAccount, QEvent::MouseButtonRelease, [this](QEvent&) {
        chooseAccount();
        return true;
    });
    onClick(apply_, this, &PostedLinesPanel::changeAccount);
    onClick(close, this, [this] { showEditor(false); });
}

void PostedLinesPanel::setLines(RowSet lines, const QString& hint) {
    if (lines.isEmpty() && !hint.isEmpty()) {
        lines = RowSet({"Journaalpost", "Debet", "Credit"});
        lines.append({"Geen journaalposten bekend", {}, {}});
    }
    ListView2->setRows(std::move(lines));
    hint_->setText(hint);
    showEditor(false);
}

void PostedLinesPanel::ListView2_Click() {
    const Row* line = ListView2->current();
    if (!line || !line->has("gbRekeningnummer")) return showEditor(false);
    line_ = *line;
    LblGrootboekrekening->setText(line_["Journaalpost"].toString());
    setNewAccount(line_["gbRekeningnummer"].toInt());
    showEditor(true);
}

void PostedLinesPanel::showEditor(bool shown) {
    Frame2->setVisible(shown);
    hint_->setVisible(!shown);
}

void PostedLinesPanel::setNewAccount(AccountNr account) {
    newAccount_ = account;
    TxtNewAccount->setText(QString::number(account));
    apply_->setEnabled(account != line_["gbRekeningnummer"].toInt());
}

void PostedLinesPanel::chooseAccount() {
    const auto choice = ListSelect(this, "Selecteer een alternatieve rekening voor de journaalpostrekening",
                                   replacementAccounts(db_), "Selecteer grootboekrekening");
    if (choice) setNewAccount(choice->key.toInt());
}

void PostedLinesPanel::changeAccount() {
    if (!confirm(this,
                 "Wilt u de rekening in de regel '" + LblGrootboekrekening->text() + "' veranderen in " +
                     TxtNewAccount->text(),
                 "Wijzigen rekeningnummer", Icon::Question, Answer::No)) {
        return;
    }
    ChangeLineAccount(db_, line_, newAccount_);
    emit accountChanged();
}

}  // namespace bx
