#include "App.h"
#include "CommandLine.h"
#include "GameFlow.h"
#include "SimulationCommand.h"
#include <QApplication>
#include <QTextStream>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // The balance lab opens no window, so it runs before any application exists.
    if (QStringList args(argv, argv + argc); isSimulationCommand(args)) {
        QTextStream out(stdout), err(stderr);
        return runSimulationCommand(args, out, err, isatty(STDERR_FILENO));
    }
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
