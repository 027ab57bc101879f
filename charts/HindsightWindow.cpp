#include "HindsightWindow.h"
#include <QCoreApplication>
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

QString summaryHtml(const GameRecord &r)
{
    const int last = qBound(0, r.monthsRecorded - 1, kMonths - 1);
    const auto &worth = r.month[last].atPrices.worth;
    const Margin margin = winningMargin(r);
    const qint64 human = worth[0];
    QString html = QStringLiteral("<table cellspacing='2'>");

    html += row(QCoreApplication::translate("HindsightWindow", "優勝"),
        QCoreApplication::translate("HindsightWindow", "%1　%2（2位の%3に %4 の差）")
            .arg(r.playerName[margin.winner].toHtmlEscaped(), yenText(worth[margin.winner]),
                r.playerName[margin.runnerUp].toHtmlEscaped(), yenText(margin.margin)));
    html += row(QCoreApplication::translate("HindsightWindow", "あなたの決算"), yenText(human));
    html += row(QCoreApplication::translate("HindsightWindow", "円のままなら"),
        QCoreApplication::translate("HindsightWindow", "%1（あなたの決算はこれより %2）")
            .arg(yenText(r.startCash), coloured(human - r.startCash, signedYenText(human - r.startCash))));

    const HeldAsset best = bestHeldFromOpening(r);
    if (best.asset >= 0) {
        // The dollar is bought by the dollar, a stock by the share.
        QString held = (best.asset == 0 ? QCoreApplication::translate("HindsightWindow", "%1 を %2ドル")
                                        : QCoreApplication::translate("HindsightWindow", "%1 を %2株"))
                           .arg(r.assetName[best.asset].toHtmlEscaped(), groupedDecimal(best.units));
        if (best.rest > 0)
            held += QCoreApplication::translate("HindsightWindow", "（残り %1 は円のまま）").arg(yenText(best.rest));
        held += QCoreApplication::translate("HindsightWindow", " → %1（あなたの決算はこれより %2）")
                    .arg(yenText(best.worth), coloured(human - best.worth, signedYenText(human - best.worth)));
        html += row(QCoreApplication::translate("HindsightWindow", "0月に買って持ち続けたら"), held);
    } else {
        html += row(QCoreApplication::translate("HindsightWindow", "0月に買って持ち続けたら"),
            QCoreApplication::translate("HindsightWindow", "0月に買えるものはありませんでした"));
    }

    const BestAndWorst bw = bestAndWorstMonth(r, 0);
    if (bw.best.month > 0) {
        html += row(QCoreApplication::translate("HindsightWindow", "いちばん良かった月"),
            QCoreApplication::translate("HindsightWindow", "%1　%2")
                .arg(monthText(bw.best.month), coloured(bw.best.change, signedYenText(bw.best.change))));
        html += row(QCoreApplication::translate("HindsightWindow", "いちばん悪かった月"),
            QCoreApplication::translate("HindsightWindow", "%1　%2")
                .arg(monthText(bw.worst.month), coloured(bw.worst.change, signedYenText(bw.worst.change))));
    }
    html += QStringLiteral("</table>");
    return html;
}

QString tradeCell(qint64 bought, qint64 sold)
{
    if (bought == 0 && sold == 0)
        return QCoreApplication::translate("HindsightWindow", "－");
    return QCoreApplication::translate("HindsightWindow", "買 %1 ／ 売 %2").arg(groupedDecimal(bought), groupedDecimal(sold));
}

// Month by month, only the months that traded.
QString tradeMonths(const GameRecord &r, int player, int asset)
{
    QStringList lines;
    for (int k = 0; k < qMin(r.monthsRecorded, kMonths); ++k) {
        const qint64 b = r.month[k].bought[player][asset];
        const qint64 s = r.month[k].sold[player][asset];
        if (b != 0 || s != 0)
            lines << QCoreApplication::translate("HindsightWindow", "%1　%2（%3）")
                         .arg(monthText(k), tradeCell(b, s), priceText(r.month[k].price[asset]));
    }
    return lines.isEmpty() ? QCoreApplication::translate("HindsightWindow", "売り買いなし") : lines.join(u'\n');
}
} // namespace

HindsightWindow::HindsightWindow(const GameState &state, QWidget *parent)
    : QWidget(parent, Qt::Window), record_(state.record)
{
    setUpSideWindow(
        this, QStringLiteral("Hindsight"), QCoreApplication::translate("HindsightWindow", "振り返り"), kLeft, kTop, 620, 720);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    const GameRecord &r = record_;
    const int months = qBound(0, r.monthsRecorded, kMonths);

    worthView_ = makeChartView(
        this, QStringLiteral("worth"), QCoreApplication::translate("HindsightWindow", "みんなの資産の移り変わり"));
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

    auto *tradesTitle = new QLabel(
        QCoreApplication::translate("HindsightWindow", "コンピュータの性格と売り買い（1年の合計。くわしくはマウスを重ねて）"),
        this);
    tradesTitle->setFont(chartFont(10, true));
    layout->addWidget(tradesTitle);

    trades_ = new QTableWidget(kPlayers - 1, 1 + kAssets, this);
    trades_->setObjectName(QStringLiteral("trades"));
    trades_->setFont(chartFont(9));
    trades_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trades_->setSelectionMode(QAbstractItemView::NoSelection);
    trades_->setFocusPolicy(Qt::NoFocus);
    QStringList columns{QCoreApplication::translate("HindsightWindow", "性格")};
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
            cell->setToolTip(QCoreApplication::translate("HindsightWindow", "%1　%2").arg(r.playerName[i], r.assetName[j]) + u'\n'
                + tradeMonths(r, i, j));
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
