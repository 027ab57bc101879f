#include "ChartStyle.h"
#include <QCoreApplication>
#include "Text.h"
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QValueAxis>
#include <QWidget>
#include <cmath>

namespace {
enum class Shape { Circle, Square, Triangle, Diamond };

// Dash and shape differ within a table as the colours do, so lines can be told apart without
// colour.
struct Look {
    QColor colour;
    Qt::PenStyle dash;
    Shape shape;
};

// Okabe and Ito's colours: blue, vermillion, bluish green, reddish purple
// for the assets; black, orange, sky blue and a dark wine for the players.
const Look assetLook[kAssets] = {
    {QColor(0x00, 0x72, 0xB2), Qt::SolidLine, Shape::Circle},
    {QColor(0xD5, 0x5E, 0x00), Qt::DashLine, Shape::Square},
    {QColor(0x00, 0x9E, 0x73), Qt::DotLine, Shape::Triangle},
    {QColor(0xCC, 0x79, 0xA7), Qt::DashDotLine, Shape::Diamond},
};
// Needs a full row per player: a row left out would be zero-filled, giving an invalid colour and
// Qt::NoPen, so that line would not be drawn.
const Look playerLook[kPlayers] = {
    {QColor(0x00, 0x00, 0x00), Qt::SolidLine, Shape::Circle},
    {QColor(0xE6, 0x9F, 0x00), Qt::DashLine, Shape::Square},
    {QColor(0x56, 0xB4, 0xE9), Qt::DotLine, Shape::Triangle},
    {QColor(0x88, 0x22, 0x55), Qt::DashDotLine, Shape::Diamond},
};

constexpr int kMarkerSize = 9;

QImage markerImage(const Look &look)
{
    // Drawn at twice the size and scaled down by the chart, so the edges stay smooth.
    const int n = 2 * kMarkerSize;
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(look.colour);
    // The image is 18 pixels wide and r spans 2 to 16. The white outline is 2 wide and centred on
    // the path, so it reaches out to 1 and is not clipped.
    const QRectF r(2, 2, n - 4, n - 4);
    QPainterPath path;
    switch (look.shape) {
    case Shape::Circle: path.addEllipse(r); break;
    case Shape::Square: path.addRect(r.adjusted(1, 1, -1, -1)); break;
    case Shape::Triangle:
        path.moveTo(r.center().x(), r.top());
        path.lineTo(r.bottomRight());
        path.lineTo(r.bottomLeft());
        path.closeSubpath();
        break;
    case Shape::Diamond:
        path.moveTo(r.center().x(), r.top());
        path.lineTo(r.right(), r.center().y());
        path.lineTo(r.center().x(), r.bottom());
        path.lineTo(r.left(), r.center().y());
        path.closeSubpath();
        break;
    }
    p.drawPath(path);
    return image;
}

QLegend::MarkerShape legendShape(Shape s)
{
    switch (s) {
    case Shape::Square: return QLegend::MarkerShapeRectangle;
    case Shape::Triangle: return QLegend::MarkerShapeTriangle;
    case Shape::Diamond: return QLegend::MarkerShapeRotatedRectangle;
    case Shape::Circle: break;
    }
    // Circle shares this return, so every path through the function yields a shape.
    return QLegend::MarkerShapeCircle;
}

void styleSeries(QLineSeries *s, const Look &look, double width)
{
    QPen pen(look.colour, width, look.dash, Qt::RoundCap, Qt::RoundJoin);
    s->setPen(pen);
    s->setLightMarker(markerImage(look));
    s->setMarkerSize(kMarkerSize);
    // The legend marker exists only once the series is in a chart, so the shape waits on the
    // series as a property until matchLegendMarkers picks it up.
    s->setProperty("legendShape", int(legendShape(look.shape)));
}
} // namespace

// The index is not checked in these lookups; it must lie within the table.
QColor assetColour(int asset) { return assetLook[asset].colour; }
QColor playerColour(int player) { return playerLook[player].colour; }
void styleAssetSeries(QLineSeries *s, int asset) { styleSeries(s, assetLook[asset], 2.5); }
// The human's line is the heavier: it is the one the player follows.
void stylePlayerSeries(QLineSeries *s, int player) { styleSeries(s, playerLook[player], player == 0 ? 3.5 : 2.5); }
QIcon playerIcon(int player) { return QIcon(QPixmap::fromImage(markerImage(playerLook[player]))); }

// The windows' face by its Windows name, which the application maps to an IPA
// font; sized in pixels at 96 dpi like every other text of the game.
QFont chartFont(double points, bool bold)
{
    QFont f(QStringLiteral("MS PGothic"));
    // 11 points give 14.67, rounded to 15 pixels; 9 points give exactly 12.
    f.setPixelSize(qRound(points * 96.0 / 72.0));
    f.setBold(bold);
    return f;
}

