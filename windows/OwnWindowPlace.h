#pragma once
// Where a window of our own opens: inside the screen's free area, beside the
// window it belongs to where there is room; else narrowed or shortened to
// the room beside it, never below its least size; else where it covers no
// control a player may use and the least of the designed windows. One rule
// for every such window, so that none opens over the game.
#include <QList>
#include <QRect>

class QWidget;

// The frame of that size within available: right of, left of, below or
// above owner, the first that covers none of designed. Else a frame from
// least up to that size, the first of: covering the least of controls (the
// designed windows' enabled controls), the least of designed, the largest,
// the nearest owner. A least that is empty is the size itself.
QRect ownWindowFrame(const QSize &frame, const QRect &available, const QRect &owner, const QList<QRect> &designed,
                     const QList<QRect> &controls = {}, const QSize &least = QSize());

// The frames of the designed windows that are shown (Form1 to Form8).
QList<QRect> designedWindowFrames();
// Where on the screen their enabled controls stand: buttons, sliders, boxes
// that take typing, menus.
QList<QRect> designedControlFrames();

// Places w, shown or not, by ownWindowFrame beside owner (beside the
// designed windows without one) on owner's screen, narrowed and shortened
// to the screen's free area first, never below its minimum size.
void placeOwnWindow(QWidget *w, const QWidget *owner);
