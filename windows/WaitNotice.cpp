/*
 * Puts a small note on the screen beside a window while the caller blocks the event loop. show()
 * builds the label, takes the window's outer rectangle from frameOf(), lets placeBeside() find a
 * free spot, then handles a restricted set of events until the note is drawn.
 */
#include "WaitNotice.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <array>

QRect frameOf(const QWidget *w)
{
    // The two rectangles are equal while there is no frame, and then one is assumed: a 100 by 100
    // window at (50, 60) gives 116 by 148 at (42, 20).
    if (w->frameGeometry() != w->geometry())
        return w->frameGeometry();
    return w->geometry().adjusted(-8, -40, 8, 8);
}

QPoint placeBeside(const QRect &avoid, const QSize &size, const QRect &screen, Beside order)
{
    const int gap = 4;
    // Slides the note along the window's edge to stay on the screen. QRect::right() is the last
    // pixel inside, hence the + 1: on a screen 1920 wide, a note 200 wide beside a window at 1800
    // starts at 1720.
    const int left = qBound(screen.left(), avoid.left(), screen.right() + 1 - size.width());
    const int top = qBound(screen.top(), avoid.top(), screen.bottom() + 1 - size.height());
    const QPoint below{left, avoid.bottom() + 1 + gap};
    const QPoint above{left, avoid.top() - gap - size.height()};
    const QPoint right{avoid.right() + 1 + gap, top};
    const QPoint leftOf{avoid.left() - gap - size.width(), top};
    using Places = std::array<QPoint, 4>;
    const Places places = order == Beside::RightFirst ? Places{right, leftOf, below, above} : Places{below, above, right, leftOf};
    for (const QPoint &p : places)
        if (screen.contains(QRect(p, size)))
            return p;
    // A window that fills the screen leaves no place beside it.
    return {screen.left(), screen.bottom() + 1 - size.height()};
}

WaitNotice::WaitNotice(const QWidget *beside, const QString &text) : beside_(beside), text_(text) {}

// Defined here because deleting the label needs the complete QLabel, which the header only
// declares.
WaitNotice::~WaitNotice() = default;

void WaitNotice::show()
{
    // A second call leaves the note where it is.
    if (label_)
        return;
    label_ = std::make_unique<QLabel>(text_);
    label_->setObjectName(QStringLiteral("WaitNotice"));
    label_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    label_->setAttribute(Qt::WA_ShowWithoutActivating);
    label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label_->setMargin(8);
    label_->adjustSize();
    QScreen *screen = beside_ ? beside_->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (beside_ && area.isValid())
        label_->move(placeBeside(frameOf(beside_), label_->size(), area));
    label_->show();

    // Drawn now, with no input, timer or socket handled meanwhile: nothing
    // of the game may run inside the caller's wait.
    const auto only = QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    QElapsedTimer waited;
    waited.start();
    // Gives up after about 200 ms, so a platform that never reports the window as exposed cannot
    // hold the caller.
    while (!(label_->windowHandle() && label_->windowHandle()->isExposed()) && waited.elapsed() < 200) {
        QCoreApplication::processEvents(only);
        QThread::msleep(5);
    }
    // repaint() paints at once; update() would only queue a paint event.
    label_->repaint();
    QCoreApplication::processEvents(only);
}
