#include "OwnWindowPlace.h"
#include "WaitNotice.h"
#include <QApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QLayout>
#include <QWidget>
#include <limits>

namespace {
constexpr int kGap = 4;

qint64 area(const QRect &r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

qint64 covered(const QRect &r, const QList<QRect> &designed)
{
    qint64 sum = 0;
    for (const QRect &d : designed)
        sum += area(r.intersected(d));
    return sum;
}

// How far apart two rectangles stand, 0 when they touch or overlap.
int distance(const QRect &a, const QRect &b)
{
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

// r moved inside available; one larger than it keeps its top left corner there.
QRect inside(QRect r, const QRect &available)
{
    if (r.right() > available.right())
        r.moveRight(available.right());
    if (r.bottom() > available.bottom())
        r.moveBottom(available.bottom());
    if (r.left() < available.left())
        r.moveLeft(available.left());
    if (r.top() < available.top())
        r.moveTop(available.top());
    return r;
}
} // namespace

QRect ownWindowFrame(const QSize &frame, const QRect &available, const QRect &owner, const QList<QRect> &designed)
{
    const int w = frame.width();
    const int h = frame.height();
    const int left = qBound(available.left(), owner.left(), available.right() + 1 - w);
    const int top = qBound(available.top(), owner.top(), available.bottom() + 1 - h);
    for (const QPoint &p : {QPoint(owner.right() + 1 + kGap, top), QPoint(owner.left() - kGap - w, top),
                            QPoint(left, owner.bottom() + 1 + kGap), QPoint(left, owner.top() - kGap - h)}) {
        const QRect r(p, frame);
        if (available.contains(r) && covered(r, designed) == 0)
            return r;
    }
    // Every edge that a window of ours could stand against.
    QList<int> xs{available.left(), available.right() + 1 - w, owner.left(), owner.right() + 1 + kGap, owner.left() - kGap - w};
    QList<int> ys{available.top(), available.bottom() + 1 - h, owner.top(), owner.bottom() + 1 + kGap, owner.top() - kGap - h};
    for (const QRect &d : designed) {
        xs << d.right() + 1 + kGap << d.left() - kGap - w;
        ys << d.bottom() + 1 + kGap << d.top() - kGap - h;
    }
    QRect best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    int nearest = std::numeric_limits<int>::max();
    for (int x : xs)
        for (int y : ys) {
            const QRect r = inside(QRect(QPoint(x, y), frame), available);
            const qint64 c = covered(r, designed);
            const int d = distance(r, owner);
            if (c < leastCovered || (c == leastCovered && d < nearest)) {
                best = r;
                leastCovered = c;
                nearest = d;
            }
        }
    return best;
}

QList<QRect> designedWindowFrames()
{
    static const QRegularExpression designedName(QStringLiteral("^Form[1-8]$"));
    QList<QRect> frames;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && designedName.match(w->objectName()).hasMatch())
            frames << frameOf(w);
    return frames;
}

namespace {
// The frame a window manager puts round a window: that of a window it has
// framed already (they all get the same), else room for a title bar and borders.
QMargins frameMargins(const QWidget *w, const QWidget *owner)
{
    QList<const QWidget *> framed{w, owner};
    for (const QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible())
            framed << t;
    for (const QWidget *t : framed)
        if (t && t->isVisible() && t->frameGeometry() != t->geometry()) {
            const QRect f = t->frameGeometry();
            const QRect g = t->geometry();
            return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
        }
    return QMargins(8, 40, 8, 8);
}
} // namespace

void placeOwnWindow(QWidget *w, const QWidget *owner)
{
    QScreen *screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QList<QRect> designed = designedWindowFrames();
    QRect ownerFrame;
    if (owner)
        ownerFrame = frameOf(owner);
    else
        for (const QRect &d : designed)
            ownerFrame = ownerFrame.united(d);
    if (ownerFrame.isNull())
        ownerFrame = QRect(available.topLeft(), QSize(0, 0));
    const QMargins margins = frameMargins(w, owner);
    const QSize frameRoom(margins.left() + margins.right(), margins.top() + margins.bottom());
    QSize size = w->size().boundedTo(available.size() - frameRoom);
    // Never below what its layout needs, also where its height follows its
    // width (wrapped notes): a squeezed layout lays controls over each other.
    QSize least = w->minimumSize().expandedTo(w->minimumSizeHint());
    if (w->layout() && w->layout()->hasHeightForWidth())
        least.setHeight(std::max(least.height(), w->layout()->totalHeightForWidth(size.width())));
    w->resize(size.expandedTo(least));
    const QRect place = ownWindowFrame(w->size() + frameRoom, available, ownerFrame, designed);
    // The client area inside that frame: a window manager frames it there.
    w->setGeometry(place.marginsRemoved(margins));
}
