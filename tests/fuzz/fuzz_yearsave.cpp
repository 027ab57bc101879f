// A kept year on any bytes: the reader, then the replay of what it read, as
// the continue does. What replays is the year of those very trades; nothing
// else may overflow or crash on the way.
#include "EventFile.h"
#include "FuzzSample.h"
#include "FuzzSupport.h"
#include "YearSave.h"
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const QString path = inputFile(QStringLiteral("year.json"), bytes);
    YearSave save;
    bool damaged = false;
    const FileResult r = readYearSave(path, save, &damaged);
    FUZZ_CHECK(r.status != FileResult::Missing, "a file that is there reads as missing");
    FUZZ_CHECK(r.ok() == r.error.isEmpty(), "message and status disagree");
    FUZZ_CHECK(r.ok() || damaged, "a regular file read whole is not told damaged");
    if (!r.ok())
        return 0;
    FUZZ_CHECK(save.trades.size() <= size_t(kMostKeptTrades), "more trades read than are kept");

    Year y(Year::Record::Skip);
    y.setTable(sampleTable());
    if (y.replay(save.code, save.name, save.trades, save.month, save.playSeconds)) {
        FUZZ_CHECK(y.tradesMade() == save.trades, "a replay made other trades than the save's");
        FUZZ_CHECK(y.state().month == save.month, "a replay stands in another month");
        for (int j = 0; j < kAssets; ++j)
            FUZZ_CHECK(y.state().holding[0][j] >= 0, "a replay holds less than nothing");
        FUZZ_CHECK(y.state().playerMoney[0] >= 0, "a replay spent more than the cash");
    }
    return 0;
}
