/*
 * Reads numbers out of text typed by a person, and writes numbers, money, dates and quoted text
 * for display. Reading takes the longest number at the front and reports apart whether anything
 * was left over, so a caller can use the value and still warn. Most of the writing goes through
 * one fixed Japanese locale, so the system's settings do not change it.
 */
#include "Text.h"
#include <QCoreApplication>
#include <QLocale>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A number read from the front of a text, and whether it took the whole text.
struct Reading {
    double value = 0;
    bool whole = false;
};

// Blanks are dropped wherever they stand, so "1 000" reads as 1000. "12円" gives 12 but not the
// whole text, and a text without digits gives 0 and not whole.
Reading readNumber(const QString &text)
{
    std::string s;
    s.reserve(size_t(text.size()));
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        // Anything outside ASCII ends the number; keep a marker that stops it.
        s.push_back(c.unicode() < 0x80 ? char(c.unicode()) : '\x01');
    }

    size_t i = 0;
    if (i + 1 < s.size() && s[i] == '&') {
        char p = s[i + 1];
        // "&H1F" is 1 * 16 + 15 = 31. "&O18" stops at the 8, giving 1 and not whole. The sum is
        // kept in a double, so a long run of digits does not wrap.
        int base = (p == 'H' || p == 'h') ? 16 : (p == 'O' || p == 'o') ? 8 : 0;
        if (base == 0)
            return {};
        double v = 0;
        const size_t first = i + 2;
        for (i = first; i < s.size(); ++i) {
            int d;
            char c = s[i];
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                break;
            if (d >= base)
                break;
            v = v * base + d;
        }
        return {v, i > first && i == s.size()};
    }

    // Take the longest prefix of the form [sign] digits [. digits] [E [sign] digits].
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        num.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && std::isdigit((unsigned char)s[i])) {
        num.push_back(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && std::isdigit((unsigned char)s[i])) {
            num.push_back(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return {};
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string ex = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ex.push_back(s[j++]);
        bool exDigits = false;
        while (j < s.size() && std::isdigit((unsigned char)s[j])) {
            ex.push_back(s[j++]);
            exDigits = true;
        }
        // An exponent counts only with digits after it: "1E" gives 1 with the E left over. A D is
        // passed on as e, the form strtod knows.
        if (exDigits) {
            num += ex;
            i = j;
        }
    }
    return {std::strtod(num.c_str(), nullptr), i == s.size()};
}

} // namespace

double numericValue(const QString &text) { return readNumber(text).value; }

bool isNumber(const QString &text) { return readNumber(text).whole; }

// The range is checked after rounding and before the cast, since converting a double outside int
// is undefined. 2.5 gives 2 and 3.5 gives 4, while 2147483647.5 rounds up out of range and gives
// nothing.
std::optional<int> roundToInt(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    double r = std::nearbyint(x); // the default rounding mode: halves to even
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return int(r);
}

double floorOf(double x) { return std::floor(x); }

static const QLocale &japanese()
{
    static const QLocale loc(QLocale::Japanese, QLocale::Japan);
    return loc;
}

QString groupedDecimal(qint64 n) { return japanese().toString(n); }
QString percentText(double share) { return japanese().toString(100.0 * share, 'f', 1) + u'%'; }

// -0.04 rounds to a negative zero, which would print with a minus sign; the comparison with 0
// replaces it by a plain 0.
QString pointsText(double points)
{
    const double tenths = std::round(points * 10) / 10;
    return QString::number(tenths == 0 ? 0.0 : tenths, 'f', 1);
}

// The plus depends on the rounded value: 0.04 shows as "0.0" without a sign, and 0.3 as "+0.3". A
// minus comes from pointsText itself.
QString signedPointsText(double points) { return (std::round(points * 10) > 0 ? QStringLiteral("+") : QString()) + pointsText(points); }

// Negating as unsigned also holds for the lowest qint64, whose size does not fit in a qint64.
QString yenText(qint64 yen)
{
    // The sign goes before the yen mark in English, so the amount is written unsigned.
    const quint64 size = yen < 0 ? 0 - quint64(yen) : quint64(yen);
    const QString amount = QCoreApplication::translate("Text", "%1円").arg(japanese().toString(size));
    return yen < 0 ? u'-' + amount : amount;
}

QString signedYenText(qint64 yen)
{
    if (yen == 0)
        return QChar(0x00B1) + yenText(0);
    return yen > 0 ? u'+' + yenText(yen) : yenText(yen);
}

QString shortDate(const QDate &d) { return japanese().toString(d, QLocale::ShortFormat); }
QString timeOfDay(const QTime &t) { return japanese().toString(t, QStringLiteral("H:mm:ss")); }

// Counts UTF-16 units, and the ellipsis comes on top, so a cut text may be one unit longer than
// the limit.
QString boundedText(const QString &text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    // Never between the halves of a pair.
    qsizetype cut = most;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(u'…');
}

// Control characters become visible codes, a tab "\x09", so they cannot break up the line they are
// shown in. The cut comes first, so it never splits a code, but the result can be longer than the
// limit.
QString quotedField(const QString &text)
{
    constexpr qsizetype kMostQuoted = 40;
    const QString cut = boundedText(text, kMostQuoted);
    QString shown;
    shown.reserve(cut.size());
    for (const QChar c : cut) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            shown += QStringLiteral("\\x") + QString::number(u, 16).rightJustified(2, u'0').toUpper();
        else
            shown += c;
    }
    return shown;
}
