#include "Jobs.h"
#include "LargePractice.h"
#include "shell/Program.h"
#include "support/Driver.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

using namespace bx;

namespace {

/// Starts the program over that folder as far as its login window, and then does `more`.
void start(const QString& folder, const std::function<void(Context&)>& more = {}) {
    Context context(folder);
    Program program(context);
    if (!program.start()) throw Error("no login window");
    test::settle();
    if (more) more(context);
}

}  // namespace

/// The parts of ./bench. Each is a process of its own, so that filling does not count towards the peak memory.
int main(int argc, char* argv[]) try {
    const test::Headless headless(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString part = arguments.value(1);
    const QString folder = arguments.value(2);
    if (part == "fill") {
        start(folder, [&](Context& context) { bench::fillPractice(context, std::max(1, arguments.value(3).toInt())); });
    } else if (part == "start") {
        start(folder);
    } else if (part == "measure") {
        bench::measureJobs(folder);
    } else {
        throw Error("usage: bx_bench fill DIR DIVISOR | start DIR | measure DIR");
    }
    // A dialog that came unexpectedly, or not at all, makes the figures worthless.
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
