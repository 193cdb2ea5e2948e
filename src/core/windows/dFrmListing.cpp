#include "core/windows/dFrmListing.h"

#include "platform/Error.h"
#include "platform/Text.h"
#include "platform/widgets/Kit.h"

#include <QHeaderView>

namespace bx {
namespace {

/// Made for every row when the list is filled, so without a list of parts.
QString lineOf(const Row& row, int columns) {
    QString line;
    line.reserve(80);
    for (int index = 1; index <= columns; ++index) {
        if (index > 1) line += u" - ";
        line += displayText(row[index]);
    }
    return line;
}

class dFrmListing : public Form {
public:
    dFrmListing(QWidget* parent, const QString& prompt, Listing listing, const QString& caption,
                const QString& extraButton)
        : Form("dFrmListing", caption, parent) {
        if (listing.rows.columns().size() < 2) throw Error("De keuzelijst heeft een sleutel en een omschrijving nodig");
        DataList1->setColumns(
            {{.text = [shown = listing.shownColumns](const Row& row) { return lineOf(row, shown); }}});
        DataList1->horizontalHeader()->hide();
        DataList1->setRows(std::move(listing.rows));

        QPushButton* ok = button("CmdAction_1", "OK");
        QPushButton* extra = button("CmdAction_2", extraButton);
        setLayout(
            column({paragraph("LblMessage", withLf(prompt)), grow(DataList1), row({extra, stretch(), ok, cancel_})}));
        extra->setVisible(!extraButton.isEmpty());
        setDefaultButton(ok);
        setCancelButton(cancel_);
        setPreferredSize(520, 440);

        onClick(cancel_, this, &Form::reject);
        onClick(ok, this, [this] { choose(false); });
        onClick(extra, this, [this] { choose(true); });
        on(DataList1, &Grid::rowActivated, this, [this] { choose(false); });
    }

    std::optional<ListChoice> ask() {
        exec();
        return choice_;
    }

private:
    void choose(bool byExtraButton) {
        const Row* selected = DataList1->current();
        if (!selected) {
            tellToChoose(this, DataList1,
                         "U heeft niets geselecteerd, kies een item uit de lijst of druk op " + cancel_->text());
            return;
        }
        choice_ = {(*selected)[0], byExtraButton};
        accept();
    }

    Grid* DataList1 = new Grid("DataList1");
    QPushButton* cancel_ = button("CmdAction_0", "Annuleren");
    std::optional<ListChoice> choice_;
};

}  // namespace

std::optional<ListChoice> ListSelect(QWidget* parent, const QString& prompt, Listing listing, const QString& caption,
                                     const QString& extraButton) {
    return dFrmListing(parent, prompt, std::move(listing), caption, extraButton).ask();
}

}  // namespace bx
