// The quoted-field splitter on any text.
#include "Fields.h"
#include "FuzzSupport.h"
#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Latin-1 gives every byte one character, so quotes, commas, CR and LF
    // stand exactly where the bytes put them.
    const QString text = QString::fromLatin1(bytesOf(data, size));
    QStringList out;
    if (!fields::split(text, out)) {
        FUZZ_CHECK(text.contains(u'"'), "a text without a quote was refused");
        return 0;
    }
    const bool quoteFree = std::none_of(out.cbegin(), out.cend(),
                                        [](const QString &f) { return f.contains(u'"'); });
    if (quoteFree) {
        // What the writer makes of the fields must read back as the same fields.
        QStringList again;
        FUZZ_CHECK(fields::split(fields::join(out), again), "joined fields do not split");
        FUZZ_CHECK(again == out, "join then split changed the fields");
    }
    return 0;
}
