/*
 * Composes the title picture, the icon at a requested size and the board's background, each
 * painted from back to front, so the order of the drawing calls decides what covers what. The
 * title and the small icons end in toPalette and come out with 16 indexed colours; the large icons
 * and the board keep full colour. Random detail comes from generators with fixed seeds, which
 * makes every run alike as long as the order of the draws is kept: one more draw in the middle
 * changes all that follow it.
 */
#include "Painting.h"
#include <QFont>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

namespace {
const QColor outline(0x00, 0x00, 0x33);

// A city skyline along the bottom edge; windows lit at random but the same every run.
void skyline(QPainter &p, int width, int base, QColor wall, QColor lit, quint32 seed, int minH, int maxH)
{
    // Width, height, mast and windows all draw from this one generator, so a change to one
    // building reshapes those to its right.
    QRandomGenerator gen(seed);
    // Starts left of the edge, so the first building is cut off by it.
    int x = -4;
    while (x < width) {
        const int w = 12 + int(gen.bounded(14));
        // The upper bound is exclusive: 18 and 46 give heights from 18 to 45. maxH must be greater
        // than minH.
        const int h = minH + int(gen.bounded(maxH - minH));
        p.fillRect(x, base - h, w, h + 1, wall);
        if (gen.bounded(3) == 0)
            p.fillRect(x + w / 2 - 1, base - h - 6, 2, 6, wall);
        // Windows are 2 x 2 pixels, 4 apart across and 5 down, kept 3 pixels clear of the side
        // walls; about two in five are lit.
        for (int wy = base - h + 4; wy < base - 3; wy += 5)
            for (int wx = x + 3; wx < x + w - 3; wx += 4)
                if (gen.bounded(5) < 2)
                    p.fillRect(wx, wy, 2, 2, lit);
        // The extra pixel leaves a thin gap of sky between neighbours.
        x += w + 1;
    }
}
} // namespace

