#include "backuptool/Tool.h"
#include "backuptool/rules/Copying.h"
#include "bookkeeping/rules/Closings.h"
#include "bookkeeping/rules/Staging.h"
#include "bookkeeping/rules/VatReturn.h"
#include "bookkeeping/rules/YearClosing.h"
#include "invoicing/rules/Runs.h"
#include "relations/rules/Cards.h"
#include "shell/rules/Compaction.h"
#include "shell/rules/Startup.h"
#include "support/Invoicing.h"
#include "system/Mishap.h"

#include <QDir>

#include <filesystem>

namespace bx::test {
namespace {

using enum DCteken;
using testing::AnyOf;

constexpr JournalNr Bank = 2;
constexpr JournalNr Sales = 10;
constexpr JournalNr Memorial = 999;

#ifdef __SANITIZE_ADDRESS__
constexpr int Stride = 4;  // each attempt takes several times as long
#else
constexpr int Stride = 1;
#endif

/// Books with invoices 1 and 2 of 121 each, of which the first is paid, and two proposals of the same amount.
class Interruption : public Practice, public testing::WithParamInterface<Mishap> {
protected:
    using Job = std::function<void()>;

    Interruption() {
        useRawKey();
        const RelationNr client = addCard("Piet", "Jansen");
        for (int number = 1; number <= 4; ++number) {
            addProposal(context, client, {invoiceLine("CONSULT", 1, 100)});
            if (number == 2) runInvoices();
        }
        stagePayment(1);
        PostBookings(db, Today, PaidInvoices::Update);
    }

    void runInvoices() {
        const bx::Run run = createRun(db, dueSteps(db, Today)[0], Today);
        std::ignore = executeNumberingRun(context, run, 0, ReadJournal(db, Sales), nextInvoiceNumber(db).value_or(1));
    }
    void stagePayment(PrintedNr invoice) {
        StageBooking(db, {.journal = Bank,
                          .date = Today,
                          .period = 3,
                          .invoice = {invoice},
                          .own = {1100, 121, Debit},
                          .contra = {1300, 121, Credit}});
    }
    QStringList balances() {
        return rows("SELECT gbRekeningnummer, sum(gbBedrag * gbDC) FROM Tbl_FinGrootboek GROUP BY 1 ORDER BY 1");
    }

    /// Lets the mishap strike at each call of the job in turn, always on the files as they are now, and restarts the
    /// program after each. Leaves it running on the outcome of the undisturbed job.
    void strikeEverywhere(
        const Job& job, const Job& checkMore = [] {}) {
        ASSERT_TRUE(start());
        const QStringList before = contents();
        stop();
        copyFolder(folder, original_);

        const auto strikeAt = [&](int call) {
            stop();
            copyFolder(original_, folder);
            return attempt(GetParam(), call, [&] {
                db.reopen();
                context.gdatClosingDate = readClosingDate(db);
                job();
            });
        };
        constexpr int Never = std::numeric_limits<int>::max();
        ASSERT_TRUE(strikeAt(Never).finished);
        const QStringList after = restart();

        for (int call = 1; !HasFailure(); call += Stride) {
            SCOPED_TRACE("call " + std::to_string(call));
            const Attempt outcome = strikeAt(call);
            nextStart();
            const QStringList now = restart();
            checkBooks();
            checkMore();
            const bool mayBeDone = GetParam() == Mishap::Kill || goesOnAfterTheBooks;
            EXPECT_EQ(now, outcome.finished || (mayBeDone && now == after) ? after : before);
            if (outcome.struck) continue;
            EXPECT_GT(call, 5);
            std::cout << "Survived " << (call - 1) / Stride << " points\n";
            break;
        }
    }

