/*
 * Measures text in terminal columns and lays it out by that measure, and closes a command's
 * output. displayWidth is the base: the padding, the wrapping and the table columns all count with
 * it and not with the string's length, so Japanese and Latin text line up together. Nothing here
 * keeps state between calls, apart from a list of column widths that a caller may pass to
 * alignedColumns again and again.
 */
#include "TerminalText.h"
#include "FileErrors.h"
#include <QCoreApplication>
#include <algorithm>
#include <optional>

// Columns on a terminal: the full-width characters take two.
int displayWidth(const QString &s)
{
    // Counts UTF-16 units, not characters. A character outside the basic plane is two surrogates
    // of one column each, so it still comes to two.
    int w = 0;
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
            || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
        w += wide ? 2 : 1;
    }
    return w;
}

// Breaks are gathered first, in rising order, and then each line takes the furthest one that fits.
// "aaa bbb ccc" at width 7 has breaks ending at 3, 7 and 11: the first line is "aaa bbb", the next
// starts at 8, after the blank. Empty text gives no lines.
QStringList wrappedLines(const QString &text, int width)
{
    struct Break {
        qsizetype end;  // the line ends before this
        qsizetype next; // the next line starts here
    };
    // False outside the text, so a blank at either end is no place to break.
    const auto narrow = [&text](qsizetype i) { return i >= 0 && i < text.size() && displayWidth(QString(text.at(i))) == 1; };
    QList<Break> breaks;
    // Held at 0 or above, so a stray closing parenthesis doesn't upset the count. One left open
    // bars every later break but the one at the end of the text.
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'(' || c == u'（')
            ++depth;
        else if (c == u')' || c == u'）')
            depth = std::max(0, depth - 1);
        else if (depth > 0)
            continue;
        else if (c == u'、' || c == u'。' || c == u'：' || c == u'，')
            breaks.append({i + 1, i + 1});
        else if (c == u' ' && narrow(i - 1) && narrow(i + 1))
            breaks.append({i, i + 1});
    }
    // The end of the text is always a break, so the search below finds one for any start inside
    // the text.
    breaks.append({text.size(), text.size()});
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        std::optional<Break> line;
        for (const Break &b : breaks) {
            if (b.end <= start)
                continue;
            // The first break after start is taken without measuring, which lets an overlong part
            // through and moves start forward each time round.
            if (line && displayWidth(text.mid(start, b.end - start)) > width)
                break;
            line = b;
        }
        lines << text.mid(start, line->end - start);
        start = line->next;
    }
    return lines;
}

QString padRight(const QString &s, int width) { return s + QString(std::max(0, width - displayWidth(s)), u' '); }
QString padLeft(const QString &s, int width) { return QString(std::max(0, width - displayWidth(s)), u' ') + s; }

QString alignedColumns(const QList<QStringList> &rows, int gap, QList<int> *widths)
{
    QList<int> local;
    // With the caller's list, widths only grow. Tables set one after another with the same list
    // share columns, though an earlier table isn't widened afterwards.
    QList<int> &width = widths ? *widths : local;
    for (const QStringList &r : rows)
        for (qsizetype c = 0; c < r.size(); ++c) {
            if (width.size() <= c)
                width.append(0);
            width[c] = std::max(width[c], displayWidth(r[c]));
        }
    QString out;
    for (const QStringList &r : rows) {
        QString line = QStringLiteral("  ");
        for (qsizetype c = 0; c < r.size(); ++c)
            line += c == 0 ? padRight(r[c], width[c]) : QString(gap, u' ') + padLeft(r[c], width[c]);
        // Padding after the first column or an empty last cell would leave blanks at the line's
        // end. A row with nothing but empty cells becomes an empty line.
        while (line.endsWith(u' '))
            line.chop(1);
        out += line + u'\n';
    }
    return out;
}

int flushedOrTold(CheckedOutput &out, QTextStream &err)
{
    // The flush decides the exit status, since buffered output may fail only here.
    if (out.flush())
        return 0;
    err << lostOutputText(out);
    err.flush();
    return 1;
}

QString lostOutputText(const CheckedOutput &out)
{
    return QCoreApplication::translate("SimulationCommand", "標準出力に書けません（%1）。\n").arg(failureReason(out.error()));
}