// Paints in full colour with antialiasing and only then reduces the whole to the 16 colours below.
QImage titlePicture()
{
    QImage img(245, 182, QImage::Format_ARGB32);
    const QVector<QColor> sky = {QColor(0x1A, 0x3A, 0x8C), QColor(0x3F, 0x74, 0xD0), QColor(0x7F, 0xB6, 0xF0),
                                 QColor(0xC8, 0xEC, 0xFF)};
    // Writes to the image directly, so it runs before the painter is opened. All four sky colours
    // are also in the final palette, which is why the dither pattern survives toPalette wherever
    // nothing covers it.
    ditheredSky(img, img.rect(), sky);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Rays of light behind the big coin.
    const QPointF centre(116, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xEC, 0xFF));
    // Twelve wedges, each 11 degrees wide and starting 30 degrees after the last. Their length of
    // 190 reaches past the farthest corner, about 158 from the centre.
    for (int i = 0; i < 12; ++i) {
        const double a0 = (i * 30.0) * M_PI / 180.0, a1 = (i * 30.0 + 11.0) * M_PI / 180.0;
        QPolygonF ray;
        ray << centre << centre + QPointF(std::cos(a0), std::sin(a0)) * 190
            << centre + QPointF(std::cos(a1), std::sin(a1)) * 190;
        p.drawPolygon(ray);
    }

    skyline(p, 245, 182, QColor(0x26, 0x30, 0x4F), QColor(0xFF, 0xE0, 0x66), 7, 18, 46);

    // Prices climbing, a red arrow from the bottom left to the top right.
    QPainterPath rise;
    rise.moveTo(6, 150);
    rise.lineTo(40, 128);
    rise.lineTo(62, 138);
    rise.lineTo(96, 104);
    rise.lineTo(120, 114);
    rise.lineTo(196, 36);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice: 9 wide in dark, then 5 wide in red, which leaves a dark edge
    // of 2 on either side.
    p.setPen(QPen(outline, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(rise);
    p.setPen(QPen(QColor(0xD8, 0x28, 0x2E), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(rise);
    QPolygonF head;
    // The tip comes first. The two base corners have their middle at (195.5, 36), where the line
    // ends, so the head sits square on it.
    head << QPointF(214, 16) << QPointF(207, 47) << QPointF(184, 25);
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0xD8, 0x28, 0x2E));
    p.drawPolygon(head);

    // Far notes first (small), then the near ones, so they seem to fly at us.
    struct Flying { double x, y, angle, scale, tilt; Note kind; };
    // Every scale here is under 0.75, so drawNote leaves the print off these.
    const Flying far[] = {
        {18, 14, -20, 0.45, 0.8, Note::Dollar}, {70, 10, 15, 0.5, 0.6, Note::Yen}, {160, 8, -35, 0.45, 0.9, Note::Yen},
        {236, 92, 60, 0.5, 0.7, Note::Dollar}, {88, 150, 25, 0.5, 0.6, Note::Dollar}, {150, 136, -15, 0.5, 0.8, Note::Yen},
        {42, 96, 70, 0.45, 0.7, Note::Yen},
    };
    for (const Flying &n : far)
        drawNote(p, QPointF(n.x, n.y), n.angle, n.scale, n.tilt, n.kind);
    drawCoin(p, QPointF(228, 64), 5, 0.5);
    drawCoin(p, QPointF(140, 26), 6, 1.0);
    drawCoin(p, QPointF(8, 110), 5, 0.8);

    // Between the two groups of notes: it covers the far ones, and the near ones may overlap it.
    drawCoin(p, centre, 30, 1.0);

    const Flying nearNotes[] = {
        {36, 30, -28, 0.95, 0.85, Note::Yen}, {190, 106, 22, 1.0, 0.7, Note::Yen}, {104, 28, 8, 0.8, 0.55, Note::Dollar},
        {26, 128, 34, 0.85, 0.9, Note::Dollar}, {158, 64, -52, 0.85, 0.8, Note::Dollar}, {74, 74, 62, 0.8, 0.75, Note::Yen},
        {206, 140, -10, 0.7, 0.9, Note::Dollar}, {128, 150, -30, 0.9, 0.6, Note::Yen},
    };
    for (const Flying &n : nearNotes)
        drawNote(p, QPointF(n.x, n.y), n.angle, n.scale, n.tilt, n.kind);
    // The painter must let go of the image before its pixels are converted.
    p.end();

    // No entry is transparent, so each pixel goes to its nearest colour.
    const QVector<QRgb> palette = {
        qRgb(0x00, 0x00, 0x33), qRgb(0x1A, 0x3A, 0x8C), qRgb(0x3F, 0x74, 0xD0), qRgb(0x7F, 0xB6, 0xF0),
        qRgb(0xC8, 0xEC, 0xFF), qRgb(0xFF, 0xFF, 0xFF), qRgb(0x2E, 0x6B, 0x3A), qRgb(0x6F, 0xAF, 0x6A),
        qRgb(0xC9, 0xE4, 0xB4), qRgb(0x8A, 0x5A, 0x2B), qRgb(0xE8, 0xCF, 0x9A), qRgb(0xFF, 0xE0, 0x66),
        qRgb(0xD4, 0x9A, 0x1E), qRgb(0xD8, 0x28, 0x2E), qRgb(0x26, 0x30, 0x4F), qRgb(0xC0, 0x8A, 0x4A),
    };
    return toPalette(img, palette);
}

namespace {
// The icon's 16 colours; the first takes the transparent pixels.
const QVector<QRgb> iconPalette = {
    qRgba(0, 0, 0, 0),          qRgb(0x00, 0x00, 0x33), qRgb(0x2E, 0x6B, 0x3A), qRgb(0x6F, 0xAF, 0x6A),
    qRgb(0xC9, 0xE4, 0xB4),     qRgb(0xA0, 0x60, 0x10), qRgb(0xD4, 0x9A, 0x1E), qRgb(0xFF, 0xE0, 0x66),
    qRgb(0xFF, 0xF4, 0xC0),     qRgb(0xE8, 0xCF, 0x9A), qRgb(0x8A, 0x5A, 0x2B), qRgb(0xC0, 0x8A, 0x4A),
    qRgb(0x9C, 0xC8, 0x90),     qRgb(0x4A, 0x8A, 0x50), qRgb(0xE8, 0xB8, 0x40), qRgb(0xFF, 0xFF, 0xFF),
};

// Used by both icon painters. All four colours are entries of iconPalette, so flat areas of paper
// and ink pass through toPalette unchanged.
const QColor yenPaper(0xE8, 0xCF, 0x9A), yenInk(0x8A, 0x5A, 0x2B);
const QColor dollarPaper(0xC9, 0xE4, 0xB4), dollarInk(0x2E, 0x6B, 0x3A);

// Up to 32 x 32: two notes and a coin on the pixel grid, in the icon's 16
// colours. The layout is the 32 x 32 one, every length rounded to whole
// pixels at this size, and detail dropped where it would only be noise.
QImage smallIcon(int size)
{
    const double s = size / 32.0;
    // Each length is rounded on its own: at 16 pixels the note's 23 x 12 becomes 12 x 6, and its x
    // of 7 becomes 4.
    const auto px = [s](double v) { return qRound(v * s); };
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Notes square to the pixel grid: turned, they blur at this size.
    const auto note = [&](int x, int y, QColor paper, QColor ink) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(0x00, 0x00, 0x33));
        p.setBrush(paper);
        // Without antialiasing the one-pixel pen adds a column and a row, so a note at 32 x 32
        // covers 24 x 13 pixels.
        p.drawRect(px(x), px(y), px(23), px(12));
        p.setPen(ink);
        p.setBrush(ink);
        if (size < 20) {
            // Two pixels of portrait and one line of print are all that show.
            p.drawRect(px(x) + px(14), px(y) + px(4), 1, 1);
            p.drawLine(px(x) + 2, px(y) + px(6), px(x) + px(10), px(y) + px(6));
            return;
        }
        p.setBrush(Qt::NoBrush);
        // Takes two rounded insets off the rounded body, so the margins stay equal. At 24 pixels
        // that is 17 - 4 = 13 wide; rounding the 19 units directly would give 14 and push the
        // frame off centre.
        p.drawRect(px(x) + px(2), px(y) + px(2), px(23) - 2 * px(2), px(12) - 2 * px(2));
        p.setBrush(ink);
        p.drawEllipse(px(x) + px(14), px(y) + px(4), px(4), px(4));
        p.drawLine(px(x) + px(5), px(y) + px(5), px(x) + px(10), px(y) + px(5));
        p.drawLine(px(x) + px(5), px(y) + px(7), px(x) + px(9), px(y) + px(7));
    };
    note(7, 1, yenPaper, yenInk);
    // The dollar note goes over the yen note, and the coin then over both.
    note(1, 7, dollarPaper, dollarInk);
    // The note lambda switched antialiasing off, so it has to come back on for the round coin.
    p.setRenderHint(QPainter::Antialiasing);
    drawCoin(p, QPointF(20.5, 20.5) * s, 10.5 * s, 1.0);
    p.end();
    // The coin's soft edge turns hard here: pixels under half alpha take the transparent entry,
    // the others the nearest solid colour.
    return toPalette(img, iconPalette);
}

