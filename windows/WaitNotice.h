#pragma once
#include <QString>
#include <memory>

class QLabel;
class QWidget;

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
