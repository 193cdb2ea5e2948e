#include "relations/windows/AddressPanel.h"

namespace bx {

AddressPanel::AddressPanel(CardFields& fields)
    : postal_{fields.searchable("VsblFields_6", "ADRES"), fields.searchable("VsblFields_7", "POSTCODE"),
              fields.searchable("VsblFields_8", "PLAATS"), fields.searchable("VsblFields_9", "LAND")},
      alternative_{fields.text("HideFields_2", "adres2"), fields.text("HideFields_3", "postcode2"),
                   fields.text("HideFields_4", "plaats2"), fields.text("HideFields_5", "land2")} {
    const auto frame = [](const QString& name, const QString& title, const Boxes& boxes) {
        QLayout* line = row({grow(captioned("Adres", boxes[0]), 5), captioned("Postcode", narrow(boxes[1], 9)),
                             grow(captioned("Plaats", boxes[2]), 4), grow(captioned("Land", boxes[3]), 2)});
        line->setContentsMargins(6, 3, 6, 6);
        return group(name, title, line);
    };
    QGroupBox* FraAltAdres = fields.editOnly(frame("FraAltAdres", "Alternatief adres", alternative_));
    QToolButton* CmdWissel = fields.editOnly(iconButton("CmdWissel", "swap", "Wissel Alt.adres met postadres"));
    onClick(CmdWissel, this, &AddressPanel::CmdWissel_Click);

    QLayout* addresses = column({frame("FraAdres", "Postadres", postal_), FraAltAdres});
    setLayout(row({grow(addresses), CmdWissel}));
    layout()->setContentsMargins({});
}

void AddressPanel::CmdWissel_Click() {
    for (size_t part = 0; part < postal_.size(); ++part) {
        const QString postal = postal_[part]->text();
        postal_[part]->setText(alternative_[part]->text());
        alternative_[part]->setText(postal);
    }
}

}  // namespace bx
