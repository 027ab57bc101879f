#include "HindsightWindow.h"
#include <QCoreApplication>
#include "ChartStyle.h"
#include "Hindsight.h"
#include "Trading.h"
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

namespace {
// A table as tall as its rows of rowHeight, its columns across its width: no scrolling.
void showEveryRow(QTableWidget *table, int rowHeight)
{
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + rowHeight * table->rowCount() + 2 * table->frameWidth());
}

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

// How far from the best a month's choice fell, at least this, to be told:
// a month the player held the best asset (or the yen when nothing rose) costs nothing.
constexpr double kNoCost = 1.0 + 1e-9;

// The months where the player's choice cost most, the dearest first, at most three.
QList<int> dearestMonths(const Foresight &f, const ChoiceCost &c)
{
    QList<int> months;
    for (int m : c.dearestFirst)
        if (months.size() < 3 && c.ratio[m] * kNoCost < f.ratio[m])
            months << m;
    return months;
}

QString ratioText(double ratio) { return QObject::tr("×%1").arg(QString::number(ratio, 'f', 2)); }

// The share of the best play the player's total is, "12.3%".
QString shareText(qint64 total, qint64 best)
{
    return best > 0 ? QString::number(100.0 * double(total) / double(best), 'f', 1) + u'%' : QObject::tr("－");
}

// What to hold, -1 the yen; in a table cell, the shorter.
QString heldText(const GameRecord &r, int asset) { return asset < 0 ? QObject::tr("円のまま") : r.assetName[asset]; }
QString heldCell(const GameRecord &r, int asset) { return asset < 0 ? QObject::tr("円") : r.assetName[asset]; }

QString monthsText(int m) { return QObject::tr("%1→%2月").arg(m).arg(m + 1); }

QString summaryHtml(const GameRecord &r, const Foresight &f, const ChoiceCost &cost)
{
    const int last = qBound(0, r.monthsRecorded - 1, kMonths - 1);
    const auto &worth = r.month[last].atPrices.worth;
    const Margin margin = winningMargin(r);
    const qint64 human = worth[0];
    QString html = QStringLiteral("<table cellspacing='2'>");

    html += row(QCoreApplication::translate("HindsightWindow", "優勝"),
        QCoreApplication::translate("HindsightWindow", "%1　%2（2位の%3に%4の差）")
            .arg(r.playerName[margin.winner].toHtmlEscaped(), yenText(worth[margin.winner]),
                r.playerName[margin.runnerUp].toHtmlEscaped(), yenText(margin.margin)));
    html += row(QCoreApplication::translate("HindsightWindow", "あなたの決算"), yenText(human));
    html += row(QCoreApplication::translate("HindsightWindow", "円のままなら"),
        QCoreApplication::translate("HindsightWindow", "%1（あなたの決算はこれより %2）")
            .arg(yenText(r.startCash), coloured(human - r.startCash, signedYenText(human - r.startCash))));

    const HeldAsset best = bestHeldFromOpening(r);
    if (best.asset >= 0) {
        // The dollar is bought by the dollar, a stock by the share.
        QString held = (best.asset == 0 ? QCoreApplication::translate("HindsightWindow", "%1を%2ドル")
                                        : QCoreApplication::translate("HindsightWindow", "%1を%2株"))
                           .arg(r.assetName[best.asset].toHtmlEscaped(), groupedDecimal(best.units));
        if (best.rest > 0)
            held += QCoreApplication::translate("HindsightWindow", "（残り%1は円のまま）").arg(yenText(best.rest));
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

    if (r.monthsRecorded >= kMonths) {
        html += row(QObject::tr("先読みの上限"), yenText(f.total) + QObject::tr("（毎月、次の月にいちばん上がるものに全部を移せたら。あなたの決算はその%1）")
                                                      .arg(shareText(human, f.total)));
        QStringList dear;
        for (int m : dearestMonths(f, cost))
            dear << monthsText(m) + QObject::tr("（%1なら%2、あなたは%3）").arg(heldText(r, f.bestAsset[m]).toHtmlEscaped(), ratioText(f.ratio[m]), ratioText(cost.ratio[m]));
        html += row(QObject::tr("選び方で損をした月"), dear.isEmpty() ? QObject::tr("ありません（毎月いちばんのものを持っていました）") : dear.join(QStringLiteral("<br>")));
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
                         .arg(monthText(k), tradeCell(b, s), yenText(r.month[k].price[asset]));
    }
    return lines.isEmpty() ? QCoreApplication::translate("HindsightWindow", "売り買いなし") : lines.join(u'\n');
}

// The best play grows by the month's ratio, so it is drawn on a scale of
// logarithms: a value is plotted at its log10, its label in yen. A worth of
// 0 or less stands at the bottom.
double logPoint(double yen, double bottom) { return yen > 0 ? std::max(std::log10(yen), bottom) : bottom; }

// Lines at powers of ten from below lo to above hi, and between them at 2
// and 5 times or at 3 times when the span is short, every second or third
// power when it is long: a label needs its own height and more.
double setLogYenRange(QCategoryAxis *axis, double lo, double hi)
{
    const int first = int(std::floor(std::log10(std::max(lo, 1.0))));
    const int last = std::max(first + 1, int(std::ceil(std::log10(std::max(hi, 1.0)))));
    const int decades = last - first;
    const QList<double> steps = decades <= 1 ? QList<double>{1, 2, 5} : decades <= 3 ? QList<double>{1, 3} : QList<double>{1};
    const int every = std::max(1, (decades + 7) / 8);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(first);
    for (int p = first; p <= last; p += every)
        for (double step : steps) {
            if (p == last && step > 1)
                break;
            const double yen = step * std::pow(10.0, p);
            // The largest total a 64-bit count holds is near 9.2e18.
            const qint64 whole = yen < 9.0e18 ? qint64(std::llround(yen)) : std::numeric_limits<qint64>::max();
            axis->append(yenText(whole), std::log10(yen));
        }
    axis->setRange(first, last);
    return first;
}
} // namespace

