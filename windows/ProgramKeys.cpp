#include "ProgramKeys.h"
#include "GameWindow.h"
#include <QCoreApplication>
#include <QKeyEvent>

ProgramKeys::ProgramKeys(std::function<bool(const QWidget *window)> takesChartKey, std::function<bool(const QWidget *window)> takesYearKey,
                         QObject *parent)
    : QObject(parent), takesChartKey_(std::move(takesChartKey)), takesYearKey_(std::move(takesYearKey))
{
    qApp->installEventFilter(this);
}

ProgramKeys::~ProgramKeys()
{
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
    return QObject::eventFilter(watched, event);
}
