#pragma once
#include <QString>
#include <memory>

class QLabel;
class QPoint;
class QRect;
class QSize;
class QWidget;

// A window's frame, also before a window manager has framed it (a window
// is placed before it is shown): room for a title bar and borders.
QRect frameOf(const QWidget *w);

// Where something of size stands beside avoid within screen, never over it:
// below, above, right or left of it, the first that fits, or right, left,
// below or above with rightFirst.
enum class Beside { BelowFirst, RightFirst };
QPoint placeBeside(const QRect &avoid, const QSize &size, const QRect &screen, Beside order = Beside::BelowFirst);

// A short note on the screen while the program waits for something outside
// it, such as another copy of the game saving the ranking: a small frameless
// tool window ("WaitNotice") that takes no focus and stands beside a window,
// never over it. Nothing shows until show(); the note goes with this object.
class WaitNotice {
public:
    WaitNotice(const QWidget *beside, const QString &text);
    ~WaitNotice();
    WaitNotice(const WaitNotice &) = delete;
    WaitNotice &operator=(const WaitNotice &) = delete;

    // Shows the note and has it drawn at once: the caller goes on holding
    // up the event loop while it waits.
    void show();

private:
    const QWidget *beside_;
    QString text_;
    std::unique_ptr<QLabel> label_;
};