HindsightWindow::HindsightWindow(const GameState &state, const QString &code, QWidget *parent)
    : QWidget(parent, Qt::Window), record_(state.record), foresight_(foresightOf(record_)), cost_(choiceCost(record_, 0, foresight_))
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
    auto *yenAxis = makeYenAxis();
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

    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->setFont(chartFont(9));
    pages->addTab(worthView_, tr("みんなの資産"));
    pages->addTab(makeForesightPage(), tr("先読みとあなた"));
    // Named for a screen reader by the window's own title; the tabs say the pages.
    pages->setAccessibleName(QCoreApplication::translate("HindsightWindow", "振り返り"));
    layout->addWidget(pages, 3);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setFont(chartFont(10));
    summary_->setTextFormat(Qt::RichText);
    summary_->setWordWrap(true);
    summary_->setText(summaryHtml(r, foresight_, cost_));
    layout->addWidget(summary_);

    if (!code.isEmpty()) {
        auto *codeRow = new QHBoxLayout;
        auto *codeLabel = new QLabel(tr("この一年のコード"), this);
        codeLabel->setFont(chartFont(10, true));
        codeRow->addWidget(codeLabel);
        auto *codeText = new QLabel(code, this);
        codeText->setObjectName(QStringLiteral("code"));
        codeText->setFont(chartFont(12, true));
        codeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
        codeRow->addWidget(codeText);
        auto *copy = new QPushButton(tr("コピー"), this);
        copy->setObjectName(QStringLiteral("copyCode"));
        copy->setToolTip(tr("友だちに渡すと、タイトルの「一年を選ぶ」で同じ一年を遊べます。"));
        connect(copy, &QPushButton::clicked, this, [code] { QGuiApplication::clipboard()->setText(code); });
        codeRow->addWidget(copy);
        codeRow->addStretch(1);
        layout->addLayout(codeRow);
    }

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
    showEveryRow(trades_, 24);
    layout->addWidget(trades_);
}

