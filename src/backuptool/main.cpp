#include "backuptool/Tool.h"
#include "platform/widgets/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    bx::prepareApplication(bx::backup::ToolTitle);

    bx::Context context(QApplication::applicationDirPath());
    bx::backup::Tool tool(context);
    return tool.start([] { QApplication::exit(); }) ? QApplication::exec() : EXIT_FAILURE;
}
