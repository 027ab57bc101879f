#pragma once
#include <QString>

class QPlainTextEdit;
class QWidget;

// A multi-line text box as the windows draw one: disabled, no scroll bars,
// a narrow margin, grey text on the usual white.
QPlainTextEdit *disabledTextBox(QWidget *parent, const QString &name, int left, int top, int width, int height, bool locked);

// Shows a text whose line breaks may be CR LF (as the files have them). The
// box is rewritten only when its text changes, which keeps the refresh
// timers nearly free.
void showText(QPlainTextEdit *box, const QString &text);
