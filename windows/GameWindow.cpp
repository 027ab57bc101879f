/*
 * Takes a window from construction to deletion: its constructor and setupWindow configure it,
 * makeTimer prepares timers without starting them, openWindow loads and shows it and then starts
 * them, and closing stops them. The kClosed property marks the widget as soon as closing is
 * decided, so a holder of the pointer can tell a finished window that is still visible. A timer
 * must be made before openWindow reaches its last loop, which starts just those in timers_.
 */
#include "GameWindow.h"
#include "Accessibility.h"
#include "Twips.h"
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {
// Also read by the tests, which find windows by object name.
const char *const kClosed = "zelmoraClosed";
} // namespace

GameWindow::GameWindow(const QString &objectName, double timerScale) : timerScale_(timerScale)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
}

void GameWindow::setupWindow(const QString &caption, Border border, bool closeBox, int left, int top, int width, int height)
{
    setWindowTitle(caption);
    // CustomizeWindowHint turns off the default title bar buttons, so just the hints added here
    // appear.
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    if (border == Sizeable)
        flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);
    userMayClose_ = closeBox;
    if (border == FixedSingle)
        setFixedSize(tw(width), tw(height));
    else
        resize(tw(width), tw(height));
    move(tw(left), tw(top));
}

QTimer *GameWindow::makeTimer(const QString &name, int ms)
{
    auto *t = new QTimer(this);
    t->setObjectName(name);
    // At least 1 ms: 40 ms at a scale of 0.01 rounds to 0, and a zero timer would fire whenever
    // the event loop is idle. The precision below goes by the unscaled ms.
    t->setInterval(qMax(1, qRound(ms * timerScale_)));
    t->setTimerType(ms < 100 ? Qt::PreciseTimer : Qt::CoarseTimer);
    timers_.append(t);
    return t;
}

void GameWindow::closeEvent(QCloseEvent *e)
{
    // A window without a close box is closed only by the program.
    if (e->spontaneous() && !userMayClose_) {
        // spontaneous() is true for a request from the window system and false for close(), so the
        // program's own call still gets through.
        e->ignore();
        return;
    }
    setProperty(kClosed, true);
    for (QTimer *t : timers_)
        t->stop();
    QWidget::closeEvent(e);
}

void openWindow(GameWindow *w, const std::function<void()> &beforeShow)
{
    // load() may close the window itself; deletion on close is deferred, so w can still be asked
    // afterwards, and a closed one is never shown.
    w->load();
    if (isClosed(w))
        return;
    makeAccessible(w);
    if (beforeShow)
        beforeShow();
    w->show();
    for (QTimer *t : w->timers_)
        t->start();
}

bool isClosed(const QWidget *w) { return !w || w->property(kClosed).toBool(); }

void closeWindow(QWidget *w)
{
    if (!w)
        return;
    w->setProperty(kClosed, true);
    // Deleting it now would pull its dialog from under the dialog's event
    // loop (the board closes the market window after the last walk, END box or not).
    for (QWidget *m = QApplication::activeModalWidget(); m; m = m->parentWidget()) {
        if (m == w) {
            QPointer<QWidget> later(w);
            // The zero timer puts close() off until the dialog's destructor has finished and an
            // event loop runs again; the QPointer covers w being deleted meanwhile.
            QObject::connect(QApplication::activeModalWidget(), &QObject::destroyed, w, [later] {
                if (later)
                    QTimer::singleShot(0, later, [later] { later->close(); });
            });
            return;
        }
    }
    w->close();
}

namespace {
// A one-shot event filter owned by context: if context goes first, the filter goes with it and
// again_ never runs.
class OnScreen : public QObject {
public:
    OnScreen(QWindow *w, QObject *context, std::function<void()> again)
        : QObject(context), window_(w), again_(std::move(again))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == window_ && e->type() == QEvent::Expose && window_->isExposed()) {
            // Removed at once because deleteLater() acts later, and a second expose before then
            // would run again_ twice.
            window_->removeEventFilter(this);
            // After the window manager's frame has reached us too.
            QTimer::singleShot(0, parent(), again_);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWindow> window_;
    std::function<void()> again_;
};
} // namespace

void whenOnScreen(QWidget *w, QObject *context, std::function<void()> again)
{
    if (!w)
        return;
    // winId() forces the native window into being; before the first show windowHandle() could
    // otherwise be null. If the window is already exposed nothing is registered, so a function
    // that passes itself as again does not loop.
    w->winId();
    QWindow *window = w->windowHandle();
    if (window && !window->isExposed())
        new OnScreen(window, context, std::move(again));
}
