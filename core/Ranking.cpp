#include "Ranking.h"
#include "Cp932.h"
#include "Fields.h"
#include "Text.h"
#include <QFile>

namespace {

// The fields of a text that could be read whole. A text cut short (by bytes
// that are not code page 932) may end inside a field; that field is dropped.
QStringList completeFields(const QString &text, bool cut, bool *closed)
{
    QStringList out;
    *closed = fields::split(text, out);
    // split keeps only the fields before a quote that is never closed.
    if (*closed && cut && !out.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r'))
        out.removeLast();
    return out;
}

} // namespace

RankingRead readRanking(const QString &path, RankingTable &ranking)
{
    RankingRead r;
    QFile f(path);
    if (!f.exists()) {
        r.status = RankingRead::Missing;
        return r;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        r.status = RankingRead::Damaged;
        r.error = QStringLiteral("ファイルを読めません（%1）。").arg(f.errorString());
        return r;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        r.status = RankingRead::Damaged;
        r.error = QStringLiteral("ファイルを読めません（%1）。").arg(f.errorString());
        return r;
    }

    cp932::Decoded d = cp932::decode(bytes);
    bool cut = false;
    if (!d.text) {
        r.status = RankingRead::Damaged;
        r.error = QStringLiteral("シフトJIS（コードページ932）のテキストではありません（%1バイト目）。")
                      .arg(d.badOffset + 1);
        // What stands before the bad bytes is still read, as a reader going
        // field by field would have.
        d = cp932::decode(bytes.left(d.badOffset));
        cut = true;
    }
    bool closed = true;
    const QStringList list = d.text ? completeFields(*d.text, cut, &closed) : QStringList();
    if (!closed && r.status == RankingRead::Ok) {
        r.status = RankingRead::Damaged;
        r.error = QStringLiteral("閉じていない「\"」があります。");
    }
    if (r.status == RankingRead::Ok && list.size() % kRankingFields != 0) {
        r.status = RankingRead::Damaged;
        r.error = QStringLiteral("項目の数が%1で、%2の倍数ではありません。").arg(list.size()).arg(kRankingFields);
    }

    const qsizetype passes = list.size() / kRankingFields;
    if (passes > 0) {
        const qsizetype base = (passes - 1) * kRankingFields;
        for (int k = 0; k < kRankingFields; ++k)
            ranking[k] = list.at(base + k);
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
