#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Code page 932 through the C library's iconv. "CP932" keeps 0x5C as U+005C
// and 0x7E as U+007E; "SHIFT_JIS" would turn them into the yen sign and the overline.
namespace cp932 {

struct Decoded {
    std::optional<QString> text;
    qsizetype badOffset = -1; // byte offset of the first byte that is not code page 932
};
Decoded decode(const QByteArray &bytes);

struct Encoded {
    std::optional<QByteArray> bytes;
    QString badChar; // the first character that code page 932 cannot hold
};
Encoded encode(const QString &text);

// The first character of text that code page 932 cannot hold, or an empty
// text. A surrogate without its partner is one of them.
QString firstUnstorable(const QString &text);

// A character for a message: 「€」（U+20AC）; a lone surrogate by its code only.
QString characterShown(const QString &character);

} // namespace cp932