    /// The job has other files to write, so it can report a failure although the books are done.
    bool goesOnAfterTheBooks = false;
    /// Runs after each stop, before the program starts again.
    Job nextStart = [] {};

private:
    /// The files stay encrypted, but open without the slow derivation of a key from the password.
    void useRawKey() {
        const QString key = "x'" + QString(64, u'7') + "'";
        for (Database* each : {&db, &context.gcnSources}) each->executeScript("PRAGMA rekey = \"" + key + "\"");
        const QString installation = file("Installation.ini");
        writeFile(installation,
                  readFile(installation).replace(context.installation.databasePassword.toUtf8(), key.toUtf8()));
        openMainDatabase(context);
    }

    void stop() {
        program.reset();
        db.close();
        context.gcnSources.close();
    }

    /// Gives the contents after a restart. The windows take most of its time, so the whole program starts only once on
    /// the same files and rows.
    QStringList restart() {
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        // The start itself ends a restore that was stopped, whatever the rows are.
        const bool restoring = files.contains(RestoreNoteName);
        openMainDatabase(context);
        QStringList& restarted = restarts_[files + contents()];
        if (restarted.isEmpty() || restoring) {
            if (!start()) throw std::runtime_error("the program does not start any more");
            restarted = contents();
        }
        return restarted;
    }

    static void copyFolder(const QTemporaryDir& from, const QTemporaryDir& to) {
        namespace fs = std::filesystem;
        fs::remove_all(to.path().toStdString());
        fs::copy(from.path().toStdString(), to.path().toStdString(), fs::copy_options::recursive);
    }

    /// Every row of every table.
    QStringList contents() {
        QStringList all;
        for (const QString& table : rows("SELECT name FROM sqlite_master WHERE type = 'table' "
                                         "AND name <> 'sqlite_sequence' ORDER BY name")) {
            for (const QString& row : rows("SELECT * FROM " + db.quotedTable(table))) all << table + ": " + row;
        }
        return all;
    }

    void checkBooks() {
        EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));
        for (const QString ledger : {"Tbl_FinGrootboek", "xTbl_FinGrootboek"}) {
            EXPECT_EQ(db.scalar("SELECT sum(gbBedrag * gbDC) FROM " + ledger).toDecimal(), 0);
        }
        const QStringList numbers = rows("SELECT FactuurnummerGen FROM Tbl_FactuurKop WHERE FactuurnummerGen > 0 "
                                         "UNION ALL SELECT FactuurnummerGen FROM xTbl_FactuurKop ORDER BY 1");
        EXPECT_THAT(numbers.join(u' '), AnyOf("1 2", "1 2 3 4"));
    }

    QTemporaryDir original_;
    QHash<QStringList, QStringList> restarts_;
};

TEST_P(Interruption, InvoiceRun) {
    strikeEverywhere([this] { runInvoices(); });
    EXPECT_THAT(balances(), ElementsAre("1100|121", "1300|363", "1800|-84", "8000|-400"));
}

TEST_P(Interruption, Posting) {
    stagePayment(2);
    StageBooking(db,
                 {.journal = Bank, .date = Today, .period = 3, .own = {1100, 40, Credit}, .contra = {4000, 40, Debit}});
    strikeEverywhere([this] { PostBookings(db, Today, PaidInvoices::Update); });
    EXPECT_THAT(balances(), ElementsAre("1100|202", "1300|0", "1800|-42", "4000|40", "8000|-200"));
}

TEST_P(Interruption, VatBooking) {
    const VatPeriod quarter = VatPeriod::startingOn({2025, 1, 1});
    PrepareVatOverview(context, quarter);
    strikeEverywhere([&] { BookVatReturn(context, {quarter, Memorial, 1850, 8300, 0, true}); });
    EXPECT_THAT(balances(), ElementsAre("1100|121", "1300|121", "1800|0", "1850|-42", "8000|-200"));
    EXPECT_EQ(readClosingDate(db), quarter.last);
}

