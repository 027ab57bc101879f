// The ranking reader on any bytes, then an insertion and a save over the same
// file, as a finished game does.
#include "FuzzSupport.h"
#include "Ranking.h"
#include "Text.h"
#include <QFile>

static QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const QString path = inputFile(QStringLiteral("ranking.dat"), bytes);
    const QString bak = path + QStringLiteral(".bak");
    QFile::remove(bak);

    RankingTable ranking;
    for (size_t k = 0; k < ranking.size(); ++k)
        ranking[k] = QStringLiteral("前の%1").arg(k);
    FileResult r = readRanking(path, ranking);
    FUZZ_CHECK(r.status != FileResult::Missing, "a file that is there reads as missing");
    FUZZ_CHECK((r.status == FileResult::Failed) == !r.error.isEmpty(), "message and status disagree");

    GameState m;
    m.startCash = 100000;
    m.playerName = {QStringLiteral("名無し様"), QStringLiteral("ＣＯＰ－1"), QStringLiteral("ＣＯＰ－2"),
                    QStringLiteral("ＣＯＰ－3")};
    m.playerMoney = {3000000, 0, -5, 100000};
    const FileResult saved = recordInRanking(ranking, m, path, QDate(2026, 12, 20));
    FUZZ_CHECK(saved.ok(), "the ranking could not be saved");

    // A file that could not be read whole is kept byte for byte.
    if (r.status == FileResult::Failed)
        FUZZ_CHECK(readBytes(bak) == bytes, "the damaged file was not kept");

    // The save starts from what the file held: the entries read before any damage, and this game's.
    RankingTable back;
    FUZZ_CHECK(readRanking(path, back).status == FileResult::Ok, "a saved ranking does not read back");
    for (int k = 0; k < kRankingFields; ++k) {
        QString expected = ranking[k];
        expected.replace(u'"', u'”');
        FUZZ_CHECK(back[k] == expected, "a saved entry reads back changed");
    }
    const QString best = rankingEntry(3000000, 100000, QStringLiteral("名無し様"), QDate(2026, 12, 20));
    bool entered = false, allAbove = true;
    for (int k = 0; k < kRankingFields; ++k) {
        entered = entered || back[k] == best;
        allAbove = allAbove && numericValue(back[k]) >= 3000000;
    }
    FUZZ_CHECK(entered || allAbove, "the game's best total is missing though an entry below it stands");
    return 0;
}
