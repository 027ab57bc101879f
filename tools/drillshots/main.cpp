// Makes a drill of a pinned year's month, opens 「練習」 beside the year
// window on it and saves the screen: asked, then answered.
//   zelmora_drillshots OUTPUT_FOLDER [ja|en]
#include "App.h"
#include "Drill.h"
#include "DrillWindow.h"
#include "EventFile.h"
#include "GameFlow.h"
#include "PlayedGame.h"
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {
// Runs a nested event loop for the wait, so windows go on being painted and timers go on firing; a
// plain sleep would leave the screen as it was.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Grabs the whole primary screen, not one widget, so windows standing side by side land in the
// same picture.
bool save(const QString &path)
{
    const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    app.setQuitOnLastWindowClosed(false);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("drillshots");
    const bool english = argc > 2 && QByteArray(argv[2]) == "en";
    QDir().mkpath(out);
    // Declared before flow and so destroyed after it: the folder stays on disk for as long as flow
    // lives.
    QTemporaryDir dir;
    StartOptions options;
    options.folder = dir.path();
    options.muted = true;
    options.language = english ? Language::English : Language::Japanese;
    std::unique_ptr<GameFlow> flow = startGame(options, false);
    const QDate day(2027, 1, 5);
    flow->settings().drillDay = day;

    const QString tablePath = QString::fromUtf8(english ? SAMPLE_EVENTS_EN : SAMPLE_EVENTS);
    EventTable table;
    if (!readEventFile(tablePath, table).ok())
        return 1;
    Year played;
    playGame(played, 11, table, 4, sampleHumanTrades(), 30);
    Drill d = drillOfPlayed(played);
    d.cost = 13.4;
    d.tablePath = tablePath;
    d.due = day;
    // A copy that differs only in month and due date: the first is due on the pinned 5 January,
    // this one on the 8th.
    Drill later = d;
    later.month = 7;
    later.due = day.addDays(3);
    if (!addDrills(flow->settings().drillsPath(), {d, later}).ok())
        return 1;

    flow->openTitle();
    settle(500);
    DrillWindow *w = flow->openDrillWindow();
    if (!w)
        return 1;
    settle(800);
    const QString size = QStringLiteral("%1x%2").arg(QGuiApplication::primaryScreen()->size().width()).arg(QGuiApplication::primaryScreen()->size().height());
    const QString lang = english ? QStringLiteral("en") : QStringLiteral("ja");
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible())
            std::printf("%s %d,%d %dx%d min %dx%d\n", qPrintable(t->objectName()), t->frameGeometry().x(), t->frameGeometry().y(),
                        t->frameGeometry().width(), t->frameGeometry().height(), t->minimumSizeHint().width(), t->minimumSizeHint().height());
    // On a 1920x1080 screen with "en" this writes drill_asked_1920x1080_en.png, so runs at other
    // sizes or in the other language don't overwrite it.
    bool ok = save(QStringLiteral("%1/drill_asked_%2_%3.png").arg(out, size, lang));
    const QList<QRadioButton *> choices = w->findChildren<QRadioButton *>();
    if (choices.size() < 2)
        return 1;
    choices.at(1)->click();
    settle(100);
    bool answered = false;
    // Connected before the click, so that an answer signalled during the click itself is not
    // missed.
    QObject::connect(w, &DrillWindow::answered, [&] { answered = true; });
    w->findChild<QPushButton *>(QStringLiteral("answer"))->click();
    // Waits at most 600 x 100 ms, about a minute, and stops early once answered is set. After a
    // timeout the picture is still taken, but the exit code is 1.
    for (int k = 0; k < 600 && !answered; ++k)
        settle(100);
    settle(300);
    // save() stands before ok, so the second picture is tried even when the first failed.
    ok = save(QStringLiteral("%1/drill_answered_%2_%3.png").arg(out, size, lang)) && ok;
    flow->endProgram();
    return ok && answered ? 0 : 1;
}
