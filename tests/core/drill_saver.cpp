// One copy of the game adding drills to a drills' file, one save after
// another, for the test that kills it in the middle of a write:
//   drill_saver <drills.json>
// Drill k is month k % 12 of the year of seed k / 12, k going on from the
// drills the file holds. Says each save's number once it is through.
#include "Drill.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // QLockFile writes the program's name into the lock: without an
    // application its lock would count as stale for every other copy.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fputs("usage: drill_saver <drills.json>\n", stderr);
        return 2;
    }
    std::vector<Drill> drills;
    if (readDrills(args.at(1), drills).status == FileResult::Failed)
        return 1;
    for (int k = int(drills.size());; ++k) {
        Drill d;
        d.code = {std::uint64_t(k / kWalks), 37, 0x12345};
        d.name = QStringLiteral("名無し様");
        d.month = k % kWalks;
        // Trades enough that a write takes a while.
        for (int m = 0; m < d.month; ++m)
            for (int t = 0; t < 4; ++t)
                d.trades.push_back({m, t % kAssets, t % 2 == 0, 1 + t});
        d.due = QDate(2027, 1, 5);
        const FileResult saved = addDrills(args.at(1), {d});
        if (!saved.ok()) {
            std::fputs(saved.error.toLocal8Bit().constData(), stderr);
            return 1;
        }
        std::printf("%d\n", k);
        std::fflush(stdout);
    }
}
