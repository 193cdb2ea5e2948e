#pragma once

#include "platform/RowSet.h"

#include <QWidget>

#include <optional>

namespace bx {

struct ListChoice {
    Value key;
    bool byExtraButton = false;
};

/// Column 0 is the key; the columns after it are shown, with dashes between them.
struct Listing {
    Listing(RowSet listed, int shown = 1) : rows(std::move(listed)), shownColumns(shown) {}

    RowSet rows;
    int shownColumns;
};

/// Lets the user pick one row in the dialog dFrmListing. Nothing when cancelled.
std::optional<ListChoice> ListSelect(QWidget* parent, const QString& prompt, Listing listing, const QString& caption,
                                     const QString& extraButton = {});

}  // namespace bx
