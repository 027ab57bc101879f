#include "OwnWindowPlace.h"
#include "WaitNotice.h"
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QLayout>
#include <QWidget>
#include <limits>
#include <tuple>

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

QRect ownWindowFrame(const QSize &frame, const QRect &available, const QRect &owner, const QList<QRect> &designed,
                     const QList<QRect> &controls, const QSize &least)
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
    const QSize smallest = least.isEmpty() ? frame : least.boundedTo(frame);
    // Every edge that a window of ours could stand against, as the first
    // column or row it takes and as the last.
    QList<int> firstX{available.left(), owner.left(), owner.right() + 1 + kGap};
    QList<int> lastX{available.right(), owner.right(), owner.left() - kGap - 1};
    QList<int> firstY{available.top(), owner.top(), owner.bottom() + 1 + kGap};
    QList<int> lastY{available.bottom(), owner.bottom(), owner.top() - kGap - 1};
    for (const QRect &d : designed) {
        firstX << d.right() + 1 + kGap;
        lastX << d.left() - kGap - 1;
        firstY << d.bottom() + 1 + kGap;
        lastY << d.top() - kGap - 1;
    }
    // Each span between two edges as the window would take it: the whole
    // span where it is shorter than the window, never below its least.
    auto spans = [](const QList<int> &firsts, const QList<int> &lasts, int length, int shortest, int low, int high) {
        QList<std::pair<int, int>> out;
        auto add = [&](int from, int size) {
            from = qBound(low, from, high + 1 - size);
            if (!out.contains(std::pair(from, size)))
                out.append({from, size});
        };
        for (int a : firsts) {
            add(a, length);
            add(a, shortest);
        }
        for (int b : lasts) {
            add(b + 1 - length, length);
            add(b + 1 - shortest, shortest);
        }
        for (int a : firsts)
            for (int b : lasts) {
                const int size = b + 1 - a;
                if (size >= shortest && size < length) {
                    add(a, size);
                }
            }
        return out;
    };
    const auto xs = spans(firstX, lastX, w, smallest.width(), available.left(), available.right());
    const auto ys = spans(firstY, lastY, h, smallest.height(), available.top(), available.bottom());
    QRect best;
    std::tuple<qint64, qint64, qint64, int> bestScore{std::numeric_limits<qint64>::max(), 0, 0, 0};
    for (const auto &[x, width] : xs)
        for (const auto &[y, height] : ys) {
            const QRect r = inside(QRect(x, y, width, height), available);
            const std::tuple<qint64, qint64, qint64, int> score{covered(r, controls), covered(r, designed), -area(r), distance(r, owner)};
            if (score < bestScore) {
                best = r;
                bestScore = score;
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

QList<QRect> designedControlFrames()
{
    static const QRegularExpression designedName(QStringLiteral("^Form[1-8]$"));
    QList<QRect> frames;
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !designedName.match(w->objectName()).hasMatch())
            continue;
        for (const QWidget *c : w->findChildren<QWidget *>()) {
            // A locked text box shows, it takes nothing: not a control here.
            const auto *plain = qobject_cast<const QPlainTextEdit *>(c);
            const auto *rich = qobject_cast<const QTextEdit *>(c);
            const bool control = qobject_cast<const QAbstractButton *>(c) || qobject_cast<const QAbstractSlider *>(c)
                || qobject_cast<const QLineEdit *>(c) || qobject_cast<const QAbstractSpinBox *>(c) || qobject_cast<const QComboBox *>(c)
                || (plain && !plain->isReadOnly()) || (rich && !rich->isReadOnly()) || qobject_cast<const QMenuBar *>(c);
            if (control && c->isVisibleTo(w) && c->isEnabled())
                frames << QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
        }
    }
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
    const bool heightForWidth = w->layout() && w->layout()->hasHeightForWidth();
    if (heightForWidth)
        least.setHeight(std::max(least.height(), w->layout()->totalHeightForWidth(size.width())));
    w->resize(size.expandedTo(least));
    const QList<QRect> controls = designedControlFrames();
    QRect place = ownWindowFrame(w->size() + frameRoom, available, ownerFrame, designed, controls, least + frameRoom);
    // Narrowed, its wrapped notes may need more height: placed again, no narrower, that tall.
    if (heightForWidth) {
        const int width = place.width() - frameRoom.width();
        const int needed = w->layout()->totalHeightForWidth(width);
        if (needed > place.height() - frameRoom.height()) {
            least = QSize(width, needed);
            w->resize(w->size().expandedTo(least));
            place = ownWindowFrame(w->size() + frameRoom, available, ownerFrame, designed, controls, least + frameRoom);
        }
    }
    // The client area inside that frame: a window manager frames it there.
    w->setGeometry(place.marginsRemoved(margins));
}
