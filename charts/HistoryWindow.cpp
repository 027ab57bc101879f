/*
 * Draws two line charts, one of prices as an index and one of each player's worth, from the record
 * inside a GameState held by reference. The constructor builds the axes and series once, then ends
 * with refresh(), which gives the existing series new names and points and sets the value axes to
 * fit. Hovering a line goes through a lambda to a tip method, which turns the point back into a
 * month and reads the record again, so the tips show recorded values and not the chart's
 * coordinates.
 */
#include "HistoryWindow.h"
#include <QCoreApplication>
#include "ChartStyle.h"
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLineSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

namespace {
// Each price against the opening, so that four assets of very different
// prices share one axis; against the first month above 0 when a table opens
// at 0 or -1.
double priceBase(const GameRecord &r, int asset)
{
    for (int k = 0; k < r.monthsRecorded; ++k)
        if (r.month[k].price[asset] > 0)
            return r.month[k].price[asset];
    // No month has a price above 0. priceIndex() takes this 0 as "no base" and gives 0 instead of
    // dividing by it.
    return 0;
}

double priceIndex(const GameRecord &r, int asset, int month)
{
    const double base = priceBase(r, asset);
    // With a base of 200, a price of 250 gives 125 and a price of 150 gives 75.
    return base > 0 ? 100.0 * r.month[month].price[asset] / base : 0.0;
}
} // namespace

HistoryWindow::HistoryWindow(const GameState &state, QWidget *parent) : QWidget(parent, Qt::Window), state_(state)
{
    setUpSideWindow(
        this, QStringLiteral("History"), QCoreApplication::translate("HistoryWindow", "グラフ"), 620, 700);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    const GameRecord &r = state_.record;
    pricesView_ = makeChartView(
        this, QStringLiteral("prices"), QCoreApplication::translate("HistoryWindow", "為替と株価（0月を100として）"));
    QChart *prices = pricesView_->chart();
    auto *pricesMonths = makeMonthAxis();
    indexAxis_ = new QValueAxis;
    indexAxis_->setLabelFormat(QStringLiteral("%d"));
    indexAxis_->setLabelsFont(chartFont(9));
    indexAxis_->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
    prices->addAxis(pricesMonths, Qt::AlignBottom);
    prices->addAxis(indexAxis_, Qt::AlignLeft);
    for (int j = 0; j < kAssets; ++j) {
        auto *s = new QLineSeries;
        s->setObjectName(QStringLiteral("price(%1)").arg(j));
        s->setName(r.assetName[j]);
        s->setPointsVisible(true);
        styleAssetSeries(s, j);
        prices->addSeries(s);
        // Qt attaches a series to an axis only when the chart already holds both, so addAxis() and
        // addSeries() have to come before this.
        s->attachAxis(pricesMonths);
        s->attachAxis(indexAxis_);
        // The signal carries the point but not which series it is on, so the lambda keeps j by
        // value. With this as the context, the connection ends with the window.
        connect(s, &QLineSeries::hovered, this, [this, j](const QPointF &p, bool on) { showPriceTip(j, p, on); });
        priceSeries_[j] = s;
    }
    matchLegendMarkers(prices);

    worthView_ = makeChartView(this, QStringLiteral("worth"),
        QCoreApplication::translate("HistoryWindow", "みんなの資産（現金と持ち株、その月の値段で）"));
    QChart *worth = worthView_->chart();
    auto *worthMonths = makeMonthAxis();
    yenAxis_ = new QCategoryAxis;
    yenAxis_->setLabelsFont(chartFont(9));
    yenAxis_->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
    worth->addAxis(worthMonths, Qt::AlignBottom);
    worth->addAxis(yenAxis_, Qt::AlignLeft);
    for (int i = 0; i < kPlayers; ++i) {
        auto *s = new QLineSeries;
        s->setObjectName(QStringLiteral("worth(%1)").arg(i));
        s->setPointsVisible(true);
        stylePlayerSeries(s, i);
        worth->addSeries(s);
        s->attachAxis(worthMonths);
        s->attachAxis(yenAxis_);
        connect(s, &QLineSeries::hovered, this, [this, i](const QPointF &p, bool on) { showWorthTip(i, p, on); });
        worthSeries_[i] = s;
    }
    matchLegendMarkers(worth);

    layout->addWidget(pricesView_, 1);
    layout->addWidget(worthView_, 1);
    // Comes last because refresh() uses both axes and each pointer in the two series arrays.
    refresh();
}

void HistoryWindow::refresh()
{
    const GameRecord &r = state_.record;
    // Keeps k inside the month array in both loops below; a count of 0 or less leaves the lines
    // empty.
    const int months = qBound(0, r.monthsRecorded, kMonths);

    // Starting both at 100 keeps the base level in view, and gives the axis a range of 90 to 110
    // when no month is recorded.
    double lo = 100, hi = 100;
    for (int j = 0; j < kAssets; ++j) {
        QList<QPointF> points;
        points.reserve(months);
        for (int k = 0; k < months; ++k) {
            const double index = priceIndex(r, j, k);
            points.append(QPointF(k, index));
            lo = qMin(lo, index);
            hi = qMax(hi, index);
        }
        priceSeries_[j]->setName(r.assetName[j]);
        priceSeries_[j]->replace(points);
    }
    // Indices from 80 to 130 give an axis from 70 to 140; a lowest index of 5 starts it at 0, not
    // -5.
    indexAxis_->setRange(qMax(0.0, lo - 10), hi + 10);
    // Rounds the range the axis has now, so it must follow setRange().
    indexAxis_->applyNiceNumbers();

    // The starting cash is in the range even before a month is recorded.
    qint64 worthLo = r.startCash, worthHi = r.startCash;
    for (int i = 0; i < kPlayers; ++i) {
        QList<QPointF> points;
        points.reserve(months);
        for (int k = 0; k < months; ++k) {
            const qint64 w = r.month[k].atPrices.worth[i];
            points.append(QPointF(k, double(w)));
            worthLo = qMin(worthLo, w);
            worthHi = qMax(worthHi, w);
        }
        worthSeries_[i]->setName(r.playerName[i]);
        worthSeries_[i]->replace(points);
    }
    setYenRange(yenAxis_, worthLo, worthHi);
    // The names may have changed with a new game.
    matchLegendMarkers(pricesView_->chart());
    matchLegendMarkers(worthView_->chart());
}

void HistoryWindow::showPriceTip(int asset, const QPointF &point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    const GameRecord &r = state_.record;
    // The point may lie between two months, so the tip is made for the one month that
    // monthAtPoint() picks.
    const int k = monthAtPoint(r, point);
    const MonthRecord &mr = r.month[k];
    QString text = monthHeading(r, k) + u'\n'
        + QCoreApplication::translate("HistoryWindow", "%1　%2（0月を100として%3）")
              .arg(r.assetName[asset], yenText(mr.price[asset]), QString::number(std::lround(priceIndex(r, asset, k))));
    // The first month has none before it to compare with. Later, a price of 210 after 200 is a
    // change of 10.
    if (k > 0) {
        const int change = mr.price[asset] - r.month[k - 1].price[asset];
        text += QCoreApplication::translate("HistoryWindow", "\n前の月から %1").arg(signedYenText(change));
    }
    if (!mr.description.isEmpty())
        text += u'\n' + descriptionText(mr);
    QToolTip::showText(QCursor::pos(), text, pricesView_);
}

void HistoryWindow::showWorthTip(int player, const QPointF &point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    const GameRecord &r = state_.record;
    QToolTip::showText(QCursor::pos(), worthTipText(r, player, monthAtPoint(r, point)), worthView_);
}
