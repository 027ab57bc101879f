#include "Ranking.h"
#include "Cp932.h"
#include "Fields.h"
#include "Text.h"
#include <QFile>

FileResult readRanking(const QString &path, RankingTable &ranking)
{
    QStringList list;
    FileResult r = fields::load(path, list);
    // No ranking yet is no fault.
    if (r.status == FileResult::Missing)
        return {FileResult::Missing, QString()};
    if (r.ok() && list.size() % kRankingFields != 0)
        r = FileResult::failed(fields::countError(list.size(), kRankingFields));
    const qsizetype passes = list.size() / kRankingFields;
    if (passes > 0) {
        const qsizetype base = (passes - 1) * kRankingFields;
        for (int k = 0; k < kRankingFields; ++k)
            ranking[k] = list.at(base + k);
    }
    return r;
}

QString rankingEntry(qint64 total, qint64 startCash, const QString &name, const QDate &date)
{
    return (total >= 0 ? QStringLiteral(" ") : QString()) + decimal(total) + u'/' + decimal(startCash)
           + QStringLiteral("の時/") + name + QStringLiteral("  ") + shortDate(date);
}

void insertIntoRanking(GameState &m, const QDate &date)
{
    for (int i = 0; i < kPlayers; ++i) {
        const qint64 total = m.playerMoney[i];
        for (int k = 0; k < kRankingFields; ++k) {
            if (numericValue(m.ranking[k]) < double(total)) {
                for (int n = kRankingFields - 1; n >= k; --n)
                    m.ranking[n + 1] = m.ranking[n];
                m.ranking[k] = rankingEntry(total, m.startCash, m.playerName[i], date);
                break;
            }
        }
    }
}

FileResult saveRanking(const QString &path, const RankingTable &ranking)
{
    if (QFile::exists(path)) {
        RankingTable scratch;
        if (readRanking(path, scratch).status == FileResult::Failed) {
            // An older copy may hold entries of its own: the next free name, never over it.
            QString bak = path + QStringLiteral(".bak");
            for (int n = 2; QFile::exists(bak); ++n)
                bak = path + QStringLiteral(".bak") + QString::number(n);
            if (!QFile::copy(path, bak))
                return FileResult::failed(QStringLiteral("読めなかった元のファイルを %1 に残せません。").arg(bak));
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
    return fields::save(path, list);
}

FileResult recordInRanking(GameState &m, const QString &path, const QDate &date)
{
    insertIntoRanking(m, date);
    return saveRanking(path, m.ranking);
}
