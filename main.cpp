#include "App.h"
#include "CommandLine.h"
#include "GameFlow.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    const CommandLine command = readCommandLine(programSettings({}));
    if (command.endNow)
        return command.exitCode;
    StartOptions options;
    options.muted = command.mute;
    const auto flow = startGame(options);
    return app.exec();
}
