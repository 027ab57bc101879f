// The program itself, on an X server of its own, plays into a year with a
// player's clicks, and is killed with SIGKILL once its save says it stands
// in the trading of month 1 with a trade made there. The next start, here
// through the same flow, continues that year with every price, cash and
// holding as the same year played without the kill, and settles as it,
// ranking included.
//
// Needs Xvfb and xdotool; skipped without them. The program's seed comes
// from its clock: its save names it, and a failure names the code.
#include "Files.h"
#include "PlayedGame.h"
#include "EventFile.h"
#include "TestSupport.h"
#include "YearSave.h"
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

namespace {
const QString kData = QDir::cleanPath(QStringLiteral(FIXTURES "/../../data"));

// An X server on a display no other is using, for as long as this lives.
class XServer {
public:
    XServer()
    {
        // It names the display it took on the descriptor given.
        xvfb_.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
        QElapsedTimer waited;
        waited.start();
        while (display_.isEmpty() && waited.elapsed() < 10000 && xvfb_.state() != QProcess::NotRunning) {
            xvfb_.waitForReadyRead(200);
            out_ += xvfb_.readAllStandardOutput();
            if (out_.endsWith('\n'))
                display_ = u':' + QString::fromLatin1(out_.trimmed());
        }
    }
    ~XServer()
    {
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(5000))
            xvfb_.kill();
        xvfb_.waitForFinished(5000);
    }
    const QString &display() const { return display_; }

private:
    QProcess xvfb_;
    QByteArray out_;
    QString display_;
};

// A player's mouse and keyboard on that display.
class Player {
public:
    explicit Player(const QString &display) : display_(display) {}

    QString xdotool(const QStringList &args) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xdotool"), args);
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // A visible window of that caption other than notThis, waited for.
    QString window(const QString &caption, const QString &notThis = {}, int timeoutMs = 60000) const
    {
        QElapsedTimer waited;
        waited.start();
        do {
            const QStringList found = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                               u'^' + caption + u'$'})
                                          .split(u'\n', Qt::SkipEmptyParts);
            for (const QString &w : found)
                if (w != notThis)
                    return w;
            QTest::qWait(100);
        } while (waited.elapsed() < timeoutMs);
        return QString();
    }
    void click(const QString &window, int x, int y, int times = 1) const
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y),
                 QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times), QStringLiteral("--delay"), QStringLiteral("100"),
                 QStringLiteral("1")});
    }
    void type(const QString &text) const { xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}); }
    void key(const QString &name) const { xdotool({QStringLiteral("key"), name}); }

private:
    QString display_;
};

// Where the designed windows' controls are, in pixels inside each window.
constexpr QPoint kTitleStart{30, 105};       // 「始める」
constexpr QPoint kSelectStart{320, 172};     // 「始めるよ」
constexpr QPoint kQuantityUp{406, 126};      // the quantity slider's right arrow
constexpr QPoint kExecute{168, 161};         // 「実行」, buying the dollar as the window opens
constexpr QPoint kDone{392, 161};            // 「もういい」

const QString kTradeCaption = QStringLiteral("今月、あなたはどうしますか？");

// The save once it says what wanted asks, waited for.
std::optional<YearSave> saveWhen(const QString &path, const std::function<bool(const YearSave &)> &wanted, int timeoutMs = 60000)
{
    QElapsedTimer waited;
    waited.start();
    do {
        YearSave s;
        if (readYearSave(path, s).ok() && wanted(s))
            return s;
        QTest::qWait(100);
    } while (waited.elapsed() < timeoutMs);
    return std::nullopt;
}
} // namespace