// From 48 x 48 up: the same two notes and coin drawn smoothly in the 32 x 32
// layout's units, with the print that a large icon has room for.
QImage largeIcon(int size)
{
    const double s = size / 32.0;
    // Premultiplied alpha is the format QPainter blends fastest in; the last line converts it back
    // to plain ARGB.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(s, s);
    // An outline of one pixel at 32 x 32 keeps its weight at every size.
    const double line = qMax(1.0, s * 0.75) / s;
    const QColor outline(0x00, 0x00, 0x33);
    const auto note = [&](double x, double y, QColor paper, QColor ink, QColor mid, const QString &value) {
        // Half a unit in, where the pixel centres of the small icon's border lie at 32 x 32.
        const QRectF body(x + 0.5, y + 0.5, 23, 12);
        p.setPen(QPen(outline, line));
        p.setBrush(paper);
        p.drawRoundedRect(body, 0.8, 0.8);
        p.setPen(QPen(ink, line * 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(body.adjusted(1.8, 1.8, -1.8, -1.8));
        // The portrait on the right, the value on the left.
        p.setPen(QPen(ink, line * 0.6));
        p.setBrush(mid);
        p.drawEllipse(QRectF(x + 14.2, y + 3.2, 6.0, 6.6));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(x + 16.1, y + 4.3, 2.2, 2.4));
        p.drawChord(QRectF(x + 15.1, y + 6.5, 4.2, 4.0), 0, 180 * 16);
        // Below 64 pixels two bars stand in for the value, which would be too small to read.
        if (size < 64) {
            p.setPen(QPen(ink, 0.9, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x + 4.5, y + 5.5), QPointF(x + 11, y + 5.5));
            p.drawLine(QPointF(x + 4.5, y + 7.8), QPointF(x + 10, y + 7.8));
            return;
        }
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // Pixel sizes are whole numbers, so the text is laid out in real pixels with the scaling
        // undone, and its box is multiplied by s to match. At 64 pixels 3.4 * 2 rounds to 7 and is
        // raised to 8; at 256 it comes to 27.
        f.setPixelSize(qMax(8, qRound(3.4 * s)));
        p.save();
        p.scale(1 / s, 1 / s);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRectF((x + 2.6) * s, (y + 2.6) * s, 11.4 * s, 8.0 * s), Qt::AlignCenter, value);
        p.restore();
    };
    note(7, 1, yenPaper, yenInk, QColor(0xC0, 0x8A, 0x4A), QStringLiteral("10000"));
    note(1, 7, dollarPaper, dollarInk, QColor(0x6F, 0xAF, 0x6A), QStringLiteral("$100"));

    const QPointF c(20.5, 20.5);
    const double r = 10.5;
    p.setPen(QPen(outline, line));
    p.setBrush(QColor(0xD4, 0x9A, 0x1E));
    // Half the pen lies outside the ellipse, so the radius gives up that half and the coin's outer
    // edge stays at exactly 10.5 units.
    p.drawEllipse(c, r - line / 2, r - line / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x66));
    // The disc and the yen mark repeat the proportions of drawCoin; a change there does not reach
    // this coin.
    p.drawEllipse(c - QPointF(r * 0.08, r * 0.08), r * 0.8, r * 0.8);
    // A rim of reeding and a gleam: what a coin shows when it is big enough.
    p.setPen(QPen(QColor(0xA0, 0x60, 0x10), line * 0.5));
    // 48 ticks, 7.5 degrees apart.
    for (int i = 0; i < 48; ++i) {
        const double a = i * M_PI / 24;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * (r * 0.86), c + d * (r * 0.95));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF4, 0xC0));
    // Drawn before the yen mark, whose left arm starts on top of it.
    p.drawEllipse(QRectF(c.x() - r * 0.55, c.y() - r * 0.62, r * 0.42, r * 0.24));
    const double m = r * 0.5;
    QPen mark(QColor(0xA0, 0x60, 0x10), r * 0.16, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(mark);
    p.drawLine(c + QPointF(-m * 0.8, -m), c + QPointF(0, -m * 0.05));
    p.drawLine(c + QPointF(m * 0.8, -m), c + QPointF(0, -m * 0.05));
    p.drawLine(c + QPointF(0, -m * 0.05), c + QPointF(0, m * 1.05));
    p.drawLine(c + QPointF(-m * 0.6, m * 0.2), c + QPointF(m * 0.6, m * 0.2));
    p.drawLine(c + QPointF(-m * 0.6, m * 0.6), c + QPointF(m * 0.6, m * 0.6));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}
} // namespace

