#include "Settlement.h"
#include "Text.h"
#include <QCoreApplication>

namespace {
// The column's money: the amount, then U+005C, which the window's font draws as the yen sign.
QString yen(qint64 amount) { return QCoreApplication::translate("Settlement", "%1\\").arg(decimal(amount)); }
} // namespace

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
            col += m.assetName[j] + u'\n' + yen(m.holding[i][j] * qint64(m.price[j][kMonths - 1])) + u'\n';
        col += QCoreApplication::translate("Settlement", "TOTAL") + u'\n' + yen(t.total[i]);
        m.playerMoney[i] = t.total[i];
    }
    return s;
}

QString winnerText(const GameState &m, int winner)
{
    return QCoreApplication::translate("Settlement", "優勝！！ \n%1\nどうも、ご苦労さまでした。").arg(m.playerName[winner]);
}

QString playTimeText(qint64 playSeconds)
{
    return QCoreApplication::translate("Settlement", "タイム：%1sec").arg(decimal(playSeconds));
}
