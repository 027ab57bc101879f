/*
 * Paints the parts that pictures are put together from, and reduces a finished picture to a fixed
 * palette. The sky and the pixel art write straight into a QImage, while notes and coins go
 * through the caller's painter and leave its state as they found it. The palette step belongs
 * last, because antialiased edges bring in blended colours that only it snaps back to the palette.
 */
#include "Painting.h"
#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <cmath>

QImage toPalette(const QImage &src, const QVector<QRgb> &palette)
{
    const QImage in = src.convertToFormat(QImage::Format_ARGB32);
    QImage out(in.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    // Stays -1 when no entry has alpha 0, and then every pixel is matched by colour alone.
    int transparent = -1;
    for (int i = 0; i < palette.size(); ++i)
        if (qAlpha(palette[i]) == 0)
            transparent = i;
    for (int y = 0; y < in.height(); ++y) {
        for (int x = 0; x < in.width(); ++x) {
            const QRgb c = in.pixel(x, y);
            // Alpha 127 becomes the transparent entry; 128 and up is matched by its colour, and
            // the partial alpha is dropped.
            if (transparent >= 0 && qAlpha(c) < 128) {
                out.setPixel(x, y, uint(transparent));
                continue;
            }
            int best = 0;
            long bestD = LONG_MAX;
            for (int i = 0; i < palette.size(); ++i) {
                if (i == transparent)
                    continue;
                // Weighted distance: the eye forgives blue errors more than green ones.
                const long dr = qRed(c) - qRed(palette[i]);
                const long dg = qGreen(c) - qGreen(palette[i]);
                const long db = qBlue(c) - qBlue(palette[i]);
                // An error of 10 costs 300 in red, 400 in green and 200 in blue. On a tie the
                // lower index stays.
                const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < bestD) {
                    bestD = d;
                    best = i;
                }
            }
            out.setPixel(x, y, uint(best));
        }
    }
    return out;
}

// Needs at least two bands, and a rect that lies inside the image.
void ditheredSky(QImage &img, const QRect &rect, const QVector<QColor> &bands)
{
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const int steps = int(bands.size()) - 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        // Runs from 0 on the top row to steps on the last: with 4 bands and 182 rows, row 90 gives
        // 90 / 181 * 3 = 1.49, about halfway from band 1 to band 2. The qMax keeps a single row
        // from dividing by zero.
        const double t = double(y - rect.top()) / qMax(1, rect.height() - 1) * steps;
        // On the last row t equals steps; capping the band gives f = 1 there instead of an index
        // past the end.
        const int band = qMin(steps - 1, int(t));
        const double f = t - band;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // At f = 0 all 16 cells take the upper colour, at f = 0.5 the 8 cells holding 8 or
            // more, at f = 1 none.
            const bool upper = f * 16.0 <= bayer[y & 3][x & 3] + 0.5;
            img.setPixelColor(x, y, upper ? bands[band] : bands[band + 1]);
        }
    }
}

void drawNote(QPainter &p, QPointF c, double angle, double scale, double tilt, Note kind)
{
    const bool yen = kind == Note::Yen;
    const QColor paper = yen ? QColor(0xE8, 0xCF, 0x9A) : QColor(0xC9, 0xE4, 0xB4);
    const QColor ink = yen ? QColor(0x8A, 0x5A, 0x2B) : QColor(0x2E, 0x6B, 0x3A);
    const QColor mid = yen ? QColor(0xC0, 0x8A, 0x4A) : QColor(0x6F, 0xAF, 0x6A);

    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(scale, scale * tilt);
    const QRectF body(-24, -11, 48, 22);
    // Dividing by scale cancels the painter's scaling: at 0.5 the pen is 2 units wide, which is
    // one pixel again before tilt.
    p.setPen(QPen(QColor(0x00, 0x00, 0x33), 1.0 / scale));
    p.setBrush(paper);
    p.drawRect(body);
    p.setPen(QPen(ink, 1.0 / scale));
    p.setBrush(Qt::NoBrush);
    p.drawRect(body.adjusted(2.5, 2.5, -2.5, -2.5));
    // Portrait oval on the right, denomination on the left.
    p.setBrush(mid);
    p.drawEllipse(QRectF(7, -7, 12, 14));
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(10.5, -4.5, 5, 5));
    // Qt counts angles in sixteenths of a degree, so this is the upper half of the circle: the
    // shoulders under the head.
    p.drawChord(QRectF(8.5, -0.5, 9, 9), 0, 180 * 16);
    // Small print only where it can be read; on a small note it is noise.
    if (scale < 0.75) {
        p.restore();
        return;
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(-21, -8, 27, 16), Qt::AlignCenter, yen ? QStringLiteral("10000") : QStringLiteral("$100"));
    p.restore();
}

void drawCoin(QPainter &p, QPointF c, double radius, double spin)
{
    p.save();
    p.translate(c);
    p.scale(spin, 1.0);
    p.setPen(QPen(QColor(0x00, 0x00, 0x33), 1.0));
    p.setBrush(QColor(0xD4, 0x9A, 0x1E));
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x66));
    // Shifted up and left, so the dark rim is 0.12 of the radius on the left but 0.28 on the
    // right.
    p.drawEllipse(QPointF(-radius * 0.08, -radius * 0.08), radius * 0.8, radius * 0.8);
    // The yen mark, two strokes and two bars.
    const double s = radius * 0.5;
    QPen mark(QColor(0xA0, 0x60, 0x10), qMax(1.0, radius * 0.16), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(mark);
    p.drawLine(QPointF(-s * 0.8, -s), QPointF(0, -s * 0.05));
    p.drawLine(QPointF(s * 0.8, -s), QPointF(0, -s * 0.05));
    p.drawLine(QPointF(0, -s * 0.05), QPointF(0, s * 1.05));
    p.drawLine(QPointF(-s * 0.6, s * 0.2), QPointF(s * 0.6, s * 0.2));
    p.drawLine(QPointF(-s * 0.6, s * 0.6), QPointF(s * 0.6, s * 0.6));
    p.restore();
}

// Needs at least one row, and none longer than the first, which sets the width. A character
// without a key shows up in magenta.
QImage fromPixels(const QStringList &rows, const QHash<QChar, QRgb> &keys)
{
    QImage img(int(rows.first().size()), int(rows.size()), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] != u'.')
                img.setPixel(x, y, keys.value(rows[y][x], qRgb(255, 0, 255)));
    return img;
}