namespace {
QString monthLabel(int k) { return QCoreApplication::translate("ChartStyle", "%1月", "axis").arg(k); }

// Thirteen months side by side need room: on a narrow chart every other one
// is named, rather than every one cut short.
void fitMonthLabels(QChart *chart, double plotWidth)
{
    for (QAbstractAxis *a : chart->axes(Qt::Horizontal)) {
        auto *axis = qobject_cast<QCategoryAxis *>(a);
        if (!axis || !axis->property("monthAxis").toBool())
            continue;
        const int widest = QFontMetrics(axis->labelsFont()).horizontalAdvance(monthLabel(kMonths - 1)) + 10;
        const int step = widest * kMonths > plotWidth ? 2 : 1;
        if (axis->property("monthStep").toInt() == step)
            continue;
        axis->setProperty("monthStep", step);
        const double low = axis->min();
        const double high = axis->max();
        for (const QString &label : axis->categoriesLabels())
            axis->remove(label);
        for (int k = 0; k < kMonths; k += step)
            axis->append(monthLabel(k), k);
        axis->setRange(low, high);
    }
}
} // namespace

QChartView *makeChartView(QWidget *parent, const QString &objectName, const QString &title)
{
    auto *chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(title);
    chart->setTitleFont(chartFont(11, true));
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 8, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(chartFont(10));
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart](const QRectF &plot) { fitMonthLabels(chart, plot.width()); });
    auto *view = new QChartView(chart, parent);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    // A screen reader cannot read the title drawn in the picture: the view
    // and the viewport that takes the focus are named by it.
    view->setAccessibleName(title);
    view->viewport()->setAccessibleName(title);
    return view;
}

// Call this after the series are added, and again after adding more: it reaches only the markers
// the legend holds now. A series without the property keeps the legend's own setting.
void matchLegendMarkers(QChart *chart)
{
    for (QLegendMarker *marker : chart->legend()->markers()) {
        const QVariant shape = marker->series()->property("legendShape");
        if (shape.isValid())
            marker->setShape(QLegend::MarkerShape(shape.toInt()));
    }
}

QCategoryAxis *makeMonthAxis()
{
    // A value axis would print its labels through a Latin-1 format, which loses "月".
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(0);
    for (int k = 0; k < kMonths; ++k)
        // As short as the language writes a month, for thirteen of them side by side.
        axis->append(monthLabel(k), k);
    axis->setProperty("monthAxis", true);
    axis->setProperty("monthStep", 1);
    // A little room at both ends, so that the first and last markers show whole.
    axis->setRange(-0.25, kMonths - 0.75);
    axis->setLabelsFont(chartFont(9));
    axis->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
    return axis;
}

QCategoryAxis *makeYenAxis()
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsFont(chartFont(9));
    axis->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
    return axis;
}

void setYenRange(QCategoryAxis *axis, qint64 lo, qint64 hi, int lines)
{
    if (hi <= lo) {
        lo -= 1000;
        hi += 1000;
    }
    // A step of 1, 2 or 5 times a power of ten: some lines to twice as many.
    const double raw = double(hi - lo) / double(std::max(1, lines));
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * power >= raw) {
            step = f * power;
            break;
        }
    const qint64 s = qMax<qint64>(1, qint64(step));
    const qint64 first = qint64(std::floor(double(lo) / double(s))) * s;
    const qint64 last = qint64(std::ceil(double(hi) / double(s))) * s;
    for (const QString &label : axis->categoriesLabels())
        axis->remove(label);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(double(first));
    for (qint64 v = first; v <= last; v += s)
        axis->append(yenText(v), double(v));
    axis->setRange(double(first), double(last));
}

QString monthText(int month) { return QCoreApplication::translate("ChartStyle", "%1月").arg(month); }

int monthAtPoint(const GameRecord &r, const QPointF &point)
{
    // Rounds to the nearest month and keeps it within those recorded: with five recorded, x = 2.6
    // gives 3 and x = 7.2 gives 4. With none recorded the result is 0.
    return qBound(0, int(std::lround(point.x())), qBound(0, r.monthsRecorded - 1, kMonths - 1));
}

QString monthHeading(const GameRecord &r, int month)
{
    if (month == 0)
        return QCoreApplication::translate("ChartStyle", "0月（はじめの値段）");
    const MonthRecord &mr = r.month[month];
    return QCoreApplication::translate("ChartStyle", "%1（サイコロ %2、%3マス目）")
        .arg(monthText(month), QString::number(mr.die), QString::number(mr.square));
}

// Works on a copy, because replace edits the string in place and the record is const.
QString descriptionText(const MonthRecord &mr) { return QString(mr.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QString worthTipText(const GameRecord &r, int player, int month)
{
    const MonthRecord &mr = r.month[month];
    QString text = monthHeading(r, month) + u'\n'
        + QCoreApplication::translate("ChartStyle", "%1の資産　%2（現金 %3）")
              .arg(r.playerName[player], yenText(mr.atPrices.worth[player]), yenText(mr.atPrices.cash[player]));
    // Month 0 has no month before it to compare with.
    if (month > 0)
        text += QCoreApplication::translate("ChartStyle", "\n前の月から %1")
                    .arg(signedYenText(mr.atPrices.worth[player] - r.month[month - 1].atPrices.worth[player]));
    if (!mr.description.isEmpty())
        text += u'\n' + descriptionText(mr);
    return text;
}

void setUpSideWindow(QWidget *w, const QString &objectName, const QString &title, int width, int height)
{
    w->setObjectName(objectName);
    w->setWindowTitle(title);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->resize(width, height);
}
