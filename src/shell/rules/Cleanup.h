#pragma once

#include "core/Context.h"

namespace bx {

/// What one step of the cleanup removes.
struct CleanupStep {
    enum class Subject { Appointments, Cards, MasterRows };

    Subject subject;
    const char* table;
    const char* keyColumn;
    const char* columns;    ///< as they are listed, the key first
    const char* condition;  ///< what makes a row a candidate, if nothing refers to it
    const char* noun;       ///< in the question before deleting
    const char* listNoun;   ///< in the text above a list of master rows
};

/// In the order in which they are offered: what goes in one step may free rows for the next.
const std::vector<CleanupStep>& cleanupSteps();

/// The rows that can go. `until` is the last day of the appointments; the cards that open windows hold stay.
RowSet cleanupCandidates(Context& context, const CleanupStep& step, QDate until, const QList<RelationNr>& heldCards);
/// Deletes all of these candidates or none. A card takes its numbers and links along, and is no longer the current one.
void sDeleteRecords(Context& context, const CleanupStep& step, const RowSet& candidates);

}  // namespace bx
