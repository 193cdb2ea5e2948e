// Makes one delivered database from SQL files, with the passwords of the Installation.ini beside it.
// Usage: makedb DATABASE SCRIPT...

#include "core/rules/AppFiles.h"
#include "core/rules/Installation.h"
#include "core/rules/Users.h"
#include "platform/Database.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <iostream>

using namespace bx;

namespace {

void makeDatabase(const QFileInfo& file, const QStringList& scripts) {
    const Installation installation = Installation::read(file.absolutePath());
    const bool encrypted = file.fileName() != AppFileName(AppFile::ReportDb);
    if (encrypted && installation.databasePassword.isEmpty()) throw Error("the database password is empty");

    QFile::remove(file.filePath());
    Database db(file.filePath(), encrypted ? installation.databasePassword : QString(), Database::Mode::Create);
    Transaction transaction(db);
    for (const QString& script : scripts) {
        try {
            db.executeScript(QString::fromUtf8(readFile(script)));
        } catch (const DatabaseError& error) {
            throw Error(script + ": " + describe(error));
        }
    }
    if (file.fileName() == AppFileName(AppFile::MainDb)) {
        db.execute("UPDATE Lkp_Users SET Passwordtxt = ?", storedPassword(installation.initialPassword));
    }
    transaction.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        makeDatabase(QFileInfo(arguments.value(1)), arguments.mid(2));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "makedb: " << error.what() << '\n';
        QFile::remove(arguments.value(1));
        return 1;
    }
}
