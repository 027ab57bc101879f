// A year's code as read from a person, ranking.years or year.json, and the
// codes written: what reads is a year that writes back as itself, and no
// wrong character or swap of a code written reads.
#include "FuzzSupport.h"
#include "YearCode.h"
#include <cstring>

namespace {

const char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

void checkReading(const QString &text)
{
    const CodeReading r = readCode(text);
    FUZZ_CHECK((r.status == CodeReading::Ok) == r.error.isEmpty(), "a reading's error does not match its status");
    if (r.status == CodeReading::Mistyped)
        return;
    for (QChar c : text)
        FUZZ_CHECK(c.unicode() < 0x80 || c.isSpace(), "a character outside ASCII was read as one of a code");
    if (r.status == CodeReading::OtherRules) {
        FUZZ_CHECK(r.code.version != 0 && r.code.version != kRulesVersion, "a code of these rules was refused for its rules");
        return;
    }
    FUZZ_CHECK(r.code.seed < kCodeSeeds, "a code read a seed no code holds");
    FUZZ_CHECK(r.code.startUnits >= kFewestUnits && r.code.startUnits <= kMostUnits, "a code read units off the slider");
    const QString written = codeText(r.code);
    FUZZ_CHECK(!written.isEmpty(), "a code read has no text");
    const CodeReading back = readCode(written);
    FUZZ_CHECK(back.status == CodeReading::Ok && back.code == r.code, "a code read does not read back as itself");
}

// A code of this version from the bytes, one of its characters changed and
// two of its characters swapped, neighbours or one apart.
void checkWritten(const uint8_t *data, size_t size)
{
    if (size < 12)
        return;
    std::uint64_t seed;
    std::uint32_t rest;
    std::memcpy(&seed, data, 8);
    std::memcpy(&rest, data + 8, 4);
    const YearCode code{seed % kCodeSeeds, kFewestUnits + int(rest % (kMostUnits - kFewestUnits + 1)), (rest >> 7) & 0xFFFFF};
    const QString text = codeText(code).remove(u'-');
    FUZZ_CHECK(readCode(text).code == code, "a code written does not read as its year");
    if (size < 15)
        return;
    const int at = data[12] % text.size();
    QString wrong = text;
    wrong[at] = QLatin1Char(kAlphabet[data[13] % 32]);
    if (wrong != text)
        FUZZ_CHECK(readCode(wrong).status == CodeReading::Mistyped, "a wrong character was not caught");
    const int apart = 1 + data[14] % 2;
    if (at + apart < text.size() && text[at] != text[at + apart]) {
        QString swapped = text;
        std::swap(swapped[at], swapped[at + apart]);
        FUZZ_CHECK(readCode(swapped).status == CodeReading::Mistyped, "a swap was not caught");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkReading(QString::fromUtf8(bytesOf(data, size)));
    // The same bytes as UTF-16, which reaches every character.
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * 2);
    checkReading(utf16);
    checkWritten(data, size);
    return 0;
}
