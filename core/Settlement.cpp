#include "Settlement.h"
#include "Text.h"

Settlement settle(GameState &m)
{
    Settlement s;
    qint64 best = 0;
    for (int i = 0; i < kPlayers; ++i) {
        QString &col = s.column[i];
        col = m.playerName[i] + u'\n' + u'\n';
        qint64 total = m.playerMoney[i];
        for (int j = 0; j < kAssets; ++j) {
            const qint64 value = m.holding[i][j] * qint64(m.price[j][12]);
            total += value;
            col += m.assetName[j] + u'\n' + decimal(value) + u'\\' + u'\n';
        }
        m.playerMoney[i] = total;
        col += QStringLiteral("TOTAL") + u'\n' + decimal(total) + u'\\';
        s.total[i] = total;
        // Strictly richer to take the title: a tie stays with the lower index.
        if (best < total) {
            best = total;
            s.winner = i;
        }
    }
    return s;
}

QString winnerText(const GameState &m, int winner)
{
    return QStringLiteral("優勝！！ ") + u'\n' + m.playerName[winner] + u'\n' + QStringLiteral("どうも、ご苦労さまでした。");
}

QString playTimeText(const GameState &m) { return QStringLiteral("タイム：") + decimal(m.playSeconds) + QStringLiteral("sec"); }
