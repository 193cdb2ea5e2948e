#include "support/Reports.h"

#include "platform/Files.h"
#include "platform/Printers.h"
#include "platform/report/FrmPreview.h"

#include <QProcess>

namespace bx::test {
namespace {

void keepForInspection(const QString& pdf) {
    static int prints = 0;
    const QString folder = qEnvironmentVariable("BX_SCREENSHOTS");
    if (folder.isEmpty() || !QFile::exists(pdf)) return;
    const QString test = SafeFileName(testing::UnitTest::GetInstance()->current_test_info()->name());
    MakePath(folder);
    QFile::remove(QString("%1/%2-%3.pdf").arg(folder, test).arg(++prints));
    QFile::copy(pdf, QString("%1/%2-%3.pdf").arg(folder, test).arg(prints));
}

void expectPdfChosen(Driver& ui) {
    ui.expectDialog("dFrmPrint", [](const Window& window) {
        if (window.text("ImageCombo1") != PdfPrinter) window.pick("ImageCombo1", PdfPrinter);
        window.click("CmdPrint_1");
    });
}

}  // namespace

QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) throw Error("no PDF text from " + path);
    return QString::fromUtf8(pdftotext.readAllStandardOutput())
        .replace(QRegularExpression(" +"), " ")
        .replace(QRegularExpression(" ?\n[\n ]*"), "\n");
}

PdfPrint::PdfPrint(Driver& ui, Dialog dialog) {
    if (dialog == Dialog::Shown) expectPdfChosen(ui);
    ui.expectFile(path());
}

PdfPrint::~PdfPrint() {
    keepForInspection(path());
}

void expectPreview(Driver& ui) {
    ui.expectDialog("dFrmPrint", [](const Window& window) { window.click("CmdPrint_2"); });
}

void expectPrintCancelled(Driver& ui) {
    ui.expectDialog("dFrmPrint", [](const Window& window) { window.close(); });
}

void expectPdfCancelled(Driver& ui) {
    expectPdfChosen(ui);
    ui.expectFile({});
}

QString takePreviewText(Driver& ui) {
    const Window preview = ui.window("FrmPreview");
    const QTemporaryDir folder;
    const QString path = folder.filePath("preview.pdf");
    report::writePdf(static_cast<FrmPreview*>(preview.widget())->document(), path);
    keepForInspection(path);
    preview.close();
    return pdfText(path);
}

testing::AssertionResult holds(const QString& text, const QStringList& parts) {
    qsizetype from = 0;
    for (const QString& part : parts) {
        from = text.indexOf(part, from);
        if (from < 0) return testing::AssertionFailure() << "missing or out of order: " << part << "\nin:\n" << text;
        from += part.size();
    }
    return testing::AssertionSuccess();
}

}  // namespace bx::test
