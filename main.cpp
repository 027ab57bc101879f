#include "App.h"
#include "CommandLine.h"
#include "GameFlow.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    if (const CommandLine command = readCommandLine(programSettings({})); command.endNow)
        return command.exitCode;
    const auto flow = startGame();
    return app.exec();
}
