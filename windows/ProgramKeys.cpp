#include "ProgramKeys.h"
#include "GameWindow.h"
#include <QCoreApplication>
#include <QKeyEvent>

ProgramKeys::ProgramKeys(std::function<bool(const QWidget *window)> takesChartKey, QObject *parent)
    : QObject(parent), takesChartKey_(std::move(takesChartKey))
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
    return QObject::eventFilter(watched, event);
}
