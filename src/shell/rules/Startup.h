#pragma once

#include "core/rules/MasterTables.h"

namespace bx {

/// Reads the installation settings and opens gcnMain with their password.
void openMainDatabase(Context& context);
/// Opens gcnSources and settles which template invoices are printed with.
void prepareFirstLogin(Context& context, const Notify& notify);

/// Empty when Tbl_About has no current row.
QString databaseVersion(Database& db);

}  // namespace bx
