#pragma once

#include "core/Context.h"

#include <QWidget>

namespace bx {

/// Lists the enrolments that are due, makes their proposals, and offers to print or export the list.
/// False when the user turned back at the last question.
bool subGenerateCourseInvoice(Context& context, QWidget* parent);

}  // namespace bx
