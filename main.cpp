#include "App.h"
#include "CommandLine.h"
#include "GameFlow.h"
#include "Language.h"
#include "SimulationCommand.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    const QStringList arguments = commandLineArguments(argc, argv);
    // Read once for what to run and in which language; the texts of the
    // command line come from a reading made once that language is in force.
    const CommandLine first(arguments);
    if (first.run() != CommandLine::Run::Game) {
        holdClosedStandardStreams();
        // The lab, the answers and a game refused for want of a display open
        // no window: an application without a display.
        QCoreApplication app(argc, argv);
        setupCommandLineApplication(app, first.language().value_or(desktopLanguage()));
        const CommandLine command(arguments);
        if (command.run() == CommandLine::Run::Lab)
            return runSimulationCommand(command.simulation());
        return command.answer(programSettings({}));
    }
    QApplication app(argc, argv);
    setupApplication(app);
    StartOptions options;
    options.muted = first.mute();
    options.language = first.language();
    const auto flow = startGame(options);
    return app.exec();
}