TEST_P(Interruption, YearClosing) {
    strikeEverywhere([this] {
        const YearClosing closing{{2025}, 400, Memorial};
        openingBalances(db, closing);
        try {
            CloseYear(context, closing);
        } catch (const StepError& error) {
            // The books are found as they were, so the message must not advise restoring the backup.
            if (!error.undone()) throw std::logic_error("a failed closing that rolled back is called fatal");
            throw;
        }
    });
    EXPECT_THAT(balances(), ElementsAre("400|-200", "1100|121", "1300|121", "1800|-42"));
    EXPECT_EQ(count("xTbl_FactuurKop"), 1);
}

TEST_P(Interruption, Compaction) {
    db.execute("DELETE FROM Tbl_ADRES WHERE adresnummer = ?",
               addCard("", "Weg", {{"Informatie", QString(50'000, u'x')}}));
    strikeEverywhere([this] { compactDatabaseFiles(context); },
                     [this] { EXPECT_EQ(context.openReportDb().scalar("PRAGMA integrity_check").toString(), "ok"); });
    EXPECT_THAT(rows("PRAGMA freelist_count"), ElementsAre("0"));
}

TEST_P(Interruption, Restore) {
    const QTemporaryDir medium;
    context.WriteIni("Rapporten", "Aanhef", "toen");
    for (const AppFile each : {AppFile::MainDb, AppFile::ReportDb, AppFile::Settings})
        copyFile(context.path(each), medium.filePath(AppFileName(each)));
    context.WriteIni("Rapporten", "Aanhef", "nu");
    context.openReportDb().executeScript("CREATE TABLE Later (x)");
    runInvoices();
    goesOnAfterTheBooks = true;
    // Half of the stops are found by the backup tool, which starts before the program does.
    int stops = 0;
    nextStart = [&] {
        if (++stops % 2 == 0) return;
        Context toolContext(folder.path(), Today);
        backup::Tool tool(toolContext);
        EXPECT_TRUE(tool.start([] {}));
        EXPECT_FALSE(QFile::exists(file(RestoreNoteName))) << "left to the program";
    };
    strikeEverywhere(
        [&] {
            db.close();
            const backup::Settings settings(context);
            backup::Restore(context, medium.path()).restore(settings.files());
        },
        [this] {
            // The three files are those of the backup or those from before, never some of each.
            const bool restored = context.ReadIni("Rapporten", "Aanhef", "") == "toen";
            EXPECT_EQ(db.scalar("SELECT count(*) FROM Tbl_FactuurKop WHERE FactuurnummerGen > 0").toInt(),
                      restored ? 2 : 4);
            EXPECT_NE(context.openReportDb().exists("SELECT 1 FROM sqlite_master WHERE name = 'Later'"), restored);
            EXPECT_THAT(QDir(folder.path()).entryList({".*", RestoreNoteName}, QDir::Files | QDir::Hidden), IsEmpty())
                << "a copy or the note left behind";
        });
    EXPECT_THAT(balances(), ElementsAre("1100|121", "1300|121", "1800|-42", "8000|-200"));
    EXPECT_EQ(context.ReadIni("Rapporten", "Aanhef", ""), "toen");
}

TEST_P(Interruption, ImportedCard) {
    // As the import's Maak nieuwe kaart stores it.
    strikeEverywhere([this] {
        Row card = newCard(context);
        card.set("VOORNAAM", "Jan");
        card.set("ACHTERNAAM", "Bos");
        std::ignore = saveCard(db, card, card, {{"j@example.nl", "E-mail"}, {"030-2", "Telefoon"}, {"06-1", "Mobiel"}});
    });
    EXPECT_THAT(rows("SELECT ACHTERNAAM, communicatienummer FROM Tbl_ADRES JOIN Tbl_AdressenTel USING (adresnummer) "
                     "ORDER BY Tbl_AdressenTel.rowid"),
                ElementsAre("Bos|j@example.nl", "Bos|030-2", "Bos|06-1"));
}

INSTANTIATE_TEST_SUITE_P(NothingLost, Interruption,
                         testing::Values(Mishap::Kill, Mishap::FullDisk, Mishap::BrieflyFullDisk));

}  // namespace
}  // namespace bx::test
