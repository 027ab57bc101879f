#pragma once
#include <QList>
#include <QWidget>
#include <functional>

class QTimer;

// Every designed window: a top-level widget built afresh at each opening,
// with timers that run while it is open.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    enum Border { FixedSingle, Sizeable };
    GameWindow(const QString &objectName, double timerScale);

    // Runs when the window opens, before it is shown.
    virtual void load() {}

protected:
    // Caption, border, close box, design position and client size in twips.
    void setupWindow(const QString &caption, Border border, bool closeBox, int left, int top, int width, int height);
    // A timer that starts when the window opens (precise when under 100 ms).
    QTimer *makeTimer(const QString &name, int ms);
    void closeEvent(QCloseEvent *e) override;

private:
    friend void openWindow(GameWindow *, const std::function<void()> &);
    bool userMayClose_ = true;
    double timerScale_ = 1.0;
    QList<QTimer *> timers_;
};

// Opens a window: loaded, placed by beforeShow, shown, timers running.
void openWindow(GameWindow *w, const std::function<void()> &beforeShow = {});

// Closes a window the program is done with (it is deleted after). A window
// whose own dialog is still open goes when the dialog does.
void closeWindow(QWidget *w);

// True once the program has closed w, even while it still stands on the screen.
bool isClosed(const QWidget *w);

// Runs again once w is first on the screen: a window manager frames a
// window only then, and stacking by frame geometry needs the frame.
void whenOnScreen(QWidget *w, QObject *context, std::function<void()> again);
