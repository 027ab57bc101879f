// zelmora_lab_demo [FILE] [--years N] [--tab N] [--quit-after 1]   (quits once the run is over)
//                  [--weigh N] [--shot PNG]   (weighs the squares on N years a table
//                  once the run is over; saves the lab as shown when all is done, and quits)
//                  [--edit EVENT ASSET PRICE]   (types PRICE into the editor first, and
//                  compares the table against the file's once the run is over)
//                  [--tune S [--confirm N] [--apply 1]]   (tunes the table for at most S
//                  seconds once the run is over, its proposals confirmed on N years,
//                  and applies the answer to the editor)  [--screen PNG]   (the whole screen too)
//                  [--lang en]
// The editor with FILE's table, and the balance lab opened from its menu, to
// look at the lab (under Xvfb for a screenshot).
#include "App.h"
#include "EditorWindow.h"
#include "EventFile.h"
#include "GameFlow.h"
#include "SimulationStatistics.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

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
    const int weigh = option("--weigh", 0);
    const int tune = option("--tune", 0);
    const int confirm = option("--confirm", 0);
    const int apply = option("--apply", 0);
    int editEvent = 0;
    int editAsset = 0;
    QString editPrice;
    if (const qsizetype at = args.indexOf(QLatin1String("--edit")); at >= 0 && at + 3 < args.size()) {
        editEvent = args.at(at + 1).toInt();
        editAsset = args.at(at + 2).toInt();
        editPrice = args.at(at + 3);
        args.remove(at, 4);
    }
    QString shot;
    if (const qsizetype at = args.indexOf(QLatin1String("--shot")); at >= 0 && at + 1 < args.size()) {
        shot = args.at(at + 1);
        args.remove(at, 2);
    }
    QString screen;
    if (const qsizetype at = args.indexOf(QLatin1String("--screen")); at >= 0 && at + 1 < args.size()) {
        screen = args.at(at + 1);
        args.remove(at, 2);
    }

    StartOptions start;
    if (const qsizetype at = args.indexOf(QLatin1String("--lang")); at >= 0 && at + 1 < args.size()) {
        if (args.at(at + 1) == QLatin1String("en"))
            start.language = Language::English;
        args.remove(at, 2);
    }
    auto flow = startGame(start, false);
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
    if (editEvent > 0) {
        editor->showEventPage(editEvent);
        editor->findChild<QLineEdit *>(QStringLiteral("kaka(%1)").arg(editAsset))->setText(editPrice);
    }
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
    if (quitAfter > 0 && weigh == 0)
        QObject::connect(lab, SIGNAL(runEnded(bool)), &app, SLOT(quit()), Qt::QueuedConnection);
    if (weigh > 0) {
        lab->findChild<QSpinBox *>(QStringLiteral("doctorYears"))->setValue(weigh);
        QObject::connect(lab, SIGNAL(runEnded(bool)), lab, SLOT(weigh()), Qt::QueuedConnection);
    }
    if (editEvent > 0)
        QObject::connect(lab, SIGNAL(runEnded(bool)), lab, SLOT(compareWithTheTableAsItWas()), Qt::QueuedConnection);
    bool tuned = false;
    if (tune > 0) {
        lab->findChild<QSpinBox *>(QStringLiteral("tuneSeconds"))->setValue(tune);
        if (confirm > 0)
            lab->findChild<QSpinBox *>(QStringLiteral("tuneYears"))->setValue(confirm);
        QObject::connect(lab, SIGNAL(runEnded(bool)), lab, SLOT(startTune()), Qt::QueuedConnection);
        auto *applier = new QObject(lab);
        QObject::connect(lab, SIGNAL(tuneEnded(bool)), applier, SLOT(deleteLater()));
        QObject::connect(applier, &QObject::destroyed, lab, [lab, apply, &tuned] {
            if (apply > 0)
                lab->findChild<QPushButton *>(QStringLiteral("apply"))->click();
            tuned = true;
        });
    }
    if (!shot.isEmpty()) {
        // Done when the lab's run and, when asked, the doctor's are over.
        auto *watcher = new QTimer(lab);
        QObject::connect(watcher, &QTimer::timeout, lab, [lab, watcher, shot, screen, weigh, editEvent, tune, &tuned, &app] {
            const bool done = tune > 0    ? tuned
                : editEvent > 0 ? !lab->findChild<QWidget *>(QStringLiteral("comparison"))->isHidden()
                : weigh > 0                 ? !lab->findChild<QWidget *>(QStringLiteral("decidingSquares"))->isHidden()
                                            : lab->findChild<QWidget *>(QStringLiteral("run"))->isEnabled();
            if (!done)
                return;
            watcher->stop();
            QTimer::singleShot(300, &app, [lab, shot, screen, editEvent, tune, &app] {
                lab->grab().save(shot);
                if (!screen.isEmpty())
                    QGuiApplication::primaryScreen()->grabWindow(0).save(screen);
                // The edit is never saved: no question about it on the way out.
                if (editEvent > 0 || tune > 0)
                    std::_Exit(0);
                app.quit();
            });
        });
        watcher->start(200);
    }
    const int status = app.exec();
    flow.reset();
    return status;
}