// Sizes from 33 to 47 are drawn by largeIcon too. The format depends on the size: Indexed8 up to
// 32, ARGB32 above.
QImage iconPicture(int size)
{
    return size <= 32 ? smallIcon(size) : largeIcon(size);
}

namespace {
// A rolling ridge from x = 0 to width, its height a sum of a few waves.
QPainterPath ridge(int width, int bottom, double base, const QVector<QPointF> &waves, double phase)
{
    // Each wave holds its length in x() and its height in y(): {23, 9} repeats every 2 * pi * 23,
    // about 145 pixels, and swings 9 up and down. The path closes along bottom, so it fills as a
    // solid hill in whatever brush the caller has set.
    QPainterPath path;
    path.moveTo(0, bottom);
    for (int x = 0; x <= width; x += 3) {
        double y = base;
        for (const QPointF &w : waves)
            y += w.y() * std::sin(x / w.x() + phase * w.x());
        path.lineTo(x, y);
    }
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

// The bluish ellipse goes first and reaches 4 * s lower than the white puffs, so it shows beneath
// them as the cloud's shaded underside.
void cloud(QPainter &p, double x, double y, double s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xDC, 0xEE));
    p.drawEllipse(QRectF(x - 22 * s, y - 4 * s, 48 * s, 14 * s));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x - 20 * s, y - 8 * s, 22 * s, 14 * s));
    p.drawEllipse(QRectF(x - 8 * s, y - 14 * s, 24 * s, 20 * s));
    p.drawEllipse(QRectF(x + 8 * s, y - 8 * s, 18 * s, 13 * s));
}

