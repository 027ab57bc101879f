#pragma once
// Where a window of our own opens: inside the screen's free area, beside the
// window it belongs to where there is room, else where it covers the least
// of the designed windows on the screen. One rule for every such window, so
// that none opens over the game.
#include <QList>
#include <QRect>

class QWidget;

// The frame of that size within available: right of, left of, below or
// above owner, the first that covers none of designed; else the place that
// covers least of them, the nearest owner among those.
QRect ownWindowFrame(const QSize &frame, const QRect &available, const QRect &owner, const QList<QRect> &designed);

// The frames of the designed windows that are shown (Form1 to Form8).
QList<QRect> designedWindowFrames();

// Places w, shown or not, by ownWindowFrame beside owner (beside the
// designed windows without one) on owner's screen, narrowed and shortened
// to the screen's free area first, never below its minimum size.
void placeOwnWindow(QWidget *w, const QWidget *owner);
