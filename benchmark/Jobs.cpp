#include "Jobs.h"

#include "LargePractice.h"
#include "appointments/windows/FrmAgenda.h"
#include "bookkeeping/rules/Staging.h"
#include "bookkeeping/rules/VatReturn.h"
#include "bookkeeping/rules/YearClosing.h"
#include "core/rules/MasterTables.h"
#include "invoicing/rules/Runs.h"
#include "invoicing/windows/Printing.h"
#include "platform/Files.h"
#include "platform/Printers.h"
#include "reports/rules/Catalogue.h"
#include "shell/Program.h"
#include "shell/windows/MdiDesktop.h"
#include "support/Reports.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

namespace bx::bench {
namespace {

using namespace test;

void report(const char* name, double figure, int budget, const char* unit) {
    std::printf("%s\t%.1f\t%d\t%s\n", name, figure, budget, unit);
    std::fflush(stdout);
}

/// Times a job from the start of its round, or from restart(), to the end of its round, or to stop().
class Stopwatch {
public:
    Stopwatch() { restart(); }

    void restart() { timer_.start(); }
    void stop() {
        settle();  // the painting is part of the job
        if (!milliseconds_) milliseconds_ = static_cast<double>(timer_.nsecsElapsed()) / 1e6;
    }
    double milliseconds() const { return milliseconds_.value_or(0); }

private:
    QElapsedTimer timer_;
    std::optional<double> milliseconds_;
};

void measure(const char* name, int budget, const std::function<void(Stopwatch&)>& round) {
    std::vector<double> times(budget < 100 ? 51 : 5);
    for (double& time : times) {
        Stopwatch watch;
        round(watch);
        watch.stop();
        time = watch.milliseconds();
    }
    std::ranges::sort(times);
    report(name, times[times.size() / 2], budget, "ms");
}

class Jobs {
public:
    explicit Jobs(const QString& folder) : context_(folder) {}

    void run() {
        starting();
        paging();
        lists();
        reading();

        copyFile(db_.path(), untouched_);
        invoiceRun();
        posting();
        yearClosing();
        startOver();

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        report("peak memory", static_cast<double>(usage.ru_maxrss) / 1024, 200, "MB");
    }

private:
    void starting() {
        measure("start to login window", 400, [&](Stopwatch&) {
            if (QProcess::execute(QApplication::applicationFilePath(), {"start", context_.programDir}) != 0)
                throw Error("no login window");
        });
        measure("login to desktop", 400, [&](Stopwatch& watch) {
            program_.emplace(context_);
            if (!program_->start()) throw Error("no login window");
            auto* login = static_cast<QDialog*>(ui_.window("frmLogin").widget());
            watch.restart();
            login->accept();  // past the password, whose hash is slow on purpose
        });
        context_.gstrPrinter = PdfPrinter;
    }

    void paging() {
        const Window main = ui_.window("FrmMDI");
        for (const char* panel : {"moView_5", "moView_6", "moView_7", "moView_8"}) {
            if (!main.isChecked(panel)) main.trigger(panel);
        }
        const Window card = ui_.window("frmAdres");
        measure("next card with its panels", 16, [&](Stopwatch&) { card.click("cmdNext"); });

        FrmAgenda planner(main.widget(), db_, FrmAgenda::Mode::Appointment, {today_, QTime(9, 0), 60});
        planner.show();
        auto* calendar = Window(&planner).find<QCalendarWidget>("MonthView1");
        measure("a day in the planner", 16,
                [&](Stopwatch&) { calendar->setSelectedDate(calendar->selectedDate().addDays(-1)); });
    }

    void lists() {
        const Window main = ui_.window("FrmMDI");
        measure("client list", 150, [&](Stopwatch& watch) {
            expectList("frmAdresZoek", watch);
            main.trigger("moClientlijst");
        });
        measure("invoice search list", 150, [&](Stopwatch& watch) {
            expectList("dFrmListing", watch);
            main.trigger("moZoekInvoice");
        });

        ui_.expectDialog("dFrmListing", [](const Window& journals) { journals.doubleClickRow("DataList1", 1); });
        ui_.expectInput("eerste Boekstuknummer", "1");
        main.trigger("moBookInvoice");
        const Window booking = ui_.window("frmFinBoeking");
        measure("open-invoice list", 150, [&](Stopwatch& watch) {
            expectList("ListView1", watch);
            booking.click("CmdShowOpenInvoice");
        });
        ui_.expectMessage("module inboeken verlaten", Answer::Yes);
        booking.click("cmdClose");
    }