class TestKilledYear : public QObject {
    Q_OBJECT

private slots:
    void aYearKilledInItsMiddleContinuesAsIfNeverKilled()
    {
        for (const char *tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool))));
        XServer x;
        QVERIFY2(!x.display().isEmpty(), "Xvfb named no display");
        const Player player(x.display());

        // A copied program folder: its data beside it, its ranking and save there too.
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("zelmora"));
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/zelmora");
        QVERIFY(QFile::copy(QStringLiteral(ZELMORA), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        for (const QString &name : QDir(kData).entryList(QDir::Files))
            QVERIFY(QFile::copy(kData + u'/' + name, folder + u'/' + name));
        const QString table = folder + QStringLiteral("/sample.txt");
        const QString savePath = folder + QStringLiteral("/year.json");
        for (const char *sub : {"home", "runtime"})
            QVERIFY(QDir().mkpath(root.filePath(QString::fromLatin1(sub))));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess zelmora;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("home/.config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("home/.local/share")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
        zelmora.setProcessEnvironment(env);
        zelmora.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zelmora.start(program, {QStringLiteral("--mute")});
        QVERIFY(zelmora.waitForStarted());
        const auto ended = qScopeGuard([&zelmora] {
            zelmora.kill();
            zelmora.waitForFinished(5000);
        });

        // A new year from the title, on the sample, the slider as it stands.
        const QString title = player.window(QStringLiteral("タイトル"));
        QVERIFY2(!title.isEmpty(), "no title window");
        QVERIFY2(!player.window(QStringLiteral("一年を選ぶ")).isEmpty(), "no year window beside the title");
        player.click(title, kTitleStart.x(), kTitleStart.y());
        QVERIFY2(!player.window(QStringLiteral("(開く|Open)")).isEmpty(), "no file dialog");
        player.type(table);
        player.key(QStringLiteral("Return"));
        const QString select = player.window(QStringLiteral("選んでください"));
        QVERIFY2(!select.isEmpty(), "no game select");
        QTest::qWait(300);
        player.click(select, kSelectStart.x(), kSelectStart.y());

        // Month 0: 5 dollars bought; then through the month.
        const QString month0 = player.window(kTradeCaption);
        QVERIFY2(!month0.isEmpty(), "no trade window");
        player.click(month0, kQuantityUp.x(), kQuantityUp.y(), 5);
        player.click(month0, kExecute.x(), kExecute.y());
        QVERIFY2(saveWhen(savePath, [](const YearSave &s) { return s.month == 0 && s.trades.size() == 1; }), "no save after the trade");
        player.click(month0, kDone.x(), kDone.y());
        QVERIFY2(saveWhen(savePath, [](const YearSave &s) { return s.month == 1; }), "no save after the walk");

        // Month 1: 3 dollars more; killed once that is kept.
        const QString month1 = player.window(kTradeCaption, month0);
        QVERIFY2(!month1.isEmpty(), "no trade window in month 1");
        player.click(month1, kQuantityUp.x(), kQuantityUp.y(), 3);
        player.click(month1, kExecute.x(), kExecute.y());
        const std::optional<YearSave> atKill = saveWhen(savePath, [](const YearSave &s) { return s.month == 1 && s.trades.size() == 2; });
        QVERIFY2(atKill, "no save after the trade of month 1");
        zelmora.kill();
        QVERIFY(zelmora.waitForFinished(5000));
        QCOMPARE(zelmora.exitStatus(), QProcess::CrashExit);

        // What the program kept is whole, and is what was clicked.
        YearSave save;
        QVERIFY_FILE(readYearSave(savePath, save));
        const QString code = codeText(save.code);
        QVERIFY2(save.month == 1 && save.trades == atKill->trades, qPrintable(code));
        const std::vector<TradeMade> clicked = {{0, 0, true, 5}, {1, 0, true, 3}};
        QVERIFY2(save.trades == clicked, qPrintable(code));
        QCOMPARE(save.code.startUnits, kFewestUnits);
        QCOMPARE(QFileInfo(save.tablePath).canonicalFilePath(), QFileInfo(table).canonicalFilePath());

        // The same year without the kill, on the engine: to the trading of
        // month 1 with its trade made, the computer players through it.
        EventTable events;
        QVERIFY_FILE(readEventFile(table, events));
        Year unbroken;
        playGame(unbroken, save.code.seed, events, 1, {{0, 0, true, 5}}, save.code.startUnits);
        unbroken.trade(0, true, 3);
        arrange(unbroken).computerTrading();

        // The next start: the title offers it, 「続きから」 goes on with it.
        setProgramFolder(folder);
        setTimerScale(0.02);
        openTitleWindow();
        QTRY_VERIFY(topWindow("YearWindow"));
        QVERIFY(control<QLabel>("YearWindow", "saveLabel")->text().contains(QStringLiteral("1月の取引")));
        click("YearWindow", "continue");
        // The play time goes on from where it was kept: the market's first look at the clock may count a second.
        QVERIFY(year().playSeconds() - save.playSeconds == 0 || year().playSeconds() - save.playSeconds == 1);
        QTRY_VERIFY(topWindow("Form3") && topWindow("Form2") && topWindow("Form6"));
        QCOMPARE(year().code(), save.code);
        QTRY_VERIFY(year().computersThrough());
        const GameState &m = gameState();
        const GameState &want = unbroken.state();
        QVERIFY2(m.month == 1 && m.square == want.square && m.temperament == want.temperament, qPrintable(code));
        QVERIFY2(m.playerMoney == want.playerMoney && m.holding == want.holding, qPrintable(code));
        for (int j = 0; j < kAssets; ++j)
            QVERIFY2(m.price[j][0] == want.price[j][0] && m.price[j][1] == want.price[j][1], qPrintable(code));

        // On to the settlement, the human trading no more, in both.
        for (int month = 1; month < kWalks; ++month) {
            QTRY_VERIFY_WITH_TIMEOUT(topWindow("Form3") && m.month == month, 30000);
            click("Form3", "Command1");
            QTRY_VERIFY_WITH_TIMEOUT(m.month == month + 1 && topWindow("Form1"), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!topWindow("Form1"), 30000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(topWindow("Form8"), 30000);
        unbroken.finishHumanTrading();
        arrange(unbroken).startWalk();
        arrange(unbroken).walkToEnd();
        playOn(unbroken, kWalks, {});
        unbroken.settle();
        QVERIFY2(m.playerMoney == want.playerMoney, qPrintable(code));
        QTemporaryDir elsewhere;
        QVERIFY_FILE(rankYear(unbroken, elsewhere.filePath(QStringLiteral("ranking.dat")), settlementDay()));
        QCOMPARE(bytesOf(folder + QStringLiteral("/ranking.dat")), bytesOf(elsewhere.filePath(QStringLiteral("ranking.dat"))));
        // The year is over: nothing is left to continue.
        QVERIFY(!QFileInfo::exists(savePath));
        closeAllForms();
    }
};

ZELMORA_TEST_MAIN(TestKilledYear)
#include "test_killed_year.moc"
