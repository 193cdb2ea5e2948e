#pragma once

#include "core/Codes.h"

#include <QString>

namespace bx {

inline constexpr char StandardInvoiceTemplate[] = "invoice01.rpt";

/// The settings of Installation.ini beside the program, which the program only reads.
struct Installation {
    Edition edition = Edition::Oskari;
    QString invoiceTemplate;
    QString databasePassword;
    QString initialPassword;

    static Installation read(const QString& programDir);
};

}  // namespace bx
