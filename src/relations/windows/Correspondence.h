#pragma once

#include "core/Context.h"

#include <QWidget>

namespace bx {

/// Shows the formal and the informal label of a card, and its e-mail addresses.
void showAddressLabel(QWidget* parent, Context& context, RelationNr relation);
/// Starts a message to every e-mail address of a card, or says why it cannot.
void mailRelation(QWidget* parent, Context& context, RelationNr relation);

}  // namespace bx
