#include "HindsightWindow.h"
#include "ChartStyle.h"
#include "Hindsight.h"
#include "Trading.h"
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {
QString row(const QString &head, const QString &text)
{
    return QStringLiteral("<tr><td style='padding-right:10px'><b>%1</b></td><td>%2</td></tr>").arg(head, text);
}

QString coloured(qint64 change, const QString &text)
{
    // Dark enough to read on white; the sign says it too.
    const char *colour = change > 0 ? "#006040" : change < 0 ? "#B03000" : "#000000";
    return QStringLiteral("<span style='color:%1'>%2</span>").arg(QLatin1String(colour), text.toHtmlEscaped());
}

// The dollar is bought by the dollar, a stock by the share.
QString unitWord(int asset) { return asset == 0 ? QStringLiteral("ドル") : QStringLiteral("株"); }

QString summaryHtml(const GameRecord &r)
{
    const int last = qBound(0, r.monthsRecorded - 1, kMonths - 1);
    const auto &worth = r.month[last].atPrices.worth;
    const Margin margin = winningMargin(r);
    const qint64 human = worth[0];
    QString html = QStringLiteral("<table cellspacing='2'>");

    html += row(QStringLiteral("優勝"), r.playerName[margin.winner].toHtmlEscaped() + QStringLiteral("　") + yenText(worth[margin.winner]) +
                                             QStringLiteral("（2位の") + r.playerName[margin.runnerUp].toHtmlEscaped() +
                                             QStringLiteral("に ") + yenText(margin.margin) + QStringLiteral(" の差）"));
    html += row(QStringLiteral("あなたの決算"), yenText(human));
    html += row(QStringLiteral("円のままなら"), yenText(r.startCash) + QStringLiteral("（あなたの決算はこれより ") +
                                                 coloured(human - r.startCash, signedYenText(human - r.startCash)) + QStringLiteral("）"));

    const HeldAsset best = bestHeldFromOpening(r);
    if (best.asset >= 0) {
        QString held = r.assetName[best.asset].toHtmlEscaped() + QStringLiteral(" を ") + groupedDecimal(best.units) + unitWord(best.asset);
        if (best.rest > 0)
            held += QStringLiteral("（残り ") + yenText(best.rest) + QStringLiteral(" は円のまま）");
        held += QStringLiteral(" → ") + yenText(best.worth) + QStringLiteral("（あなたの決算はこれより ") +
                coloured(human - best.worth, signedYenText(human - best.worth)) + QStringLiteral("）");
        html += row(QStringLiteral("0月に買って持ち続けたら"), held);
    } else {
        html += row(QStringLiteral("0月に買って持ち続けたら"), QStringLiteral("0月に買えるものはありませんでした"));
    }

    const BestAndWorst bw = bestAndWorstMonth(r, 0);
    if (bw.best.month > 0) {
        html += row(QStringLiteral("いちばん良かった月"), monthText(bw.best.month) + QStringLiteral("　") + coloured(bw.best.change, signedYenText(bw.best.change)));
        html += row(QStringLiteral("いちばん悪かった月"), monthText(bw.worst.month) + QStringLiteral("　") + coloured(bw.worst.change, signedYenText(bw.worst.change)));
    }
    html += QStringLiteral("</table>");
    return html;
}

QString tradeCell(qint64 bought, qint64 sold)
{
    if (bought == 0 && sold == 0)
        return QStringLiteral("－");
    return QStringLiteral("買 %1 ／ 売 %2").arg(groupedDecimal(bought), groupedDecimal(sold));
}

// Month by month, only the months that traded.
QString tradeMonths(const GameRecord &r, int player, int asset)
{
    QStringList lines;
    for (int k = 0; k < qMin(r.monthsRecorded, kMonths); ++k) {
        const qint64 b = r.month[k].bought[player][asset];
        const qint64 s = r.month[k].sold[player][asset];
        if (b != 0 || s != 0)
            lines << monthText(k) + QStringLiteral("　") + tradeCell(b, s) + QStringLiteral("（") + groupedDecimal(r.month[k].price[asset]) + QStringLiteral("円）");
    }
    return lines.isEmpty() ? QStringLiteral("売り買いなし") : lines.join(u'\n');
}
} // namespace

