#pragma once

#include "platform/Files.h"
#include "shell/Program.h"
#include "shell/windows/MdiDesktop.h"
#include "support/Driver.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace bx::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// A portable installation in a temporary folder, with the delivered data and its databases open.
/// Rules work on `context` and `db` at once; logIn() starts the program over them.
class Practice : public testing::Test {
protected:
    /// A Monday.
    static inline const QDate Today{2025, 3, 10};

    Practice();
    ~Practice() override;

    /// Starts the program; true when it reaches the login window.
    bool start();
    /// Starts the program and logs in; gives the main window.
    Window logIn();
    MdiDesktop& desktop() { return program->desktop(); }

    /// A path in the installation.
    QString file(const QString& name) const { return folder.filePath(name); }
    /// The stored values of each row, joined by "|".
    QStringList rows(const QString& sql);
    int count(const QString& table) { return db.scalar("SELECT count(*) FROM " + table).toInt(); }
    /// Makes every such statement fail from now on: failOn("INSERT ON Tbl_FinGrootboek"), with an optional condition.
    void failOn(const QString& statement, const QString& when = "1");
    void stopFailing();

    /// A current card at "Dorpsstraat 1, 1234 AB Zeist"; `fields` add to that or replace it.
    RelationNr addCard(const QString& firstName, const QString& surname, const Fields& fields = {});

    QTemporaryDir folder;
    Context context{folder.path(), Today};
    Database& db = context.gcnMain;
    Driver ui;
    std::unique_ptr<Program> program;
    bool ended = false;  ///< the program has asked to end

private:
    QStringList failureTriggers_;
};

}  // namespace bx::test
