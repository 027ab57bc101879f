#include "ProgramKeys.h"
#include "GameWindow.h"
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <tuple>

ProgramKeys::ProgramKeys(std::function<bool(const QWidget *window)> takesChartKey, std::function<bool(const QWidget *window)> takesYearKey,
                         QObject *parent)
    : QObject(parent), takesChartKey_(std::move(takesChartKey)), takesYearKey_(std::move(takesYearKey))
{
    qApp->installEventFilter(this);
}

ProgramKeys::~ProgramKeys()
{
    // qApp is null once the application object is gone, and then there is nothing to unhook from.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ProgramKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_F1) {
        emit helpRequested();
        return true;
    }
    const QWidget *window = static_cast<QWidget *>(watched)->window();
    if (key->key() == Qt::Key_M && key->modifiers() == Qt::ControlModifier && qobject_cast<const GameWindow *>(window)) {
        emit musicToggled();
        return true;
    }
    if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier && takesChartKey_(window)) {
        emit chartToggled();
        return true;
    }
    if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier && takesChartKey_(window)) {
        emit coachToggled();
        return true;
    }
    // The editor's own F2 is its menu's: only the title and the year window take it here.
    if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier && takesYearKey_(window)) {
        emit yearWindowRequested();
        return true;
    }
    // Tab stays inside a window; F6 moves to the next open window and
    // Shift+F6 back, as desktop programs move between their panes. A
    // question asked waits for its answer first.
    if (key->key() == Qt::Key_F6 && (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::ShiftModifier)
        && !QApplication::activeModalWidget() && window->isWindow()) {
        if (QWidget *next = nextWindow(window, key->modifiers() == Qt::ShiftModifier ? -1 : 1)) {
            next->raise();
            next->activateWindow();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QWidget *ProgramKeys::nextWindow(const QWidget *from, int step)
{
    QList<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && !isClosed(w) && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)
            && !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            open << w;
    }
    if (open.isEmpty())
        return nullptr;
    // In reading order on the screen, so that F6 walks the windows as they stand.
    std::sort(open.begin(), open.end(), [](const QWidget *a, const QWidget *b) {
        const QRect fa = a->frameGeometry(), fb = b->frameGeometry();
        return std::make_tuple(fa.top(), fa.left(), a->objectName()) < std::make_tuple(fb.top(), fb.left(), b->objectName());
    });
    const qsizetype at = open.indexOf(const_cast<QWidget *>(from));
    if (at < 0)
        return open.first();
    return open[(at + step + open.size()) % open.size()];
}
