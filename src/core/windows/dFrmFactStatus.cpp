#include "core/windows/dFrmFactStatus.h"

#include "core/rules/MasterTables.h"

#include <QHeaderView>

namespace bx {

dFrmFactStatus::dFrmFactStatus(QWidget* parent, const QString& prompt, const QStringList& texts,
                               const QString& selected)
    : Form("dFrmFactStatus", "Factuurstatus", parent) {
    QPushButton* OKButton = button("OKButton", "OK");
    QPushButton* CancelButton = button("CancelButton", "Annuleren");
    setLayout(column({row({top(Image1), grow(paragraph("Label1", withLf(prompt)))}), grow(List1), ChkCost,
                      row({stretch(), OKButton, CancelButton})}));
    Image1->hide();
    ChkCost->hide();
    setDefaultButton(OKButton);
    setCancelButton(CancelButton);
    setPreferredSize(460, 400);

    RowSet rows({"text"});
    for (const QString& text : texts) rows.append({text});
    List1->horizontalHeader()->hide();
    List1->setRows(std::move(rows));
    if (!List1->selectKey("text", selected)) List1->setCurrentRow(0);

    onClick(OKButton, this, [this, CancelButton] {
        if (List1->current()) return accept();
        tellToChoose(this, List1,
                     "U heeft niets geselecteerd, kies een item uit de lijst of druk op " + CancelButton->text());
    });
    onClick(CancelButton, this, &Form::reject);
    on(List1, &Grid::rowActivated, this, &Form::accept);
}

std::optional<int> dFrmFactStatus::ask() {
    return exec() == Accepted && List1->current() ? std::optional(List1->currentRow()) : std::nullopt;
}

std::optional<int> GetInvoiuceStatus(QWidget* parent, Database& db, int from, int to, const QString& prompt,
                                     const QString& statusText, bool showImage) {
    const RowSet statuses = invoiceStatuses(db, from, to);
    if (statuses.isEmpty()) {
        tell(parent, QString("Er is een fout ontstaan in module GetInvoiuceStatus met omschrijving:\n"
                             "Er zijn geen statussen van %1 tot en met %2")
                         .arg(from)
                         .arg(to));
        return std::nullopt;
    }
    dFrmFactStatus chooser(parent, prompt, statuses.texts("Status"), statusText);
    chooser.Image1->setVisible(showImage);
    const std::optional<int> position = chooser.ask();
    return position ? std::optional(statuses[*position]["StatusNr"].toInt()) : std::nullopt;
}

}  // namespace bx
