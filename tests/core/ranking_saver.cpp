// One copy of the game at its settlement, for the tests of many copies
// saving at once:
//   ranking_saver <ranking.dat> <date yyyy-MM-dd> <total 0> <total 1> <total 2> <total 3> [year's code]
// Says "ready" once started and saves when a line comes in on its standard
// input, so that every copy saves at the same instant. Exits 0 when saved,
// else 1 with the message.
#include "Ranking.h"
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    // QLockFile writes the program's name into the lock: without an
    // application its lock would count as stale for every other copy.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7 && args.size() != 8) {
        std::fputs("usage: ranking_saver <ranking.dat> <yyyy-MM-dd> <total> <total> <total> <total> [code]\n", stderr);
        return 2;
    }
    GameState m;
    m.playerName = {QStringLiteral("名無し様"), QStringLiteral("ＣＯＰ－1"), QStringLiteral("ＣＯＰ－2"),
                    QStringLiteral("ＣＯＰ－3")};
    m.startCash = 100000;
    for (int i = 0; i < kPlayers; ++i)
        m.playerMoney[i] = args.at(3 + i).toLongLong();
    const QDate date = QDate::fromString(args.at(2), Qt::ISODate);

    std::puts("ready");
    std::fflush(stdout);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly) || in.readLine().isEmpty())
        return 2;
    RankingTable ranking;
    const FileResult saved = recordInRanking(ranking, m, args.at(1), date, kRankingLockWaitMs, {}, args.value(7));
    if (!saved.ok()) {
        std::fputs(saved.error.toLocal8Bit().constData(), stderr);
        return 1;
    }
    return 0;
}
