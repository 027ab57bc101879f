// The program's own windows, set up in the state to measure. One mode per run:
//   start  the program's start (as main() does) up to the title window shown
//   wait   the trade window waiting for the player; then the whole trading
//          phase waiting (market, trade and computer players windows)
//   walk   board walks with the market window open
//   game   whole games of the computer players' rules, no window at all
// Prints "key value" lines for bench/run.sh.
#include "App.h"
#include "Board.h"
#include "EventFile.h"
#include "GameFlow.h"
#include "MarketWindow.h"
#include "RivalsWindow.h"
#include "Shown.h"
#include "TitleWindow.h"
#include "TradeWindow.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <cstring>
#include <sys/resource.h>
#include "BoardWindow.h"
#include "Year.h"

namespace {

// The game flow the measured windows run in.
std::unique_ptr<GameFlow> g_flow;
GameFlow &flow() { return *g_flow; }
Year &year() { return flow().year(); }
const GameState &game() { return year().state(); }

double cpuSeconds()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void say(const char *key, double value)
{
    std::printf("%s %.4f\n", key, value);
    std::fflush(stdout);
}
void note(const char *key, const QString &text)
{
    std::printf("%s %s\n", key, qPrintable(text));
    std::fflush(stdout);
}

// Runs the event loop for ms milliseconds.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The share of one core the process uses over ms of its event loop, in percent.
double cpuShareOver(int ms)
{
    QElapsedTimer wall;
    const double c0 = cpuSeconds();
    wall.start();
    runFor(ms);
    return 100.0 * (cpuSeconds() - c0) / (double(wall.nsecsElapsed()) / 1e9);
}

// A table whose every square moves every price, so every month trades.
EventTable movingTable(Random &r)
{
    // Its own source: the game's draws stay the game's.
    EventTable t;
    const int base[4] = {150, 5000, 2500, 500};
    for (int i = 0; i < kEvents; ++i) {
        for (int j = 0; j < kAssets; ++j)
            t[i][j] = i == 0 ? QString::number(base[j]) : QString::number(int(base[j] * (0.5 + r())));
        t[i][4] = QStringLiteral("マス%1").arg(i);
    }
    return t;
}

void prepareGame()
{
    Random r(20261220);
    year().pinSeed(20261220);
    year().startUp();
    year().setTable(movingTable(r));
    year().newGame(QStringLiteral("名無し様"), kFewestUnits);
}

void closeEveryWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            closeWindow(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool timersRunning(QWidget *w, const QStringList &names)
{
    for (const QString &n : names) {
        auto *t = w ? w->findChild<QTimer *>(n) : nullptr;
        if (!t || !t->isActive())
            return false;
    }
    return true;
}

int modeStart(QApplication &app)
{
    setupApplication(app);
    ShownThenQuit watch;
    const auto started = startGame({}, false);
    started->openTitle()->installEventFilter(&watch);
    return app.exec();
}

int modeWait(QApplication &app)
{
    setupApplication(app);
    prepareGame();
    auto *trade = flow().openTrade();
    if (!timersRunning(trade, {QStringLiteral("Timer1")})) {
        note("wait_missing", QStringLiteral("the trade window's Timer1"));
    } else {
        runFor(1000);
        say("wait_trade_cpu", cpuShareOver(10000));
    }
    closeEveryWindow();

    // The whole phase: the computer players are through, the player thinks.
    prepareGame();
    flow().openRivals();
    flow().openTrade();
    flow().openMarket();
    QElapsedTimer done;
    done.start();
    while (!year().computersThrough() && done.elapsed() < 30000)
        runFor(50);
    if (!year().computersThrough()) {
        note("wait_missing", QStringLiteral("the computer players never finished"));
    } else {
        runFor(1000);
        say("wait_phase_cpu", cpuShareOver(10000));
    }
    return 0;
}

int modeWalk(QApplication &app, int walks)
{
    setupApplication(app);
    prepareGame();
    flow().openMarket();
    double cpu = 0, wallSeconds = 0, squareSeconds = 0;
    int squares = 0;
    for (int k = 0; k < walks; ++k) {
        if (game().month >= 11)
            break;
        const int from = game().square;
        QElapsedTimer wall;
        const double c0 = cpuSeconds();
        wall.start();
        QPointer<BoardWindow> board = flow().openBoard();
        const qint64 t0 = wall.nsecsElapsed();
        auto *walkTimer = board ? board->findChild<QTimer *>(QStringLiteral("Timer2")) : nullptr;
        if (!walkTimer || !walkTimer->isActive()) {
            note("walk_missing", QStringLiteral("the board window's Timer2"));
            return 0;
        }
        // The square changes inside Timer2's own handler; look right after it.
        // A square where the token wraps at the stage's edge takes longer by
        // rule, so only the squares of kTicksPerSquare ticks measure the timer's pace.
        qint64 lastChange = t0;
        int last = from, ticks = 0;
        QObject::connect(walkTimer, &QTimer::timeout, [&] {
            ++ticks;
            if (game().square != last) {
                last = game().square;
                const qint64 now = wall.nsecsElapsed();
                if (ticks == kTicksPerSquare) {
                    squareSeconds += double(now - lastChange) / 1e9;
                    ++squares;
                }
                lastChange = now;
                ticks = 0;
            }
        });
        QElapsedTimer guard;
        guard.start();
        while (board && guard.elapsed() < 60000)
            runFor(20);
        cpu += cpuSeconds() - c0;
        wallSeconds += double(wall.nsecsElapsed()) / 1e9;
        // Back to the board at once: the trading between walks is not measured.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TradeWindow *>(w) || qobject_cast<RivalsWindow *>(w))
                closeWindow(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (squares == 0) {
        note("walk_missing", QStringLiteral("no square was walked"));
        return 0;
    }
    say("walk_cpu", 100.0 * cpu / wallSeconds);
    say("walk_square_s", squareSeconds / squares);
    say("walk_squares", squares);
    return 0;
}

// Whole games through the engine as the windows drive it: a step a tick, the walk tick by tick.
int modeGame(int games)
{
    Random r(42);
    Year y;
    long long steps = 0;
    QElapsedTimer wall;
    wall.start();
    for (int g = 0; g < games; ++g) {
        y.pinSeed(std::uint64_t(g) + 42);
        y.startUp();
        y.setTable(movingTable(r));
        y.newGame(QStringLiteral("名無し様"), kFewestUnits);
        for (int month = 0; month < 12; ++month) {
            // The human's part draws nothing: through first, the steps are the computer players'.
            y.finishHumanTrading();
            while (y.step().kind == YearStep::ComputerStep)
                ++steps;
            while (!y.step().tick.over) {
            }
        }
    }
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    say("game_ms", 1000.0 * seconds / games);
    say("game_steps", double(steps) / games);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *mode = argc > 1 ? argv[1] : "start";
    if (std::strcmp(mode, "game") == 0)
        return modeGame(argc > 2 ? std::atoi(argv[2]) : 200);

    QApplication app(argc, argv);
    if (std::strcmp(mode, "start") == 0)
        return modeStart(app);

    // Nothing the measurement does may land beside the program.
    QTemporaryDir folder;
    StartOptions options;
    options.folder = folder.path();
    g_flow = startGame(options, false);
    app.setQuitOnLastWindowClosed(false);
    int status = 2;
    if (std::strcmp(mode, "wait") == 0)
        status = modeWait(app);
    else if (std::strcmp(mode, "walk") == 0)
        status = modeWalk(app, argc > 2 ? std::atoi(argv[2]) : 3);
    else
        std::fprintf(stderr, "unknown mode %s\n", mode);
    // Before the application goes: the flow watches its events.
    g_flow.reset();
    return status;
}
