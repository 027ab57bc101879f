#include "CommandLine.h"
#include "Common.h"
#include "Form4.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    if (const CommandLine command = readCommandLine(); command.endNow)
        return command.exitCode;
    openForm<Form4>();
    return app.exec();
}
