#include "Common.h"
#include "Form4.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    openForm<Form4>();
    return app.exec();
}
