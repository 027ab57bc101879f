// A whole game with a pinned seed and a fixed set of human trades, recorded
// month by month and held against the record of a game played before: the
// prices, squares, every player's cash and holdings, the settlement and the
// ranking must not move when the code around them does.
//   ZELMORA_WRITE_RECORD=1 test_pinned_game   writes the record anew
#include "Files.h"
#include "WindowTest.h"
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

const QString kRecord = QStringLiteral(FIXTURES "/pinned_game.txt");

// Month m: asset m % 4; every third month sells all of it, the others buy 3 + m units.
void humanTrades(int month)
{
    for (int k = 0; k < month % 4; ++k)
        click("Form3", "Command3");
    const bool sell = month % 3 == 2;
    control<QRadioButton>("Form3", sell ? "kai(0)" : "kai(1)")->setChecked(true);
    control<QScrollBar>("Form3", "HScroll1")->setValue(sell ? 1000 : 3 + month);
    click("Form3", "Command2");
}

// Taken while the board walks: the trading is over and nobody trades until the walk ends.
template <class State>
QString holdingsLine(const State &m)
{
    QStringList s{QStringLiteral("trading %1 over:").arg(m.month - 1)};
    for (int i = 0; i < 4; ++i) {
        s << QStringLiteral("| cash") << QString::number(m.playerMoney[i]) << QStringLiteral("holds");
        for (int j = 0; j < 4; ++j)
            s << QString::number(m.holding[i][j]);
    }
    return s.join(u' ');
}

// Taken once the walk is over, before the next walk can set them again.
template <class State>
QString pricesLine(const State &m)
{
    QStringList s{QStringLiteral("month %1 square %2 prices").arg(m.month).arg(m.square)};
    for (int j = 0; j < 4; ++j)
        s << QString::number(m.price[j][m.month]);
    return s.join(u' ');
}

QString oneLine(QString text) { return text.replace(u'\n', u'|'); }

} // namespace

class TestPinnedGame : public WindowTest {
    Q_OBJECT

private slots:
    void aPinnedGameReplaysItsRecord()
    {
        // The table shipped with the game, whose prices move on most squares.
        const QString events = QStringLiteral(FIXTURES "/../../data/sample.txt");
        pinSeed(20261220);
        openTitleWindow();
        whenModal([&](QWidget *w) { chooseFile(w, events); });
        click("Form4", "Command3");
        QTRY_VERIFY(topWindow("Form5"));
        QTRY_VERIFY(control<QPushButton>("Form5", "Command1")->isEnabled());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        control<QScrollBar>("Form5", "HScroll1")->setValue(37);
        click("Form5", "Command1");

        QStringList record;
        const auto &m = gameState();
        for (int month = 0; month < 12; ++month) {
            QTRY_VERIFY_WITH_TIMEOUT(topWindow("Form3") && m.month == month, 30000);
            humanTrades(month);
            click("Form3", "Command1");
            QTRY_VERIFY_WITH_TIMEOUT(m.month == month + 1 && topWindow("Form1"), 30000);
            record << holdingsLine(m);
            QTRY_VERIFY_WITH_TIMEOUT(!topWindow("Form1"), 30000);
            record << pricesLine(m);
        }

        QTRY_VERIFY(topWindow("Form8"));
        for (const char *column : {"KLL(0)", "KLL(1)", "KLL(2)", "KLL(3)"})
            record << QStringLiteral("settlement ") + oneLine(control<QPlainTextEdit>("Form8", column)->toPlainText());
        record << QStringLiteral("winner ") + oneLine(control<QLabel>("Form8", "Label1")->text());

        const QString today = settlementDay().toString(QStringLiteral("yyyy/MM/dd"));
        QString ranking = QString::fromUtf8(bytesOf(dir_.path() + "/ranking.dat").toHex());
        record << QStringLiteral("ranking.dat ") + QString(ranking).replace(QString::fromLatin1(today.toLatin1().toHex()), QStringLiteral("<date>"));

        const QString written = record.join(u'\n') + u'\n';
        if (qEnvironmentVariableIsSet("ZELMORA_WRITE_RECORD")) {
            writeBytes(kRecord, written.toUtf8());
            QSKIP("record written");
        }
        const QStringList expected = QString::fromUtf8(bytesOf(kRecord)).split(u'\n');
        const QStringList got = written.split(u'\n');
        for (qsizetype k = 0; k < qMax(expected.size(), got.size()); ++k)
            QCOMPARE(got.value(k), expected.value(k));
    }
};

ZELMORA_TEST_MAIN(TestPinnedGame)
#include "test_pinned_game.moc"
