#include "Common.h"
#include "Form4.h"
#include "MMControl.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    // Starts loading the sound font now, so the market's music is ready when a game begins.
    MMControl warmUp;
    openForm<Form4>();
    return app.exec();
}
