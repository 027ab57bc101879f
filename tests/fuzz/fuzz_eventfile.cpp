// The event-file reader on any bytes, through a real file as the game reads it.
#include "EventFile.h"
#include "FuzzSupport.h"
#include "GameState.h"
#include "TableCheck.h"
#include <QFile>

// Tells whether the writer had its one accepted ground for refusing a table that was read.
static bool anyQuote(const EventTable &t)
{
    for (const auto &row : t)
        for (const QString &cell : row)
            if (cell.contains(u'"'))
                return true;
    return false;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString in = inputFile(QStringLiteral("in.txt"), bytesOf(data, size));
    const QString out = fuzzFolder().filePath(QStringLiteral("out.txt"));

    EventTable table;
    for (auto &row : table)
        row = {QStringLiteral("前"), QStringLiteral("の"), QStringLiteral("表"), QStringLiteral("の"), QStringLiteral("まま")};
    const EventTable before = table;

    FileResult r = readEventFile(in, table);
    if (!r.ok()) {
        FUZZ_CHECK(!r.error.isEmpty(), "a refused file has no message");
        FUZZ_CHECK(table == before, "a refused file changed the table");
        return 0;
    }
    FUZZ_CHECK(r.error.isEmpty(), "a read file has a message");

    for (const TableFinding &f : checkTable(table, assetNames()))
        FUZZ_CHECK(f.event >= 0 && f.event <= 35 && !f.message.isEmpty(), "a finding outside the priced events or without a message");

    // Whatever the game can read, the editor can save and read back unchanged,
    // unless a field holds a quote, which the writer refuses.
    FileResult w = writeEventFile(out, table);
    if (!w.ok()) {
        FUZZ_CHECK(anyQuote(table), "a readable table could not be written");
        FUZZ_CHECK(w.error.startsWith(QStringLiteral("イベント")), "a refused write does not name the event");
        return 0;
    }
    EventTable back;
    FUZZ_CHECK(readEventFile(out, back).ok(), "a written table does not read back");
    FUZZ_CHECK(back == table, "a written table reads back changed");
    return 0;
}
