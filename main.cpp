#include "App.h"
#include "GameFlow.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    const auto flow = startGame();
    return app.exec();
}
