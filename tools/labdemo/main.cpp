// zelmora_lab_demo [FILE] [--years N] [--tab N] [--quit-after 1]   (quits once the run is over)
// The editor with FILE's table, and the balance lab opened from its menu, to
// look at the lab (under Xvfb for a screenshot).
#include "App.h"
#include "EditorWindow.h"
#include "EventFile.h"
#include "GameFlow.h"
#include "SimulationStatistics.h"
#include <QAction>
#include <QApplication>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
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
    const int years = option("--years", int(kLabGames));
    const int tab = option("--tab", 0);
    const int quitAfter = option("--quit-after", 0);

    auto flow = startGame({}, false);
    const QString file = args.value(0, flow->settings().folder + QStringLiteral("/sample.txt"));
    flow->year().startUp();
    EventTable table;
    const FileResult r = readEventFile(file, table);
    if (!r.ok()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(r.error));
        return 1;
    }
    flow->year().setTable(table);
    EditorWindow *editor = flow->openEditor();
    editor->findChild<QAction *>(QStringLiteral("balanceLab"))->trigger();
    QWidget *lab = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("BalanceLab"))
            lab = w;
    if (!lab) {
        std::fprintf(stderr, "the balance lab did not open\n");
        return 1;
    }
    lab->findChild<QSpinBox *>(QStringLiteral("years"))->setValue(years);
    lab->findChild<QTabWidget *>(QStringLiteral("tabs"))->setCurrentIndex(tab);
    QMetaObject::invokeMethod(lab, "start");
    if (quitAfter > 0)
        QObject::connect(lab, SIGNAL(runEnded(bool)), &app, SLOT(quit()), Qt::QueuedConnection);
    const int status = app.exec();
    flow.reset();
    return status;
}
