// A year file on any bytes, as --review reads it: the reader, then the replay
// of what it read on the sample. A file read is one the writer could have
// written; nothing may overflow or crash on the way.
#include "EventFile.h"
#include "FuzzSample.h"
#include "FuzzSupport.h"
#include "YearFile.h"
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const QString path = inputFile(QStringLiteral("year.json"), bytes);
    YearFile year;
    const FileResult r = readYearFile(path, year);
    FUZZ_CHECK(r.status != FileResult::Missing, "a file that is there reads as missing");
    FUZZ_CHECK(r.ok() == r.error.isEmpty(), "message and status disagree");
    if (!r.ok())
        return 0;
    FUZZ_CHECK(year.trades.size() <= size_t(kMostKeptTrades), "more trades read than are kept");
    FUZZ_CHECK(year.month >= 0 && year.month < kWalks, "a month outside the year");
    FUZZ_CHECK(year.name.size() <= 8, "a name longer than the game takes");

    // What was read writes again and reads back the same.
    const QString again = fuzzFolder().filePath(QStringLiteral("again.json"));
    YearFile back;
    FUZZ_CHECK(writeYearFile(again, year).ok() && readYearFile(again, back).ok(), "a year read does not write and read again");
    FUZZ_CHECK(back.code == year.code && back.name == year.name && back.trades == year.trades, "a year written reads back otherwise");

    Year y(Year::Record::Skip);
    y.setTable(sampleTable());
    if (y.replay(year.code, year.name, year.trades, year.month, 0)) {
        FUZZ_CHECK(y.tradesMade() == year.trades, "a replay made other trades than the file's");
        FUZZ_CHECK(y.state().playerMoney[0] >= 0, "a replay spent more than the cash");
    }
    return 0;
}
