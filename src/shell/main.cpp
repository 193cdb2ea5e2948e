#include "core/Identity.h"
#include "platform/widgets/Application.h"
#include "shell/Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    bx::prepareApplication(bx::ProgramTitle);

    bx::Context context(QApplication::applicationDirPath());
    bx::Program program(context);
    // exit(), unlike quit(), asks no window whether it may close.
    QObject::connect(&program, &bx::Program::ended, &application, [] { QApplication::exit(); });
    return program.start() ? QApplication::exec() : EXIT_FAILURE;
}
