#pragma once

#include "support/Driver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace bx::test {

// The text of a report has a line for each printed line, with single blanks between the words, and "\f" after each
// page: "10-03-2025 Consult 1,5 uur 80,00 21% 120,00".

QString pdfText(const QString& path);

/// Expects one print and catches it as a PDF file. With BX_SCREENSHOTS set, the file is also left in that folder.
///
///     PdfPrint pdf(ui);
///     window.click("CmdPrint");
///     EXPECT_TRUE(holds(pdf.text(), {"Totaal € 96,80"}));
class PdfPrint {
public:
    enum class Dialog { Shown, Skipped };

    explicit PdfPrint(Driver& ui, Dialog dialog = Dialog::Shown);
    ~PdfPrint();

    QString path() const { return folder_.filePath("print.pdf"); }
    QString text() const { return pdfText(path()); }

private:
    QTemporaryDir folder_;
};

/// Expects the print dialog and presses "Voorbeeld".
void expectPreview(Driver& ui);
/// Expects the print dialog and cancels it, with the close box.
void expectPrintCancelled(Driver& ui);
/// Expects the print dialog, chooses the PDF printer, and cancels the file dialog that follows.
void expectPdfCancelled(Driver& ui);
/// The text of all pages of the open preview, which is then closed.
QString takePreviewText(Driver& ui);

/// Whether the text holds all of the parts, in this order.
testing::AssertionResult holds(const QString& text, const QStringList& parts);

}  // namespace bx::test
