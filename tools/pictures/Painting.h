#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QVector>

// A 16-colour picture: every pixel mapped to the nearest entry of the palette.
// An entry with alpha 0 takes the pixels that are more than half transparent.
QImage toPalette(const QImage &src, const QVector<QRgb> &palette);

// Fills rect with a vertical blend from top to bottom colour using only the
// given palette, ordered-dithered so the bands look like an old 16-colour screen.
void ditheredSky(QImage &img, const QRect &rect, const QVector<QColor> &bands);

enum class Note { Yen, Dollar };

// A bank note, centre at c, turned by angle degrees; tilt < 1 squashes it as
// if it flipped over in the wind.
void drawNote(QPainter &p, QPointF c, double angle, double scale, double tilt, Note kind);

// A gold coin with the yen mark, squashed horizontally by spin (1 = face on).
void drawCoin(QPainter &p, QPointF c, double radius, double spin);

// Pixel art: one character per pixel, '.' transparent, others looked up in keys.
QImage fromPixels(const QStringList &rows, const QHash<QChar, QRgb> &keys);
