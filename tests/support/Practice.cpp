#include "support/Practice.h"

#include "platform/Printers.h"
#include "shell/rules/Startup.h"

#include <QApplication>
#include <QDir>

namespace bx::test {

Practice::Practice() {
    for (const QFileInfo& delivered : QDir(BX_BUILD_DIR "/delivered").entryInfoList(QDir::Files)) {
        QFile::copy(delivered.filePath(), file(delivered.fileName()));
    }
    const Notify unexpected = [](const QString& text) { ADD_FAILURE() << text; };
    context.gstrDataDir = folder.path() + "/";
    openMainDatabase(context);
    prepareFirstLogin(context, unexpected);
    loadDefaultBranch(context, unexpected);
    loadDefaultStatusAndVat(context, unexpected);
    context.gdatClosingDate = readClosingDate(db);
    context.gdatInvoiceDate = Today;
    context.gstrPrinter = PdfPrinter;
}

Practice::~Practice() {
    settle();
    program.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Practice::start() {
    program.reset();
    program = std::make_unique<Program>(context);
    QObject::connect(program.get(), &Program::ended, [this] { ended = true; });
    const bool started = program->start();
    context.gstrPrinter = PdfPrinter;  // never the developer's own
    return started;
}

Window Practice::logIn() {
    if (!start()) throw std::runtime_error("the program did not start");
    const Window login = ui.window("frmLogin");
    login.type("txtPassword", context.installation.initialPassword);
    login.click("CmdOk");
    return ui.window("FrmMDI");
}

QStringList Practice::rows(const QString& sql) {
    QStringList lines;
    for (const Row& row : db.select(sql)) {
        QStringList values;
        for (int index = 0; index < row.size(); ++index) values << row[index].toString();
        lines << values.join('|');
    }
    return lines;
}

void Practice::failOn(const QString& statement, const QString& when) {
    failureTriggers_ << "failure" + QString::number(failureTriggers_.size());
    db.executeScript(QString("CREATE TRIGGER %1 BEFORE %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'forced failure'); END")
                         .arg(failureTriggers_.last(), statement, when));
}

void Practice::stopFailing() {
    for (const QString& trigger : std::exchange(failureTriggers_, {})) db.executeScript("DROP TRIGGER " + trigger);
}

RelationNr Practice::addCard(const QString& firstName, const QString& surname, const Fields& fields) {
    const RelationNr card =
        db.insert("Tbl_ADRES", {{"VOORNAAM", nullIfEmpty(firstName)},
                                {"initiaal", nullIfEmpty(firstName.isEmpty() ? "" : firstName.left(1) + ".")},
                                {"ACHTERNAAM", surname},
                                {"ADRES", "Dorpsstraat 1"},
                                {"POSTCODE", "1234 AB"},
                                {"PLAATS", "Zeist"},
                                {"Filiaal", context.gstrDefaultPraktijk},
                                {"Formeel", true},
                                {"Geachte", true},
                                {"opnemen", true}});
    db.update("Tbl_ADRES", fields, {{"adresnummer", card}});
    return card;
}

}  // namespace bx::test