HindsightWindow::HindsightWindow(const GameState &state, QWidget *parent)
    : QWidget(parent, Qt::Window), record_(state.record)
{
    setUpSideWindow(this, QStringLiteral("Hindsight"), QStringLiteral("振り返り"), kLeft, kTop, 620, 720);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    const GameRecord &r = record_;
    const int months = qBound(0, r.monthsRecorded, kMonths);

    worthView_ = makeChartView(this, QStringLiteral("worth"), QStringLiteral("みんなの資産の移り変わり"));
    QChart *chart = worthView_->chart();
    auto *monthsAxis = makeMonthAxis();
    auto *yenAxis = new QCategoryAxis;
    yenAxis->setLabelsFont(chartFont(9));
    yenAxis->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
    chart->addAxis(monthsAxis, Qt::AlignBottom);
    chart->addAxis(yenAxis, Qt::AlignLeft);
    qint64 lo = r.startCash, hi = r.startCash;
    for (int i = 0; i < kPlayers; ++i) {
        auto *s = new QLineSeries;
        s->setObjectName(QStringLiteral("worth(%1)").arg(i));
        s->setName(r.playerName[i]);
        s->setPointsVisible(true);
        stylePlayerSeries(s, i);
        QList<QPointF> points;
        for (int k = 0; k < months; ++k) {
            const qint64 w = r.month[k].atPrices.worth[i];
            points.append(QPointF(k, double(w)));
            lo = qMin(lo, w);
            hi = qMax(hi, w);
        }
        s->replace(points);
        chart->addSeries(s);
        s->attachAxis(monthsAxis);
        s->attachAxis(yenAxis);
        connect(s, &QLineSeries::hovered, this, [this, i](const QPointF &p, bool on) { showWorthTip(i, p, on); });
    }
    setYenRange(yenAxis, lo, hi);
    matchLegendMarkers(chart);
    layout->addWidget(worthView_, 3);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setFont(chartFont(10));
    summary_->setTextFormat(Qt::RichText);
    summary_->setWordWrap(true);
    summary_->setText(summaryHtml(r));
    layout->addWidget(summary_);

    auto *tradesTitle = new QLabel(QStringLiteral("コンピュータの性格と売り買い（1年の合計。くわしくはマウスを重ねて）"), this);
    tradesTitle->setFont(chartFont(10, true));
    layout->addWidget(tradesTitle);

    trades_ = new QTableWidget(kPlayers - 1, 1 + kAssets, this);
    trades_->setObjectName(QStringLiteral("trades"));
    trades_->setFont(chartFont(9));
    trades_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trades_->setSelectionMode(QAbstractItemView::NoSelection);
    trades_->setFocusPolicy(Qt::NoFocus);
    QStringList columns{QStringLiteral("性格")};
    for (int j = 0; j < kAssets; ++j)
        columns << r.assetName[j];
    trades_->setHorizontalHeaderLabels(columns);
    for (int i = 1; i < kPlayers; ++i) {
        trades_->setVerticalHeaderItem(i - 1, new QTableWidgetItem(playerIcon(i), r.playerName[i]));
        const TradeTotals t = tradeTotals(r, i);
        trades_->setItem(i - 1, 0, new QTableWidgetItem(temperamentLabel(r.temperament[i])));
        for (int j = 0; j < kAssets; ++j) {
            auto *cell = new QTableWidgetItem(tradeCell(t.bought[j], t.sold[j]));
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setToolTip(r.playerName[i] + QStringLiteral("　") + r.assetName[j] + u'\n' + tradeMonths(r, i, j));
            trades_->setItem(i - 1, 1 + j, cell);
        }
    }
    trades_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    trades_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    trades_->verticalHeader()->setDefaultSectionSize(24);
    trades_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    trades_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    trades_->setFixedHeight(trades_->horizontalHeader()->sizeHint().height() + 24 * trades_->rowCount() + 2 * trades_->frameWidth());
    layout->addWidget(trades_);
}

void HindsightWindow::showWorthTip(int player, const QPointF &point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), worthTipText(record_, player, monthAtPoint(record_, point)), worthView_);
}
