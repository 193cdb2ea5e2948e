#pragma once

#include "platform/Database.h"
#include "platform/report/Document.h"
#include "platform/report/Template.h"

namespace bx::report {

/// Runs the template's query and lays its rows out over pages; there is at least one.
/// `values` serve the names that the rows lack, and come before the template's own.
Document layOut(const Template& design, Database& db, Fields values);

/// The value that a formula such as "details = 1" sets; nothing for an empty formula.
std::optional<Field> readFormula(const QString& formula);

}  // namespace bx::report
