#pragma once

#include "platform/Database.h"

namespace bx {

/// The projects that no longer run and ended on or before that day, by their number `ID`.
RowSet closedProjects(Database& db, QDate through);

/// Moves these of the closed projects, with their appointments, to the archives.
/// A failure throws a StepError and moves nothing.
void ArchiveProjects(Database& db, const RowSet& projects);

}  // namespace bx
