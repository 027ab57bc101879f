#include "App.h"
#include "CommandLine.h"
#include "GameFlow.h"
#include "SimulationCommand.h"
#include <QApplication>
#include <QTextStream>
#include <unistd.h>

namespace {
// --help, --version and --where answer and end: no display is needed for them.
bool answersOnly(const QStringList &args)
{
    for (const QString &a : args.mid(1))
        if (a == QLatin1String("-h") || a == QLatin1String("--help") || a == QLatin1String("-v")
            || a == QLatin1String("--version") || a == QLatin1String("--where"))
            return true;
    return false;
}
} // namespace

int main(int argc, char *argv[])
{
    const QStringList args(argv, argv + argc);
    // The balance lab opens no window, so it runs before any application exists.
    if (isSimulationCommand(args)) {
        QTextStream out(stdout), err(stderr);
        return runSimulationCommand(args, out, err, isatty(STDERR_FILENO));
    }
    if (answersOnly(args)) {
        QCoreApplication app(argc, argv);
        setupCommandLineApplication(app);
        return readCommandLine(programSettings({})).exitCode;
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
