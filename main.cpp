#include "App.h"
#include "CommandLine.h"
#include "GameFlow.h"
#include "SimulationCommand.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    const CommandLine command(commandLineArguments(argc, argv));
    switch (command.run()) {
    case CommandLine::Run::Lab:
        // The balance lab opens no window, so it runs before any application exists.
        return runSimulationCommand(command.simulation());
    case CommandLine::Run::Answer:
    case CommandLine::Run::Refuse: {
        // Qt's texts in Japanese and the program's folders want an application, not a display.
        QCoreApplication app(argc, argv);
        setupCommandLineApplication(app);
        return command.answer(programSettings({}));
    }
    case CommandLine::Run::Game:
        break;
    }
    QApplication app(argc, argv);
    setupApplication(app);
    StartOptions options;
    options.muted = command.mute();
    const auto flow = startGame(options);
    return app.exec();
}
