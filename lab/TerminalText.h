#pragma once
// The lab's text for a terminal: columns under one another, lines wrapped to
// a width counted as a terminal counts it, and output checked at its end.
#include "CheckedOutput.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

// A terminal's width, which the usage, --help and the progress bar keep within.
constexpr int kTerminalColumns = 80;

// Columns text takes on a terminal: the full-width characters take two.
int displayWidth(const QString &text);
// Text padded with blanks to width columns, after it or before it.
QString padRight(const QString &text, int width);
QString padLeft(const QString &text, int width);

// Rows as columns under one another, indented two, the first column to the
// left, the rest to the right, gap blanks apart. widths, when given, starts
// from the widths it holds and ends holding the columns' widths.
QString alignedColumns(const QList<QStringList> &rows, int gap = 2, QList<int> *widths = nullptr);

// Text broken into lines of at most width columns. A line ends after a
// full-width comma, stop or colon, or at a space between words (not one
// beside a full-width character, which would part a value from its words);
// never inside parentheses, so that a range or a default stays whole. A part
// too long for a line stands alone on one.
QStringList wrappedLines(const QString &text, int width);

// What standard error says of a standard output that could not be written.
QString lostOutputText(const CheckedOutput &out);

// The end of a command's output: flushed, 0; else what was lost said on err, 1.
int flushedOrTold(CheckedOutput &out, QTextStream &err);
