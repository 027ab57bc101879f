// zelmora_lab_demo [FILE] [--years N] [--tab N] [--quit-after MS]
// The editor with FILE's table, and the balance lab on that table beside it.
#include "BalanceLabWindow.h"
#include "Common.h"
#include "EventFile.h"
#include "Form7.h"
#include <QSpinBox>
#include <QTabWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    QStringList args = app.arguments();
    args.removeFirst();
    auto option = [&](const char *name, int fallback) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        if (at < 0 || at + 1 >= args.size())
            return fallback;
        const int v = args.at(at + 1).toInt();
        args.remove(at, 2);
        return v;
    };
    const int years = option("--years", 10000);
    const int tab = option("--tab", 0);
    const int quitAfter = option("--quit-after", 0);
    const QString file = args.value(0, programFolder() + QStringLiteral("/sample.txt"));

    game().startUp(rnd());
    const FileResult r = readEventFile(file, game().eventTable);
    if (!r.ok()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(r.error));
        return 1;
    }
    openForm<Form7>();
    auto *lab = new BalanceLabWindow(game().eventTable, game().assetName);
    lab->findChild<QSpinBox *>(QStringLiteral("years"))->setValue(years);
    lab->findChild<QTabWidget *>(QStringLiteral("tabs"))->setCurrentIndex(tab);
    QObject::connect(lab, &BalanceLabWindow::goToEvent, [](int event) { std::printf("go to event %d\n", event); });
    lab->show();
    if (quitAfter > 0)
        QObject::connect(lab, &BalanceLabWindow::runEnded, [quitAfter] { QTimer::singleShot(quitAfter, qApp, &QApplication::quit); });
    return app.exec();
}
