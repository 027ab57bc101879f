#include "Settlement.h"
#include "Text.h"

YearTotals yearTotals(const GameState &m)
{
    YearTotals t;
    qint64 best = 0;
    for (int i = 0; i < kPlayers; ++i) {
        t.total[i] = worthOf(m, i, kMonths - 1);
        // Strictly richer to take the title: a tie stays with the lower index.
        if (best < t.total[i]) {
            best = t.total[i];
            t.winner = i;
        }
    }
    return t;
}

Settlement settle(GameState &m)
{
    const YearTotals t = yearTotals(m);
    Settlement s;
    s.total = t.total;
    s.winner = t.winner;
    for (int i = 0; i < kPlayers; ++i) {
        QString &col = s.column[i];
        col = m.playerName[i] + u'\n' + u'\n';
        for (int j = 0; j < kAssets; ++j)
            col += m.assetName[j] + u'\n' + decimal(m.holding[i][j] * qint64(m.price[j][kMonths - 1])) + u'\\' + u'\n';
        col += QStringLiteral("TOTAL") + u'\n' + decimal(t.total[i]) + u'\\';
        m.playerMoney[i] = t.total[i];
    }
    return s;
}

QString winnerText(const GameState &m, int winner)
{
    return QStringLiteral("優勝！！ ") + u'\n' + m.playerName[winner] + u'\n' + QStringLiteral("どうも、ご苦労さまでした。");
}

QString playTimeText(qint64 playSeconds) { return QStringLiteral("タイム：") + decimal(playSeconds) + QStringLiteral("sec"); }
