#include "relations/windows/DetailsPanel.h"

#include "core/rules/MasterTables.h"

namespace bx {

DetailsPanel::DetailsPanel(Database& db, CardFields& fields)
    : db_(db), branch_(fields.searchable("VsblFields_11", "filiaal")) {
    QToolButton* CmdShowPraktijk = fields.editOnly(iconButton("CmdShowPraktijk", "down", "Kies een filiaal"));
    onClick(CmdShowPraktijk, this, &DetailsPanel::CmdShowPraktijk_Click);

    MemoBox* information = fields.memo("VsblFields_10", "Informatie");
    information->setToolTip("Shift+Enter begint een nieuwe regel");
    onKey(information, [information](const QKeyEvent& key) {
        if (!isEnter(key)) return false;
        if (!key.modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier)) {
            moveOn(information);
        } else if (!information->isReadOnly()) {
            information->insertPlainText("\n");
        }
        return true;
    });

    QLayout* codes =
        column({captioned("Praktijk", row({branch_, CmdShowPraktijk})),
                captioned("Verzekering", fields.searchable("VsblFields_12", "VerzekeringsNummer")), stretch()});
    setLayout(column({grow(row({grow(codes, 1), grow(captioned("Extra Informatie", information), 2)})),
                      fields.editOnly(flags(fields))}));
    layout()->setContentsMargins({});
}

QGroupBox* DetailsPanel::flags(CardFields& fields) {
    QCheckBox* marked = fields.flag("chkFields_5", "Verwijderen", "Adres klaarzetten voor verwijderen");
    QCheckBox* current = fields.flag("chkFields_6", "opnemen", "Actueel adres");
    current->setChecked(true);
    for (QCheckBox* box : {marked, current}) {
        on(box, &QCheckBox::toggled, this,
           [this, current, marked] { emit statusChanged(current->isChecked(), marked->isChecked()); });
    }
    onClick(marked, this, [=] {
        if (marked->isChecked()) current->setChecked(false);
    });

    const auto letterFlag = [&](int index, const QString& name) {
        return fields.flag(element("chkFields", index), name, name + ":");
    };
    QLayout* boxes = row({column({letterFlag(0, "LS"), letterFlag(1, "AdrsAchternm"), stretch()}),
                          column({letterFlag(2, "Formeel"), letterFlag(3, "Geachte"), stretch()}),
                          column({fields.flag("chkFields_4", "selectie", "Adres selecteren"), marked, current})});
    boxes->setContentsMargins(6, 3, 6, 3);
    boxes->setSpacing(2);
    QGroupBox* frame = group("FraAdresKenmerken", "Adres kenmerken", boxes);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return frame;
}

void DetailsPanel::CmdShowPraktijk_Click() {
    const RowSet branches = currentBranches(db_);
    if (branches.isEmpty()) {
        return warn(this,
                    "U heeft nog geen filiaal ingevoerd of er is een actueel filiaal meer\n\n"
                    "Ga naar onderhoud om de filialen aan te passen",
                    "Selectie filiaal");
    }
    const Columns columns{{"AgendacodePt", "Filiaal", 110}, {"Praktijkadres", "Adres", 200}};
    const auto branch = pickRow(branch_, "ListView1", columns, branches, branch_->text());
    if (!branch) return;
    branch_->setText((*branch)["AgendacodePt"].toString());
    branch_->setFocus(Qt::TabFocusReason);
}

}  // namespace bx
