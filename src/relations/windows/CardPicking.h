#pragma once

#include "platform/widgets/Popups.h"

namespace bx {

/// The list of address cards at a control, over rows such as those of linkCandidates().
inline std::optional<Row> pickAddressCard(QWidget* anchor, const RowSet& cards) {
    const Columns columns{
        {"ACHTERNAAM", "Achternaam", 150}, {"Naam", "Voornaam", 120},
        {"ADRES", "Adres", 170},           {"POSTCODE", "Postcode", 80},
        {"PLAATS", "Plaats", 120},         {.field = "adresnummer", .caption = "Nr", .width = 55, .right = true}};
    return pickRow(anchor, "ListView2", columns, cards);
}

}  // namespace bx
