#pragma once
// The windows are laid out in twips: 15 twips are one pixel at 96 dpi.
#include <QString>
#include <QWidget>

constexpr int tw(int twips) { return (twips >= 0 ? twips + 7 : twips - 7) / 15; }

// A control with its object name, at a twip rectangle of its parent's client area.
template <class W>
W *place(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    W *w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return w;
}