// x is the middle of the trunk and base the ground, with everything else a fraction of h. The
// trunk goes first and runs a little way up into the crown, whose three ellipses get smaller and
// lighter towards the upper left.
void tree(QPainter &p, double x, double base, double h, QColor leaf)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6B, 0x45, 0x26));
    p.drawRect(QRectF(x - h * 0.06, base - h * 0.45, h * 0.12, h * 0.45));
    p.setBrush(leaf.darker(125));
    p.drawEllipse(QRectF(x - h * 0.32, base - h * 1.0, h * 0.64, h * 0.62));
    p.setBrush(leaf);
    p.drawEllipse(QRectF(x - h * 0.28, base - h * 1.02, h * 0.5, h * 0.5));
    p.setBrush(leaf.lighter(125));
    p.drawEllipse(QRectF(x - h * 0.18, base - h * 0.96, h * 0.22, h * 0.2));
}
} // namespace

// The town, trees, sand, grass and flowers share one generator, in that order, so an extra draw
// for the town moves everything random after it.
QImage boardPicture()
{
    const int W = 485, H = 225;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient air(0, 0, 0, 95);
    air.setColorAt(0, QColor(0x3E, 0x8E, 0xE0));
    air.setColorAt(1, QColor(0xD2, 0xEE, 0xFF));
    // Runs past the gradient's end at 95, where the last colour simply continues, because the
    // first green hill's line can dip as low as 92 + 5 + 2 = 99.
    p.fillRect(0, 0, W, 100, air);

    QRadialGradient glow(QPointF(420, 28), 40);
    glow.setColorAt(0, QColor(255, 250, 210, 255));
    glow.setColorAt(0.35, QColor(255, 240, 170, 230));
    // Fully clear at the rim, so the sun fades into the sky without an edge.
    glow.setColorAt(1, QColor(255, 240, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(420, 28), 40, 40);

    cloud(p, 170, 26, 1.0);
    cloud(p, 300, 44, 0.8);
    cloud(p, 112, 62, 0.6);
    cloud(p, 470, 66, 0.5);

    // Far mountains in the haze, and the market town on the horizon.
    p.setBrush(QColor(0x8E, 0xA8, 0xC8));
    p.drawPath(ridge(W, 110, 70, {{23, 9}, {9, 4}, {51, 6}}, 0.3));
    QRandomGenerator gen(11);
    for (int x = 300; x < 420;) {
        const int w = 6 + int(gen.bounded(8));
        const int h = 8 + int(gen.bounded(18));
        // Each building goes on 10 pixels below the horizon at 88, so that its foot ends behind
        // the hill drawn next.
        p.fillRect(QRect(x, 88 - h, w, h + 10), QColor(0x9A, 0xAC, 0xC4));
        p.fillRect(QRect(x, 88 - h, 1, h + 10), QColor(0xB4, 0xC4, 0xD8));
        x += w + int(gen.bounded(3));
    }
    p.setBrush(QColor(0xA8, 0xD0, 0x7A));
    p.drawPath(ridge(W, 130, 92, {{31, 5}, {13, 2}}, 1.1));
    p.setBrush(QColor(0x78, 0xB4, 0x50));
    // Each ridge sits lower and is greener than the one behind it, and covers its foot.
    p.drawPath(ridge(W, 140, 108, {{41, 5}, {17, 2}}, 2.0));

    // Trees behind the road; none right behind a tile, so the token stands out.
    const double treeXs[] = {14, 38, 122, 140, 218, 236, 318, 336, 420, 446, 470};
    // The trunks end at 124, just below the road's upper edge, so the road painted afterwards
    // hides their feet. Heights run from 26 to 37.
    for (double x : treeXs)
        tree(p, x, 124, 26 + gen.bounded(12), QColor(0x3E, 0x8E, 0x3A));

    // The road, a sandy track across the whole stage.
    QLinearGradient sand(0, 122, 0, 152);
    sand.setColorAt(0, QColor(0xC9, 0xA4, 0x68));
    sand.setColorAt(1, QColor(0xE4, 0xC8, 0x8E));
    p.setBrush(sand);
    p.drawRect(0, 122, W, 30);
    p.setBrush(QColor(0x5E, 0x9A, 0x3C));
    p.drawRect(0, 120, W, 3);
    p.setBrush(QColor(0xA8, 0x84, 0x50));
    p.drawRect(0, 150, W, 3);
    // Grains of sand, darker or lighter at even odds, between y = 124 and 149, inside the road's
    // borders.
    for (int i = 0; i < 140; ++i) {
        const double x = gen.bounded(W), y = 124 + gen.bounded(26);
        p.setBrush(gen.bounded(2) ? QColor(0xB2, 0x90, 0x5C) : QColor(0xF0, 0xDA, 0xA8));
        p.drawEllipse(QPointF(x, y), 0.9, 0.6);
    }

    // Four stone tiles where the token stops; each is wide enough for both
    // resting places of the token (the first lap and the laps after a wrap).
    for (int k = 0; k < 4; ++k) {
        // Centres at 81, 181, 281 and 381.
        const double cx = 81 + 100 * k;
        QPolygonF top;
        // The far edge lies 4 to the right of the near one, which gives the slant: the first tile
        // runs from 57 to 109 at the back and from 53 to 105 in front.
        top << QPointF(cx - 24, 128) << QPointF(cx + 28, 128) << QPointF(cx + 24, 143) << QPointF(cx - 28, 143);
        QPolygonF side;
        side << QPointF(cx - 28, 143) << QPointF(cx + 24, 143) << QPointF(cx + 24, 147) << QPointF(cx - 28, 147);
        p.setPen(QPen(QColor(0x4A, 0x4A, 0x50), 1));
        p.setBrush(QColor(0x78, 0x78, 0x80));
        p.drawPolygon(side);
        QLinearGradient stone(0, 128, 0, 143);
        stone.setColorAt(0, QColor(0xC8, 0xC8, 0xCC));
        stone.setColorAt(1, QColor(0xA0, 0xA0, 0xA8));
        p.setBrush(stone);
        p.drawPolygon(top);
        p.setPen(QPen(QColor(0xE2, 0xE2, 0xE6), 1));
        p.drawLine(QPointF(cx - 22, 129.5), QPointF(cx + 26, 129.5));
        // Turned off for the stains, and still off when the meadow's rectangle is filled after the
        // loop.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x90, 0x90, 0x98));
        // The stains shift with k, so no two tiles look the same.
        p.drawEllipse(QPointF(cx - 9 + 5 * k, 137), 3, 1.2);
        p.drawEllipse(QPointF(cx + 12 - 3 * k, 133), 2, 0.9);
    }

    // Meadow in front, with flowers and a few bushes.
    QLinearGradient grass(0, 153, 0, H);
    grass.setColorAt(0, QColor(0x62, 0xA8, 0x44));
    grass.setColorAt(1, QColor(0x3C, 0x7E, 0x30));
    p.setBrush(grass);
    p.drawRect(0, 153, W, H - 153);
    for (int i = 0; i < 260; ++i) {
        // Blades rise 3 pixels, so starting at 156 keeps their tips from crossing the meadow's top
        // at 153.
        const double x = gen.bounded(W), y = 156 + gen.bounded(H - 156);
        p.setPen(QPen(QColor(0x2E, 0x6A, 0x26), 1));
        p.drawLine(QPointF(x, y), QPointF(x + 1, y - 3));
    }
    p.setPen(Qt::NoPen);
    const QColor petals[] = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xE0, 0x50), QColor(0xF0, 0x70, 0x90)};
    for (int i = 0; i < 70; ++i) {
        // Between 160 and 222, so no flower is cut off by the bottom edge.
        const double x = gen.bounded(W), y = 160 + gen.bounded(H - 162);
        p.setBrush(petals[gen.bounded(3)]);
        p.drawEllipse(QPointF(x, y), 1.6, 1.3);
    }
    const double bushXs[] = {30, 196, 300, 452};
    // Painted last, over grass and flowers: a dark base with a lighter, smaller crown set towards
    // its upper left.
    for (double x : bushXs) {
        p.setBrush(QColor(0x2E, 0x70, 0x2A));
        p.drawEllipse(QRectF(x - 18, 170, 36, 20));
        p.setBrush(QColor(0x44, 0x8E, 0x36));
        p.drawEllipse(QRectF(x - 13, 166, 22, 14));
    }
    p.end();
    return img;
}
