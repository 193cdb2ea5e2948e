#pragma once

#include "platform/RowSet.h"

#include <QWidget>

#include <optional>

namespace bx {

struct ListChoice {
    Value key;
    bool byExtraButton = false;
};

/// Lets the user pick one row in the dialog dFrmListing: column 0 is the key and column 1 is shown.
/// Nothing when cancelled.
std::optional<ListChoice> ListSelect(QWidget* parent, const QString& prompt, RowSet rows, const QString& caption,
                                     const QString& extraButton = {});

}  // namespace bx
