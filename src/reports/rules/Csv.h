#pragma once

#include "platform/RowSet.h"

namespace bx {

/// A file for a spreadsheet: Windows-1252, CR LF, no quoting, and the separator that goes with the decimal sign.
class Csv {
public:
    /// One line. A line break in a value becomes blanks, and a value that holds the separator is cut there into parts
    /// that each end in ":".
    void WriteCsvRow(const Values& values);
    /// The fields of a row, after the leading values.
    void WriteCsvRow(const Row& row, Values leading = {});

    QByteArray bytes() const;

private:
    QString text_;
};

/// The rows under their field names, every line ending in a separator; nothing at all without rows.
Csv csvOf(const RowSet& rows);

}  // namespace bx
