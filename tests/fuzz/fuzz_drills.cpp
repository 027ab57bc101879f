// A drills' file on any bytes, as the year window and --drill read it: the
// reader, then each drill's month played again on the sample. A file read is
// one the writer could have written; nothing may overflow or crash on the way.
#include "Drill.h"
#include "EventFile.h"
#include "FuzzSample.h"
#include "FuzzSupport.h"
#include "Year.h"
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = inputFile(QStringLiteral("drills.json"), bytesOf(data, size));
    std::vector<Drill> drills;
    const FileResult r = readDrills(path, drills);
    FUZZ_CHECK(r.status != FileResult::Missing, "a file that is there reads as missing");
    FUZZ_CHECK(r.ok() == r.error.isEmpty(), "message and status disagree");
    if (!r.ok())
        return 0;
    for (const Drill &d : drills) {
        FUZZ_CHECK(d.month >= 0 && d.month < kWalks, "a month outside the year");
        FUZZ_CHECK(d.due.isValid(), "a drill with no day");
        for (const TradeMade &t : d.trades)
            FUZZ_CHECK(t.month < d.month, "a trade before the month that is not");
    }

    // What was read writes again and reads back the same.
    const QString again = fuzzFolder().filePath(QStringLiteral("again.json"));
    QFile::remove(again);
    std::vector<Drill> back;
    FUZZ_CHECK(addDrills(again, drills).ok() && (drills.empty() || readDrills(again, back).ok()), "drills read do not write and read again");
    // A month of a year once: a later drill of the same one only changes the first's schedule.
    for (const Drill &d : back)
        FUZZ_CHECK(std::count_if(back.begin(), back.end(), [&](const Drill &k) { return sameDrill(k, d); }) == 1, "a month of a year kept twice");

    for (const Drill &d : drills) {
        Year y(Year::Record::Skip);
        if (playToDrill(d, sampleTable(), y)) {
            FUZZ_CHECK(y.state().month == d.month && y.phase() == YearPhase::Trading, "a drill played to another moment");
            FUZZ_CHECK(y.state().playerMoney[0] >= 0, "a drill spent more than the cash");
        }
    }
    return 0;
}
