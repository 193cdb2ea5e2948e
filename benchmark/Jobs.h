#pragma once

#include <QString>

namespace bx::bench {

/// Times each job on the installation in that folder, and leaves its data as it was. Prints a line per job: the name,
/// the median, the budget and their unit, between tabs.
void measureJobs(const QString& folder);

}  // namespace bx::bench
