#include "Settlement.h"
#include "Text.h"

Settlement settle(Module1 &m)
{
    Settlement s;
    qint64 best = 0;
    for (int i = 0; i < kPlayers; ++i) {
        QString &col = s.column[i];
        col = m.playerName[i] + m.crlf + m.crlf;
        qint64 total = m.playerMoney[i];
        for (int j = 0; j < kAssets; ++j) {
            const qint64 value = m.holding[i][j] * qint64(m.price[j][12]);
            total += value;
            col += m.assetName[j] + m.crlf + str(value) + u'\\' + m.crlf;
        }
        m.playerMoney[i] = total;
        col += QStringLiteral("TOTAL") + m.crlf + str(total) + u'\\';
        s.total[i] = total;
        // Strictly richer to take the title: a tie stays with the lower index.
        if (best < total) {
            best = total;
            s.winner = i;
        }
    }
    return s;
}

QString winnerText(const Module1 &m, int winner)
{
    return QStringLiteral("優勝！！ ") + m.crlf + m.playerName[winner] + m.crlf + QStringLiteral("どうも、ご苦労さまでした。");
}

QString playTimeText(const Module1 &m) { return QStringLiteral("タイム：") + str(m.playSeconds) + QStringLiteral("sec"); }
