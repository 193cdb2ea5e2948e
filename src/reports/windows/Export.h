#pragma once

#include "core/Context.h"
#include "platform/widgets/Messages.h"

#include <QWidget>

namespace bx {

/// Numbered as their menu items are.
enum class ExportKind { Addresses, ColumnBalance, LedgerCards, JournalEntries, CourseList, CoursePlanning };

/// A whole export, from the question for its year or period to the message that it is done.
void SubExportCSV(Context& context, QWidget* parent, ExportKind kind);
/// Any rows, under their field names. Returns whether the file was written; the caller tells the user so.
bool SubExportQuery(Context& context, QWidget* parent, const QString& fileName, const RowSet& rows,
                    const QString& dialogTitle);

/// Runs `write` for a file that the user chose. False, after saying why, when it failed or the file is in use.
bool exportTo(const Context& context, QWidget* parent, const QString& path, const std::function<void()>& write,
              Icon inUseIcon = Icon::None);

}  // namespace bx
