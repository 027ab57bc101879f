// The code page 932 decoder on any bytes, and the encoder on any UTF-16 text.
// Code page 932 holds some characters twice (NEC's and IBM's extensions), and
// iconv stores some look-alikes on purpose (U+301C as the wave dash of 0x8160),
// so neither bytes nor texts need come back as they went in: what must hold is
// that the form the writer gives reads back, and is written again unchanged.
#include "Cp932.h"
#include "FuzzSupport.h"
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    cp932::Decoded d = cp932::decode(bytes);
    if (!d.text) {
        FUZZ_CHECK(d.badOffset >= 0 && d.badOffset < bytes.size(), "the bad byte lies outside the input");
    } else {
        FUZZ_CHECK(d.badOffset == -1, "a decoded text has a bad byte");
        // Every text read from a file can be written again and reads back the same.
        cp932::Encoded e = cp932::encode(*d.text);
        FUZZ_CHECK(e.bytes.has_value(), "a decoded text cannot be encoded");
        cp932::Decoded again = cp932::decode(*e.bytes);
        FUZZ_CHECK(again.text && *again.text == *d.text, "encode then decode changed the text");
        cp932::Encoded twice = cp932::encode(*again.text);
        FUZZ_CHECK(twice.bytes && *twice.bytes == *e.bytes, "written twice, a text gives other bytes");
    }

    // The bytes as UTF-16 code units, lone surrogates included, as a name box may hold.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size_t(text.size()) * sizeof(QChar));
    cp932::Encoded e = cp932::encode(text);
    bool lone = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            lone = true;
    }
    if (e.bytes) {
        FUZZ_CHECK(!lone, "a lone surrogate was encoded");
        FUZZ_CHECK(e.badChar.isEmpty(), "an encoded text names a bad character");
        cp932::Decoded back = cp932::decode(*e.bytes);
        FUZZ_CHECK(back.text.has_value(), "encoded bytes do not decode");
        cp932::Encoded again = cp932::encode(*back.text);
        FUZZ_CHECK(again.bytes && *again.bytes == *e.bytes, "an encoded text reads back as other bytes");
    } else {
        FUZZ_CHECK(!e.badChar.isEmpty() && text.contains(e.badChar), "the bad character is not in the text");
        FUZZ_CHECK(cp932::firstUnstorable(text) == e.badChar, "two answers for the first bad character");
    }
    return 0;
}
