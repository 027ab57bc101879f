// The reference: the least a Qt Widgets program does to show a window of the
// title window's size (3900 x 3480 twips).
//   bench_bare                      show the window, print when shown, quit
//   bench_bare text                 the same with a label and a button, to
//                                   show what Qt's fonts cost on their own
//   bench_bare idle <ms> <timer>... the window with empty timers of those
//                                   intervals; prints the share of a core over
//                                   <ms>, and the mean of 30 ticks of the first
//                                   timer (as 30 ticks of 50 ms make a square)
#include "Shown.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstring>
#include <sys/resource.h>
#include <vector>

static double cpuSeconds()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("ZELMORA"));
    w.resize(260, 232);
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        (new QLabel(QStringLiteral("ZELMORA"), &w))->move(7, 7);
        (new QPushButton(QStringLiteral("Start"), &w))->move(7, 91);
    }
    if (argc < 3 || std::strcmp(argv[1], "idle") != 0) {
        ShownThenQuit watch;
        w.installEventFilter(&watch);
        w.show();
        return app.exec();
    }

    w.show();
    const int ms = std::atoi(argv[2]);
    std::vector<QTimer *> timers;
    for (int i = 3; i < argc; ++i) {
        auto *t = new QTimer(&app);
        const int interval = std::atoi(argv[i]);
        t->setInterval(interval);
        t->setTimerType(interval < 100 ? Qt::PreciseTimer : Qt::CoarseTimer);
        QObject::connect(t, &QTimer::timeout, [] {});
        timers.push_back(t);
    }
    QElapsedTimer wall;
    qint64 firstTicks = 0, lastThirty = 0;
    if (!timers.empty())
        QObject::connect(timers.front(), &QTimer::timeout, [&] {
            if (++firstTicks % 30 == 0)
                lastThirty = wall.nsecsElapsed();
        });
    // Settle first, as the program's measurements do.
    QTimer::singleShot(1000, [&] {
        for (QTimer *t : timers)
            t->start();
        wall.start();
        const double c0 = cpuSeconds();
        QTimer::singleShot(ms, [&, c0] {
            const double seconds = double(wall.nsecsElapsed()) / 1e9;
            std::printf("idle_cpu %.4f\n", 100.0 * (cpuSeconds() - c0) / seconds);
            if (firstTicks >= 30)
                std::printf("idle_thirty_s %.4f\n", double(lastThirty) / 1e9 / double(firstTicks / 30));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
    return app.exec();
}
