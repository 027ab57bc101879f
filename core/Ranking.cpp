#include "Ranking.h"
#include "Cp932.h"
#include "Fields.h"
#include "Text.h"
#include <QFile>

RankingRead readRanking(const QString &path, RankingTable &ranking)
{
    RankingRead r;
    const fields::Loaded l = fields::load(path);
    if (l.missing) {
        r.status = RankingRead::Missing;
        return r;
    }
    if (!l.ok) {
        r.status = RankingRead::Damaged;
        r.error = l.error;
    } else if (l.fields.size() % kRankingFields != 0) {
        r.status = RankingRead::Damaged;
        r.error = fields::countError(l.fields.size(), kRankingFields);
    }
    const qsizetype passes = l.fields.size() / kRankingFields;
    if (passes > 0) {
        const qsizetype base = (passes - 1) * kRankingFields;
        for (int k = 0; k < kRankingFields; ++k)
            ranking[k] = l.fields.at(base + k);
    }
    return r;
}

QString rankingEntry(qint64 total, qint64 startMoney, const QString &name, const QDate &date)
{
    return (total >= 0 ? QStringLiteral(" ") : QString()) + str(total) + u'/' + str(startMoney)
           + QStringLiteral("の時/") + name + QStringLiteral("  ") + shortDate(date);
}

void insertTotals(Module1 &m, const QDate &date)
{
    for (int i = 0; i < kPlayers; ++i) {
        const qint64 total = m.playerMoney[i];
        for (int k = 0; k < kRankingFields; ++k) {
            if (val(m.ranking[k]) < double(total)) {
                for (int n = kRankingFields - 1; n >= k; --n)
                    m.ranking[n + 1] = m.ranking[n];
                m.ranking[k] = rankingEntry(total, m.startMoney, m.playerName[i], date);
                break;
            }
        }
    }
}

bool saveRanking(const QString &path, const RankingTable &ranking, QString *error)
{
    if (QFile::exists(path)) {
        RankingTable scratch;
        if (readRanking(path, scratch).status == RankingRead::Damaged) {
            // An older copy may hold entries of its own: the next free name, never over it.
            QString bak = path + QStringLiteral(".bak");
            for (int n = 2; QFile::exists(bak); ++n)
                bak = path + QStringLiteral(".bak") + QString::number(n);
            if (!QFile::copy(path, bak)) {
                if (error)
                    *error = QStringLiteral("読めなかった元のファイルを %1 に残せません。").arg(bak);
                return false;
            }
        }
    }
    QStringList list;
    for (int k = 0; k < kRankingFields; ++k) {
        // What cannot be stored is dropped from the entry rather than losing the whole ranking.
        QString entry = ranking[k];
        entry.replace(u'"', u'”');
        for (QString bad = cp932::firstUnstorable(entry); !bad.isEmpty() && entry.contains(bad);
             bad = cp932::firstUnstorable(entry))
            entry.remove(bad);
        list.append(entry);
    }
    return fields::save(path, list, error);
}

bool rnki(Module1 &m, const QString &path, const QDate &date, QString *error)
{
    insertTotals(m, date);
    return saveRanking(path, m.ranking, error);
}
