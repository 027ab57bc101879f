#pragma once
// 「この一年」("YearLine"): one line beside the game select that says which
// year is about to be played when it is not a new one from the clock: a
// year's code (typed, or a ranked entry's) or today's. No designed window:
// it takes no focus and goes with the game select.
#include "YearCode.h"
#include <QDate>
#include <QWidget>

class QLabel;

class YearLine : public QWidget {
    Q_OBJECT
public:
    static QString codeLine(const YearCode &code);
    static QString todayLine(const QDate &today);

    explicit YearLine(const QString &line);
    QString line() const;
    // Beside w, never over a designed window.
    void standBeside(const QWidget *w);

private:
    QLabel *label_;
};