    void expectList(const QString& name, Stopwatch& watch) {
        ui_.expectDialog(name, [&watch](const Window& list) {
            watch.stop();
            list.close();
        });
    }

    void reading() {
        const int year = today_.year() - 1;
        measure("a year's column balance", 200, [&](Stopwatch&) {
            print(ReportCategory::Financial, "Kolommenbalans", {.period = {{year * 100 + 1, year * 100 + 12}}});
        });
        measure("a quarter's VAT overview", 200, [&](Stopwatch&) {
            PrepareVatOverview(context_, VatPeriod::startingOn({year, 4, 1}));
        });
        measure("balance check, all ten years", 1500, [&](Stopwatch&) {
            ui_.expectMessage("geen fouten");
            ui_.window("FrmMDI").trigger("moCeckBalance");
        });
        const QDate last = db_.scalar("SELECT DatumConsult FROM Tbl_ConsultDetail WHERE ConsultID = 10000").toDate();
        measure("report of 10,000 rows to PDF", 1000, [&](Stopwatch&) {
            print(ReportCategory{40}, "Agenda", {.dates = {{last.addYears(-10), last}}});
        });
    }

    void print(ReportCategory category, const QString& title, const ReportSelection& selection) {
        const RowSet reports = reportsOf(context_, static_cast<int>(category));
        const CatalogueReport report(
            *std::ranges::find(reports, title, [](const Row& row) { return CatalogueReport(row).title; }));
        const PdfPrint pdf(ui_);
        if (!fillReport(context_, report, selection)) throw Error("no rows for " + title);
        printReport(context_, nullptr,
                    {.templateName = report.templateName,
                     .windowTitle = title,
                     .formulas = reportFormulas(context_, report, true)});
    }

    void invoiceRun() {
        Run run;
        measure("run of 1,000 invoices: number and book", 500, [&](Stopwatch& watch) {
            startOver();
            watch.restart();
            const RowSet steps = dueSteps(db_, today_);
            run = createRun(db_, steps[steps.indexOf("StatusNr", InvoiceStatus::Invoiced)], today_);
            if (!executeNumberingRun(context_, run, 0, ReadJournal(db_, 10), nextInvoiceNumber(db_).value_or(1))
                     .empty())
                throw Error("the run is out of balance");
        });
        if (invoicesOfRun(db_, run.number).size() != Proposals) throw Error("the run has missed invoices");
        measure("run of 1,000 invoices: print to PDF", 2000, [&](Stopwatch&) {
            const PdfPrint pdf(ui_);
            printInvoices(context_, nullptr, runPrintRows(db_, run.number), ClosingLines::Normal,
                          {.windowTitle = RunPrintTitle});
        });
    }

    void posting() {
        measure("post 1,000 staged lines", 200, [&](Stopwatch& watch) {
            Transaction staging(db_);
            for (int line = 0; line < 1000; ++line) {
                StageBooking(db_, {.journal = 2,
                                   .date = today_,
                                   .period = today_.month(),
                                   .kind = SoortBoek::Expense,
                                   .own = {1100, 25, DCteken::Credit},
                                   .contra = {4000, 25, DCteken::Debit}});
            }
            staging.commit();
            watch.restart();
            PostBookings(db_, today_, PaidInvoices::Update);
        });
    }

    void yearClosing() {
        measure("close a year", 2000, [&](Stopwatch& watch) {
            startOver();
            watch.restart();
            const BookYear year = oldestLedgerYear(db_);
            yearFigures(db_, year);
            const YearClosing closing{year, 400, 999};
            openingBalances(db_, closing);
            if (findArchiveClash(db_) != ArchiveClash::None) throw Error("the archive is in the way");
            CloseYear(context_, closing);
        });
    }

    void startOver() {
        db_.close();
        copyFile(untouched_, db_.path());
        db_.reopen();
        context_.gdatClosingDate = readClosingDate(db_);
    }

    Context context_;
    Database& db_ = context_.gcnMain;
    const QDate today_ = context_.today();
    QTemporaryDir scratch_;
    const QString untouched_ = scratch_.filePath("untouched.mdb");
    Driver ui_;
    std::optional<Program> program_;
};

}  // namespace

void measureJobs(const QString& folder) {
    Jobs(folder).run();
}

}  // namespace bx::bench
