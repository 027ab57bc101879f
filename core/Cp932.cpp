#include "Cp932.h"
#include <QCoreApplication>
#include <cerrno>
#include <iconv.h>
#include <vector>

namespace {

struct Converter {
    iconv_t cd;
    Converter(const char *to, const char *from) : cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd != iconv_t(-1))
            iconv_close(cd);
    }
};

// Converts all of in; on an invalid or incomplete sequence returns false and
// the offset of the input byte where it stopped. The output never needs more
// than growth bytes an input byte, so the input alone bounds the buffer.
bool convert(const char *to, const char *from, const QByteArray &in, size_t growth, QByteArray &out,
             qsizetype &stop)
{
    Converter c(to, from);
    if (c.cd == iconv_t(-1)) {
        stop = 0;
        return false;
    }
    std::vector<char> buf(size_t(in.size()) * growth + 16);
    char *inp = const_cast<char *>(in.constData());
    size_t inLeft = size_t(in.size());
    char *outp = buf.data();
    size_t outLeft = buf.size();
    while (inLeft > 0) {
        if (iconv(c.cd, &inp, &inLeft, &outp, &outLeft) == size_t(-1)) {
            // E2BIG cannot happen within the bound; should it, the text is
            // refused where it stopped rather than the buffer grown.
            stop = qsizetype(inp - in.constData());
            return false;
        }
    }
    out = QByteArray(buf.data(), qsizetype(outp - buf.data()));
    return true;
}

// Code page 932 gives at most 3 UTF-8 bytes a byte (half-width katakana);
// UTF-8 gives at most 1 byte of code page 932 a byte.
constexpr size_t kDecodeGrowth = 3;
constexpr size_t kEncodeGrowth = 1;

// The first UTF-16 unit that is a surrogate without its partner, or -1.
qsizetype firstLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return i;
    }
    return -1;
}

} // namespace

namespace cp932 {

Decoded decode(const QByteArray &bytes)
{
    Decoded d;
    QByteArray utf8;
    qsizetype stop = -1;
    if (convert("UTF-8", "CP932", bytes, kDecodeGrowth, utf8, stop))
        d.text = QString::fromUtf8(utf8);
    else
        d.badOffset = stop;
    return d;
}

Encoded encode(const QString &text)
{
    Encoded e;
    // UTF-8 has no form for a lone surrogate (Qt writes "?" for it), so only
    // what stands before one goes to iconv.
    const qsizetype lone = firstLoneSurrogate(text);
    const QString head = lone < 0 ? text : text.left(lone);
    QByteArray utf8 = head.toUtf8();
    QByteArray out;
    qsizetype stop = -1;
    if (convert("CP932", "UTF-8", utf8, kEncodeGrowth, out, stop)) {
        if (lone < 0)
            e.bytes = out;
        else
            e.badChar = text.mid(lone, 1);
    } else {
        // Back from the UTF-8 offset to the character that stopped iconv.
        QString done = QString::fromUtf8(utf8.left(stop));
        qsizetype at = done.size();
        e.badChar = text.mid(at, (at + 1 < text.size() && text.at(at).isHighSurrogate()) ? 2 : 1);
    }
    return e;
}

QString firstUnstorable(const QString &text)
{
    Encoded e = encode(text);
    return e.bytes ? QString() : e.badChar;
}

QString characterShown(const QString &character)
{
    if (character.isEmpty())
        return QString();
    const QChar first = character.at(0);
    const bool pair = character.size() > 1 && first.isHighSurrogate() && character.at(1).isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(first, character.at(1)) : first.unicode();
    const QString hex = QString::number(uint(code), 16).toUpper().rightJustified(4, u'0');
    if (first.isSurrogate() && !pair)
        return QCoreApplication::translate("Cp932", "（U+%1）").arg(hex);
    return QCoreApplication::translate("Cp932", "「%1」（U+%2）").arg(character.left(pair ? 2 : 1), hex);
}

} // namespace cp932
