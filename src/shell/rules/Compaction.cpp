#include "shell/rules/Compaction.h"

#include "platform/Files.h"

namespace bx {
namespace {

class Compaction {
public:
    explicit Compaction(Context& context) : context_(context), temp_(pathIn(context.gstrDataDir, "Temp") + "/") {}

    bool run() {
        if (archiveIsAhead()) return false;
        action_ = " Sluit Brelafonix DB ";
        context_.gcnMain.close();

        action_ = "Verwerken Brelafonix Database";
        step_ = 1;
        PrepareFolder(temp_, false);
        step_ = 2;
        for (const AppFile file : {AppFile::MainDb, AppFile::ReportDb})
            copyFile(context_.path(file), temp_ + AppFileName(file));
        compact(AppFile::MainDb, context_.installation.databasePassword);

        action_ = "Verwerken Report database";
        step_ = 5;
        compact(AppFile::ReportDb, {});
        return true;
    }

    QString progress() const { return QString("Uitgevoerde actie: %1\nUitgevoerde stap: %2").arg(action_).arg(step_); }

private:
    bool archiveIsAhead() {
        int number = 0;
        for (const auto& [table, key] :
             {std::pair("Tbl_FactuurKop", "Factuurnummer"), std::pair("Tbl_FinDagBoeking", "fdnNummer"),
              std::pair("Tbl_Project", "HulpverleningID")}) {
            action_ = QString("%1 Check verschil in autonummers ").arg(++number);
            const QString highest = QString("SELECT max(%1) FROM ").arg(key);
            if (context_.gcnMain.scalar(highest + "x" + table).toLong() >
                context_.gcnMain.scalar(highest + table).toLong())
                return true;
        }
        return false;
    }

    void compact(AppFile file, const QString& password) {
        const QString compacted = temp_ + "compact.mdb";
        ++step_;
        copyFile(temp_ + AppFileName(file), compacted);
        Database(compacted, password).executeScript("PRAGMA temp_store = FILE; VACUUM");
        ++step_;
        copyFile(compacted, context_.path(file));
    }

    Context& context_;
    QString temp_;
    QString action_ = "Tabellen bepalen";
    int step_ = 0;
};

}  // namespace

bool compactDatabaseFiles(Context& context) {
    Compaction compaction(context);
    bool compacted = false;
    QString failure;
    try {
        compacted = compaction.run();
    } catch (const Error& error) {
        failure = compaction.progress() + "\n" + describe(error);
    }
    if (!context.gcnMain.isOpen()) context.gcnMain.reopen();
    if (!failure.isEmpty()) throw Error(failure);
    return compacted;
}

}  // namespace bx