QWidget *HindsightWindow::makeForesightPage()
{
    const GameRecord &r = record_;
    const Foresight &f = foresight_;
    const int months = qBound(0, r.monthsRecorded, kMonths);
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    foresightView_ = makeChartView(page, QStringLiteral("foresight"), tr("先読みの上限とあなたの資産（対数目盛り）"));
    QChart *chart = foresightView_->chart();
    auto *monthsAxis = makeMonthAxis();
    auto *yenAxis = makeYenAxis();
    chart->addAxis(monthsAxis, Qt::AlignBottom);
    chart->addAxis(yenAxis, Qt::AlignLeft);
    double lo = double(r.startCash), hi = double(r.startCash);
    for (int k = 0; k < months; ++k) {
        lo = std::min({lo, f.line[k], double(r.month[k].atPrices.worth[0])});
        hi = std::max({hi, f.line[k], double(r.month[k].atPrices.worth[0])});
    }
    const double bottom = setLogYenRange(yenAxis, lo, hi);

    auto *best = new QLineSeries;
    best->setObjectName(QStringLiteral("foresight"));
    best->setName(tr("先読みの上限"));
    best->setPointsVisible(true);
    best->setPen(QPen(QColor(0x00, 0x72, 0xB2), 2.5, Qt::DashLine));
    auto *human = new QLineSeries;
    human->setObjectName(QStringLiteral("human"));
    human->setName(r.playerName[0]);
    human->setPointsVisible(true);
    stylePlayerSeries(human, 0);
    QList<QPointF> bestPoints, humanPoints;
    for (int k = 0; k < months; ++k) {
        bestPoints.append(QPointF(k, logPoint(f.line[k], bottom)));
        humanPoints.append(QPointF(k, logPoint(double(r.month[k].atPrices.worth[0]), bottom)));
    }
    best->replace(bestPoints);
    human->replace(humanPoints);
    for (QLineSeries *s : {best, human}) {
        chart->addSeries(s);
        s->attachAxis(monthsAxis);
        s->attachAxis(yenAxis);
        connect(s, &QLineSeries::hovered, this, &HindsightWindow::showForesightTip);
    }
    matchLegendMarkers(chart);
    layout->addWidget(foresightView_, 1);

    // Month m's column: what to hold from m to m + 1, what it did, what the player's holdings did.
    months_ = new QTableWidget(3, kMonths - 1, page);
    months_->setObjectName(QStringLiteral("foresightMonths"));
    months_->setFont(chartFont(8));
    months_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    months_->setSelectionMode(QAbstractItemView::NoSelection);
    months_->setFocusPolicy(Qt::NoFocus);
    months_->setVerticalHeaderLabels({tr("持つなら"), tr("その倍率"), tr("あなた")});
    const QList<int> dear = dearestMonths(f, cost_);
    for (int m = 0; m + 1 < kMonths; ++m) {
        auto *head = new QTableWidgetItem(tr("%1→%2").arg(m).arg(m + 1));
        head->setToolTip(monthsText(m));
        months_->setHorizontalHeaderItem(m, head);
        if (m + 1 >= months)
            continue;
        const QString cells[] = {heldCell(r, f.bestAsset[m]), ratioText(f.ratio[m]), ratioText(cost_.ratio[m])};
        for (int row = 0; row < 3; ++row) {
            auto *cell = new QTableWidgetItem(cells[row]);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setToolTip(monthsText(m) + u'\n' + tr("持つなら：%1 %2\nあなた：%3").arg(heldText(r, f.bestAsset[m]), cells[1], cells[2]));
            // The months the choice cost most stand out.
            if (dear.contains(m))
                cell->setBackground(QColor(0xFF, 0xE0, 0xC0));
            months_->setItem(row, m, cell);
        }
    }
    months_->horizontalHeader()->setFont(chartFont(8));
    showEveryRow(months_, 20);
    layout->addWidget(months_);
    return page;
}

void HindsightWindow::showForesightTip(const QPointF &point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    const int month = monthAtPoint(record_, point);
    const qint64 best = qint64(std::floor(std::min(foresight_.line[month], 9.0e18)));
    const qint64 worth = record_.month[month].atPrices.worth[0];
    QToolTip::showText(QCursor::pos(),
                       monthHeading(record_, month) + u'\n' + tr("先読みの上限　%1\n%2の資産　%3（上限の%4）")
                           .arg(yenText(best), record_.playerName[0], yenText(worth), shareText(worth, best)),
                       foresightView_);
}

void HindsightWindow::showWorthTip(int player, const QPointF &point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), worthTipText(record_, player, monthAtPoint(record_, point)), worthView_);
}
