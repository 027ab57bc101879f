#include "Common.h"
#include "Form4.h"
#include "SimulationCommand.h"
#include <QApplication>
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
    openForm<Form4>();
    return app.exec();
}
