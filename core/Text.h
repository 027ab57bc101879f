#pragma once
#include <cmath>
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// The numeric reading of a text: blanks, tabs and line feeds are ignored
// anywhere; then sign, digits, point, fraction and exponent up to the first
// other character; &H and &O read hexadecimal and octal; no number reads 0.
double numericValue(const QString &text);

// Whether that reading takes the whole text: "-1", " 1 500", "2.5E3" and "&H1F"
// are numbers; "", "abc", "12x", "3E" and "&H" are not.
bool isNumber(const QString &text);

// Nearest integer, halves to even; nothing when it leaves the 32-bit range.
std::optional<int> roundToInt(double x);

// Int(x): the largest integer not above x.
double floorOf(double x);

// Decimal text with the thousands grouped (12,345), and a share of 0 to 1 as
// a percentage with one decimal (12.3%).
QString groupedDecimal(qint64 n);
// A mean or a percentile: rounded to the nearest yen first.
inline QString groupedDecimal(double x) { return groupedDecimal(qint64(std::llround(x))); }
inline QString groupedDecimal(int n) { return groupedDecimal(qint64(n)); }
QString percentText(double share);
// Points to a tenth ("12.3"), and with a sign when above 0 ("+12.3"). A
// figure that rounds to nothing is "0.0", never "-0.0".
QString pointsText(double points);
QString signedPointsText(double points);

// Money in the windows of our own (the designed windows keep their own
// forms), in the language in use: "496,000円" and "-95,800円" in Japanese,
// "¥496,000" and "-¥95,800" in English; a price is written alike. With its
// sign, for a change: "+90,800円", "-95,800円", "±0円".
QString yenText(qint64 yen);
QString signedYenText(qint64 yen);

// Decimal text: no leading blank, a minus sign when negative.
inline QString decimal(qint64 n) { return QString::number(n); }

// Dates and times as a Japanese desktop writes them (2026/12/20, 9:05:07).
QString shortDate(const QDate &d);
QString timeOfDay(const QTime &t);

// What a file's field may hold at most where the program shows it: a
// longer one is cut there and ends in "…", so that a field of a million
// characters neither freezes a window nor floods a message.
QString boundedText(const QString &text, qsizetype most);
// A cell of a file as a message quotes it: cut at 40 characters, each
// control character (a NUL, an escape) written as \x00, so that what goes to
// a terminal or a message box is text.
QString quotedField(const QString &text);
