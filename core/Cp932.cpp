#include "Cp932.h"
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
// the offset of the input byte where it stopped.
bool convert(const char *to, const char *from, const QByteArray &in, QByteArray &out, qsizetype &stop)
{
    Converter c(to, from);
    if (c.cd == iconv_t(-1)) {
        stop = 0;
        return false;
    }
    std::vector<char> buf(size_t(in.size()) * 4 + 16);
    char *inp = const_cast<char *>(in.constData());
    size_t inLeft = size_t(in.size());
    char *outp = buf.data();
    size_t outLeft = buf.size();
    while (inLeft > 0) {
        if (iconv(c.cd, &inp, &inLeft, &outp, &outLeft) == size_t(-1)) {
            if (errno == E2BIG) {
                size_t used = size_t(outp - buf.data());
                buf.resize(buf.size() * 2);
                outp = buf.data() + used;
                outLeft = buf.size() - used;
                continue;
            }
            stop = qsizetype(inp - in.constData());
            return false;
        }
    }
    out = QByteArray(buf.data(), qsizetype(outp - buf.data()));
    return true;
}

} // namespace

namespace cp932 {

Decoded decode(const QByteArray &bytes)
{
    Decoded d;
    QByteArray utf8;
    qsizetype stop = -1;
    if (convert("UTF-8", "CP932", bytes, utf8, stop))
        d.text = QString::fromUtf8(utf8);
    else
        d.badOffset = stop;
    return d;
}

Encoded encode(const QString &text)
{
    Encoded e;
    QByteArray utf8 = text.toUtf8();
    QByteArray out;
    qsizetype stop = -1;
    if (convert("CP932", "UTF-8", utf8, out, stop)) {
        e.bytes = out;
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

} // namespace cp932
