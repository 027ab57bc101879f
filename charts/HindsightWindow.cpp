#include "HindsightWindow.h"
#include "AdviceWords.h"
#include <QCoreApplication>
#include "ChartStyle.h"
#include "Hindsight.h"
#include "Field.h"
#include "Ranking.h"
#include "SimulationStatistics.h"
#include "Text.h"
#include "Trading.h"
#include "YearFile.h"
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QLegendMarker>
#include <QValueAxis>
#include <cmath>

namespace {
// The pages' share of a window with room: the charts as tall as they read well.
constexpr int kPagesHeight = 400;

// A scroll area that asks for all of its content, where QScrollArea asks for
// a few dozen lines at most: with room, nothing of it scrolls.
class WholeScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
    }
};

// A table as tall as its rows of rowHeight, its columns across its width: no scrolling.
void showEveryRow(QTableWidget *table, int rowHeight)
{
    // Never narrower than its cells: a window narrowed to the screen keeps them whole.
    table->ensurePolished();
    table->horizontalHeader()->ensurePolished();
    table->resizeColumnsToContents();
    int width = 2 * table->frameWidth() + (table->verticalHeader()->isHidden() ? 0 : table->verticalHeader()->sizeHint().width());
    // A few pixels a column more: a section shown in its window is padded a little more than one measured before.
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c) + 4;
    table->setMinimumWidth(width);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + rowHeight * table->rowCount() + 2 * table->frameWidth());
}

QString row(const QString &head, const QString &text)
{
    // Both strings go in as markup, so a caller escapes the names it puts in them. The
    // two-argument arg fills both places in one pass, so a "%2" inside head is left as it is.
    return QStringLiteral("<tr><td style='padding-right:10px'><b>%1</b></td><td>%2</td></tr>").arg(head, text);
}

QString coloured(qint64 change, const QString &text)
{
    // Dark enough to read on white; the sign says it too.
    const char *colour = change > 0 ? "#006040" : change < 0 ? "#B03000" : "#000000";
    // A sum stays whole on its line in a narrow window.
    return QStringLiteral("<span style='color:%1; white-space:nowrap'>%2</span>").arg(QLatin1String(colour), text.toHtmlEscaped());
}

// How far from the best a month's choice fell, at least this, to be told:
// a month the player held the best asset (or the yen when nothing rose) costs nothing.
constexpr double kNoCost = 1.0 + 1e-9;

// The months where the player's choice cost most, the dearest first, at most three.
QList<int> dearestMonths(const Foresight &f, const ChoiceCost &c)
{
    QList<int> months;
    // Keeps the order of dearestFirst, so the first three months that pass are the ones returned.
    // A choice of ×1.05 against a best of ×1.20 passes; ×1.20 against ×1.20 does not, nor does a
    // gap that is only rounding in the last digits.
    for (int m : c.dearestFirst)
        if (months.size() < 3 && c.ratio[m] * kNoCost < f.ratio[m])
            months << m;
    return months;
}

// Two decimals: 1.0834 reads ×1.08, so two ratios that differ by less than a hundredth can look
// alike.
QString ratioText(double ratio) { return QObject::tr("×%1").arg(QString::number(ratio, 'f', 2)); }

// The share of the best play the player's total is, "12.3%".
QString shareText(qint64 total, ForesightYen best)
{
    return best > 0 ? QString::number(100.0 * shareOfForesight(total, best), 'f', 1) + u'%' : QObject::tr("－");
}

// What to hold, -1 the yen; in a table cell, the shorter.
QString heldText(const GameRecord &r, int asset) { return asset < 0 ? QObject::tr("円のまま") : r.assetName[asset]; }
// A month's cell is narrow: the asset's short name there, the whole in its tip.
QString heldCell(const GameRecord &r, int asset)
{
    if (asset < 0)
        return QObject::tr("円");
    const QString shortName[kAssets] = {QCoreApplication::translate("HindsightWindow", "\\$為替", "short, in a month's cell"),
        QCoreApplication::translate("HindsightWindow", "Ａ株", "short, in a month's cell"),
        QCoreApplication::translate("HindsightWindow", "Ｂ株", "short, in a month's cell"),
        QCoreApplication::translate("HindsightWindow", "Ｃ株", "short, in a month's cell")};
    // A game's own names have their short forms; any other stays whole.
    return r.assetName[asset] == assetNames()[size_t(asset)] ? shortName[asset] : r.assetName[asset];
}

// Entry m of the ratios and best assets covers the step from month m to the next, so m = 3 reads
// 3→4月.
QString monthsText(int m) { return QObject::tr("%1→%2月").arg(m).arg(m + 1); }

// Where the year ranked, and for a year chosen to beat a ranked entry, how far from it.
QString rankingRows(qint64 human, const RankingPlace &place)
{
    QString html = row(QCoreApplication::translate("HindsightWindow", "ランキング"),
        place.place > 0 ? QCoreApplication::translate("HindsightWindow", "%1位に入りました").arg(place.place)
                        : QCoreApplication::translate("HindsightWindow", "この一年はランキングに入りませんでした"));
    if (!place.challenged.isEmpty()) {
        // An entry is ranked by the number it starts with, as the ranking reads it.
        const qint64 beaten = qint64(std::llround(numericValue(place.challenged)));
        html += row(QCoreApplication::translate("HindsightWindow", "挑戦した記録"),
            QCoreApplication::translate("HindsightWindow", "%1（あなたの決算はこれより %2）")
                .arg(rankingEntryShown(place.challenged).trimmed().toHtmlEscaped(), coloured(human - beaten, signedYenText(human - beaten))));
    }
    return html;
}

// How the year did against its field: the lab's players on the same year.
QString fieldRow(const FieldScore &s)
{
    QString against = signedYenText(s.againstMedian);
    if (s.againstMedianShare)
        against += QCoreApplication::translate("HindsightWindow", "（%1）").arg((*s.againstMedianShare > 0 ? QStringLiteral("+") : QString()) + percentText(*s.againstMedianShare));
    return row(QCoreApplication::translate("HindsightWindow", "顔ぶれ"),
               QCoreApplication::translate("HindsightWindow", "同じ一年の検証の%1人のうち%2人に勝ち（引き分けは半分）、真ん中より %3")
                   .arg(s.field).arg(beatenText(s), coloured(s.againstMedian, against)));
}

QString summaryHtml(const GameRecord &r, const Foresight &f, const ChoiceCost &cost, const RankingPlace *place, const FieldScore *score)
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
    if (place)
        html += rankingRows(human, *place);
    if (score)
        html += fieldRow(*score);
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
        // With a price at 0 or below a holding can come back from nothing: no ceiling then, and no share of it.
        html += row(QObject::tr("先読みの上限"), foresightYenText(f.total)
                                                      + (f.ceiling ? QObject::tr("（毎月、次の月にいちばん上がるものに全部を移せたら。あなたの決算はその%1）").arg(shareText(human, f.total))
                                                                   : QObject::tr("（毎月、次の月にいちばん上がるものに全部を移せたら。値段が0以下になった月があるので、決算の上限とは限りません）")));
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
    // Only two zeros give the dash. 300 bought and none sold still shows both numbers, so a
    // one-sided month is plain to see.
    if (bought == 0 && sold == 0)
        return QCoreApplication::translate("HindsightWindow", "－");
    return QCoreApplication::translate("HindsightWindow", "買 %1 ／ 売 %2").arg(groupedDecimal(bought), groupedDecimal(sold));
}

// The same in a table's cell, on two lines.
QString tradeLines(qint64 bought, qint64 sold)
{
    if (bought == 0 && sold == 0)
        return QCoreApplication::translate("HindsightWindow", "－");
    return QCoreApplication::translate("HindsightWindow", "買 %1\n売 %2").arg(groupedDecimal(bought), groupedDecimal(sold));
}

// Month by month, only the months that traded.
QString tradeMonths(const GameRecord &r, int player, int asset)
{
    QStringList lines;
    // The smaller of the two bounds keeps a count above kMonths from running past the array.
    for (int k = 0; k < qMin(r.monthsRecorded, kMonths); ++k) {
        const qint64 b = r.month[k].bought[player][asset];
        const qint64 s = r.month[k].sold[player][asset];
        if (b != 0 || s != 0)
            lines << QCoreApplication::translate("HindsightWindow", "%1　%2（%3）")
                         .arg(monthText(k), tradeCell(b, s), yenText(r.month[k].price[asset]));
    }
    // Joined with plain line breaks, because the result goes into a tooltip without markup.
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
            // The foresight of a steep table goes far past 64 bits.
            axis->append(foresightYenText(foresightRounded(yen)), std::log10(yen));
        }
    axis->setRange(first, last);
    return first;
}
} // namespace

HindsightWindow::HindsightWindow(const GameState &state, const QString &code, const std::optional<ReviewRequest> &review, bool coached,
                                 const RankingPlace *place, QWidget *parent, std::function<void(const ReviewOfYear &)> reviewed)
    : QWidget(parent, Qt::Window), record_(state.record), foresight_(foresightOf(record_)), cost_(choiceCost(record_, 0, foresight_)),
      reviewed_(std::move(reviewed))
{
    setUpSideWindow(
        this, QStringLiteral("Hindsight"), QCoreApplication::translate("HindsightWindow", "振り返り"), 620, 720);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    // What is told below the pages scrolls where a small screen, or the
    // narrow room beside the settlement, leaves it short of its lines.
    auto *details = new WholeScrollArea(this);
    details->setObjectName(QStringLiteral("detailsScroll"));
    // Taken by Tab, so that its lines scroll by keys; named for a screen reader.
    details->setAccessibleName(tr("振り返りのまとめ"));
    details->setFrameShape(QFrame::NoFrame);
    details->setWidgetResizable(true);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("details"));
    const GameRecord &r = record_;
    const int months = qBound(0, r.monthsRecorded, kMonths);

    worthView_ = makeChartView(
        this, QStringLiteral("worth"), QCoreApplication::translate("HindsightWindow", "みんなの資産の移り変わり"));
    // Tall enough for its axis' labels, however short the screen makes the window.
    worthView_->setMinimumHeight(240);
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
    if (review) {
        // The field the settlement kept; played here (a tenth of a second) only without one.
        share_.emplace();
        share_->code = review->code;
        const bool kept = place && !place->field.empty();
        const std::vector<qint64> field = kept ? place->field : playField(review->table, review->code).totals();
        // For whoever checks that a settled year's field is played once.
        setProperty("fieldPlayedHere", !kept);
        share_->score = scoreOnField(r.month[qBound(0, r.monthsRecorded - 1, kMonths - 1)].atPrices.worth[0], field);
        share_->coached = coached;
        share_->resumed = place && place->resumed;
        // On a small screen the window is narrower than the page reads: it scrolls.
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("reviewScroll"));
        scroll->setAccessibleName(tr("あなたの一年"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(makeReviewPage());
        pages->addTab(scroll, tr("あなたの一年"));
        startReview(*review);
    }
    // Named for a screen reader by the window's own title; the tabs say the pages.
    pages->setAccessibleName(QCoreApplication::translate("HindsightWindow", "振り返り"));
    // The pages take what the lines below leave them, never below their least.
    pages->setSizePolicy(pages->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    pages->setMinimumHeight(pages->minimumSizeHint().height());
    layout->addWidget(pages, 1);
    layout->addWidget(details);
    layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    summary_ = new QLabel(content);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setFont(chartFont(10));
    summary_->setTextFormat(Qt::RichText);
    summary_->setWordWrap(true);
    summary_->setText(summaryHtml(r, foresight_, cost_, place, share_ ? &share_->score : nullptr));
    layout->addWidget(summary_);

    // The code on a line, what to do with it on the next: narrow enough for a small screen.
    auto *codeRow = new QHBoxLayout;
    auto *buttonRow = new QHBoxLayout;
    if (!code.isEmpty()) {
        auto *codeLabel = new QLabel(tr("この一年のコード"), content);
        codeLabel->setFont(chartFont(10, true));
        codeRow->addWidget(codeLabel);
        auto *codeText = new QLabel(code, content);
        codeText->setObjectName(QStringLiteral("code"));
        codeText->setFont(chartFont(12, true));
        codeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
        codeRow->addWidget(codeText);
        auto *copy = new QPushButton(tr("コピー"), content);
        copy->setObjectName(QStringLiteral("copyCode"));
        copy->setToolTip(tr("友だちに渡すと、タイトルの「一年を選ぶ」で同じ一年を遊べます。"));
        buttonRow->addWidget(copy);
        // Says that it copied: the clipboard shows nothing of itself.
        auto *copied = new QLabel(content);
        copied->setObjectName(QStringLiteral("copied"));
        copied->setFont(chartFont(10));
        // Its words wrap in a narrow window rather than widen it.
        copied->setWordWrap(true);
        buttonRow->addWidget(copied, 1);
        connect(copy, &QPushButton::clicked, this, [code, copied] {
            QGuiApplication::clipboard()->setText(code);
            copied->setText(QCoreApplication::translate("HindsightWindow", "コピーしました。"));
        });
        if (review) {
            auto *save = new QPushButton(tr("ファイルに保存…"), content);
            save->setObjectName(QStringLiteral("saveYear"));
            save->setToolTip(tr("この一年のコードとあなたの取引を小さなファイルに残します。\n"
                                "zelmora --simulate イベントファイル --review 保存したファイル で、この振り返りをもう一度読めます。"));
            buttonRow->insertWidget(buttonRow->indexOf(copied), save);
            YearFile year{review->code, review->name, review->trades};
            connect(save, &QPushButton::clicked, this, [this, year, copied] { saveYear(year, copied); });
        }
        if (share_) {
            // The months' marks come with the review.
            shareButton_ = new QPushButton(tr("共有"), content);
            shareButton_->setObjectName(QStringLiteral("share"));
            shareButton_->setEnabled(false);
            shareButton_->setToolTip(tr("コード、顔ぶれへの成績、毎月の印をコピーします。値段やマスや取引は入らないので、まだ遊んでいない人にも渡せます。"));
            buttonRow->insertWidget(buttonRow->indexOf(copied), shareButton_);
            shared_ = copied;
            connect(shareButton_, &QPushButton::clicked, this, [this] {
                QGuiApplication::clipboard()->setText(shareText(*share_));
                shared_->setText(QCoreApplication::translate("HindsightWindow", "共有の文をコピーしました。"));
            });
        }
    }
    if (coached) {
        auto *coachedLabel = new QLabel(tr("助言あり"), content);
        coachedLabel->setObjectName(QStringLiteral("coached"));
        coachedLabel->setFont(chartFont(10, true));
        coachedLabel->setToolTip(tr("この一年は「助言」を見ながら遊びました。"));
        codeRow->addWidget(coachedLabel);
    }
    codeRow->addStretch(1);
    layout->addLayout(codeRow);
    layout->addLayout(buttonRow);

    auto *tradesTitle = new QLabel(
        QCoreApplication::translate("HindsightWindow", "コンピュータの性格と売り買い（1年の合計。くわしくはマウスを重ねて）"),
        content);
    tradesTitle->setFont(chartFont(10, true));
    tradesTitle->setWordWrap(true);
    layout->addWidget(tradesTitle);

    // A computer player a column, its purchases and sales on two lines: the
    // table fits the room beside the settlement on a small screen.
    trades_ = new QTableWidget(1 + kAssets, kPlayers - 1, content);
    trades_->setObjectName(QStringLiteral("trades"));
    trades_->setFont(chartFont(9));
    trades_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trades_->setSelectionMode(QAbstractItemView::NoSelection);
    trades_->setFocusPolicy(Qt::NoFocus);
    QStringList rows{QCoreApplication::translate("HindsightWindow", "性格")};
    for (int j = 0; j < kAssets; ++j)
        rows << r.assetName[j];
    trades_->setVerticalHeaderLabels(rows);
    for (int i = 1; i < kPlayers; ++i) {
        trades_->setHorizontalHeaderItem(i - 1, new QTableWidgetItem(playerIcon(i), r.playerName[i]));
        const TradeTotals t = tradeTotals(r, i);
        auto *temperament = new QTableWidgetItem(temperamentLabel(r.temperament[i]));
        temperament->setTextAlignment(Qt::AlignCenter);
        trades_->setItem(0, i - 1, temperament);
        for (int j = 0; j < kAssets; ++j) {
            auto *cell = new QTableWidgetItem(tradeLines(t.bought[j], t.sold[j]));
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setToolTip(QCoreApplication::translate("HindsightWindow", "%1　%2").arg(r.playerName[i], r.assetName[j]) + u'\n'
                + tradeMonths(r, i, j));
            trades_->setItem(1 + j, i - 1, cell);
        }
    }
    showEveryRow(trades_, 2 * QFontMetrics(trades_->font()).lineSpacing() + 6);
    layout->addWidget(trades_);
    // Height to spare goes below the table, not between the lines.
    layout->addStretch(1);
    details->setWidget(content);
    // Room for all of it where the screen has room, so that only a small screen scrolls it.
    resize(width(), std::max(height(), kPagesHeight + content->sizeHint().height()));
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
    foresightView_->setMinimumHeight(240);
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
    // The months are wider than the room beside the settlement on a small
    // screen: they scroll sideways there, under a chart that fits.
    auto *monthsScroll = new QScrollArea(page);
    monthsScroll->setObjectName(QStringLiteral("foresightMonthsScroll"));
    monthsScroll->setAccessibleName(tr("月ごとの持つなら"));
    monthsScroll->setFrameShape(QFrame::NoFrame);
    monthsScroll->setWidgetResizable(true);
    monthsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    monthsScroll->setWidget(months_);
    monthsScroll->setFixedHeight(months_->height() + monthsScroll->horizontalScrollBar()->sizeHint().height());
    layout->addWidget(monthsScroll);
    return page;
}

HindsightWindow::~HindsightWindow()
{
    // The reviewer posts to this window: it stops within a chunk of futures.
    reviewCancel_ = true;
    if (reviewer_.joinable())
        reviewer_.join();
}

namespace {

// The x of a month's moments on the line: its start, after the decision; the next start.
constexpr double kAfterDecision = 0.35;

QString chanceText(qint64 wins, qint64 futures) { return percentText(double(wins) / double(std::max<qint64>(1, futures))); }

QColor markColour(ReviewMark m)
{
    switch (m) {
    case ReviewMark::Dubious: return QColor(0xFF, 0xF0, 0xB0);
    case ReviewMark::Mistake: return QColor(0xFF, 0xD0, 0x90);
    case ReviewMark::Blunder: return QColor(0xFF, 0xA8, 0x98);
    case ReviewMark::None: break;
    }
    return QColor();
}

// The turning points' numbers on the line and in the words.
QString turnNumber(int k) { return QString(QChar(0x2460 + k)); }

} // namespace

QWidget *HindsightWindow::makeReviewPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("reviewPage"));
    // Narrow enough for the room beside the settlement on a small screen.
    page->setMinimumSize(360, 340);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    reviewStatus_ = new QLabel(tr("あなたの一年を調べています…"), page);
    reviewStatus_->setObjectName(QStringLiteral("reviewStatus"));
    reviewStatus_->setFont(chartFont(9));
    layout->addWidget(reviewStatus_);
    reviewProgress_ = new QProgressBar(page);
    reviewProgress_->setObjectName(QStringLiteral("reviewProgress"));
    reviewProgress_->setRange(0, 1000);
    reviewProgress_->setTextVisible(false);
    reviewProgress_->setFixedHeight(12);
    layout->addWidget(reviewProgress_);

    chanceView_ = makeChartView(page, QStringLiteral("chance"), tr("あなたが勝つ見込みの移り変わり"));
    chanceView_->setMinimumHeight(240);
    QChart *chart = chanceView_->chart();
    auto *monthsAxis = makeMonthAxis();
    auto *chanceAxis = new QCategoryAxis;
    chanceAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chanceAxis->setStartValue(0);
    for (int p = 0; p <= 100; p += 50)
        chanceAxis->append(QStringLiteral("%1%").arg(p), p);
    // Room above 100 %: a turning point's number stands above its mark, clear of the title.
    chanceAxis->setRange(0, 115);
    chanceAxis->setLabelsFont(chartFont(9));
    chanceAxis->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
    chart->addAxis(monthsAxis, Qt::AlignBottom);
    chart->addAxis(chanceAxis, Qt::AlignLeft);
    layout->addWidget(chanceView_, 1);

    // A month a column: the cost and its mark, the luck of what followed.
    reviewMonths_ = new QTableWidget(3, kWalks, page);
    reviewMonths_->setObjectName(QStringLiteral("reviewMonths"));
    reviewMonths_->setFont(chartFont(8));
    reviewMonths_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reviewMonths_->setSelectionMode(QAbstractItemView::NoSelection);
    reviewMonths_->setFocusPolicy(Qt::NoFocus);
    reviewMonths_->setVerticalHeaderLabels({tr("損（点）"), tr("損（千円）"), tr("運（点）")});
    for (int m = 0; m < kWalks; ++m)
        reviewMonths_->setHorizontalHeaderItem(m, new QTableWidgetItem(QString::number(m)));
    reviewMonths_->horizontalHeader()->setFont(chartFont(8));
    showEveryRow(reviewMonths_, 18);
    // Twelve months are wider than the room beside the settlement on a small
    // screen: they scroll sideways there, under a chart that fits.
    auto *monthsScroll = new QScrollArea(page);
    monthsScroll->setObjectName(QStringLiteral("reviewMonthsScroll"));
    monthsScroll->setAccessibleName(tr("月ごとの損と運"));
    monthsScroll->setFrameShape(QFrame::NoFrame);
    monthsScroll->setWidgetResizable(true);
    monthsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    monthsScroll->setWidget(reviewMonths_);
    monthsScroll->setFixedHeight(reviewMonths_->height() + monthsScroll->horizontalScrollBar()->sizeHint().height());
    layout->addWidget(monthsScroll);

    reviewSummary_ = new QLabel(page);
    reviewSummary_->setObjectName(QStringLiteral("reviewSummary"));
    reviewSummary_->setFont(chartFont(9));
    reviewSummary_->setTextFormat(Qt::RichText);
    reviewSummary_->setWordWrap(true);
    layout->addWidget(reviewSummary_);
    return page;
}

void HindsightWindow::startReview(const ReviewRequest &request)
{
    ReviewRequest r = request;
    r.threads = threadsBesideTheWindows();
    reviewer_ = std::thread([this, r] {
        ReviewWatch watch;
        watch.cancel = &reviewCancel_;
        int shown = -1;
        watch.progress = [this, &shown](double share) {
            const int permille = int(share * 1000);
            if (permille == shown)
                return;
            shown = permille;
            QMetaObject::invokeMethod(this, [this, permille] { reviewProgress_->setValue(permille); }, Qt::QueuedConnection);
        };
        const ReviewOfYear review = reviewYear(r, watch);
        if (review.complete)
            QMetaObject::invokeMethod(this, [this, review] { showReview(review); }, Qt::QueuedConnection);
    });
}

void HindsightWindow::showReview(const ReviewOfYear &review)
{
    const qint64 n = review.futures;
    reviewProgress_->hide();
    reviewStatus_->hide();

    QChart *chart = chanceView_->chart();
    QAbstractAxis *monthsAxis = chart->axes(Qt::Horizontal).value(0);
    QAbstractAxis *chanceAxis = chart->axes(Qt::Vertical).value(0);
    auto pct = [n](qint64 wins) { return 100.0 * double(wins) / double(n); };
    auto *line = new QLineSeries;
    line->setObjectName(QStringLiteral("chance"));
    line->setName(tr("あなたの取引で"));
    line->setPen(QPen(QColor(0xD5, 0x5E, 0x00), 2));
    auto *best = new QScatterSeries;
    best->setObjectName(QStringLiteral("best"));
    best->setName(tr("助言のいちばんなら"));
    best->setMarkerSize(7);
    best->setColor(QColor(0x00, 0x72, 0xB2));
    best->setBorderColor(QColor(0x00, 0x72, 0xB2));
    QList<QPointF> points, bestPoints;
    for (const MonthReview &m : review.months) {
        points << QPointF(m.month, pct(m.before)) << QPointF(m.month + kAfterDecision, pct(m.afterDecision));
        bestPoints << QPointF(m.month + kAfterDecision, pct(m.bestWins));
    }
    points << QPointF(kWalks, pct(review.result()));
    line->replace(points);
    best->replace(bestPoints);
    QList<QAbstractSeries *> series{line, best};
    // The turning points, numbered where each move ends.
    for (std::size_t k = 0; k < review.turningPoints.size(); ++k) {
        const TurningPoint &t = review.turningPoints[k];
        const MonthReview &m = review.months[std::size_t(t.month)];
        auto *mark = new QScatterSeries;
        mark->setObjectName(QStringLiteral("turningPoint(%1)").arg(k));
        mark->setName(turnNumber(int(k)));
        mark->setMarkerSize(11);
        mark->setColor(QColor(0xFF, 0xFF, 0xFF, 0));
        mark->setBorderColor(QColor(0x40, 0x40, 0x40));
        mark->append(t.walk ? QPointF(t.month + 1, pct(m.afterWalk)) : QPointF(t.month + kAfterDecision, pct(m.afterDecision)));
        mark->setPointLabelsVisible(true);
        mark->setPointLabelsFormat(turnNumber(int(k)));
        mark->setPointLabelsFont(chartFont(10, true));
        mark->setPointLabelsClipping(false);
        series << mark;
    }
    for (QAbstractSeries *s : series) {
        chart->addSeries(s);
        s->attachAxis(monthsAxis);
        s->attachAxis(chanceAxis);
    }
    for (std::size_t k = 0; k < review.turningPoints.size(); ++k)
        for (QLegendMarker *marker : chart->legend()->markers(series[qsizetype(2 + k)]))
            marker->setVisible(false);

    for (const MonthReview &m : review.months) {
        const QString tip = tr("%1の取引\nあなた：%2\n助言のいちばん：%3\n"
                               "勝つ見込み：何もしないなら %4、あなたの取引で %5、いちばんの手で %6\n"
                               "決算の資産の平均：あなたの取引で %8、いちばんの手で %9\n"
                               "そのあと（ＣＯＰの取引と盤）：%7")
                                .arg(monthText(m.month), tradesLabel(m.made, m.position), candidateLabel(m.best, m.position),
                                     chanceText(m.before, n), chanceText(m.afterDecision, n), chanceText(m.bestWins, n),
                                     chanceText(m.afterWalk, n), yenText(qint64(std::llround(m.worthMade))),
                                     yenText(qint64(std::llround(m.worthBest))));
        const QString mark = QLatin1String(reviewMarkText(m.mark));
        // The mark close after the cost: twelve months share the window's width.
        // The money in thousands, so that twelve months fit; "0" where nothing was lost.
        const double thousands = std::round(m.moneyLost() / 1000);
        const QString cells[] = {pointsText(pointsOf(m.lost(), n)) + mark, groupedDecimal(thousands == 0 ? 0.0 : thousands),
                                 signedPointsText(pointsOf(m.luck(), n))};
        for (int row = 0; row < 3; ++row) {
            auto *cell = new QTableWidgetItem(cells[row]);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setToolTip(tip);
            if (row == 0 && m.mark != ReviewMark::None)
                cell->setBackground(markColour(m.mark));
            reviewMonths_->setItem(row, m.month, cell);
        }
    }
    // As wide as its figures now: never cut short, scrolled where the room is narrower.
    showEveryRow(reviewMonths_, 18);

    QStringList turns;
    for (std::size_t k = 0; k < review.turningPoints.size(); ++k) {
        const TurningPoint &t = review.turningPoints[k];
        // A turn breaks only before its number, never between the number and what it names.
        turns << QStringLiteral("<span style='white-space:nowrap'>%1</span>")
                     .arg(tr("%1 %2（%3点）").arg(turnNumber(int(k)), turningPointLabel(t).toHtmlEscaped(), signedPointsText(pointsOf(t.change, n))));
    }
    QString html = QStringLiteral("<table cellspacing='1'>");
    html += row(tr("正確さ"), tr("%1（100から毎月の損の平均を引いたもの）。勝つ見込み はじめ %2 → 結果 %3")
                                 .arg(pointsText(review.accuracy), chanceText(review.first(), n), review.won ? tr("優勝した") : tr("優勝ならず")));
    html += row(tr("分かれ目"), turns.isEmpty() ? tr("なし") : turns.join(tr("　")));
    html += QStringLiteral("</table>");
    html += tr("見込みは「助言」と同じく、その月のあともあなたが取引を続けるとしたときの勝つ確率です（くわしくはマウスを重ねて）。"
               "損（点）は勝つ見込みだけを数えるので、もう勝ちが決まった年には、お金を減らす手でも0点になります。損（千円）は同じ手の決算の平均の差です。"
               "損：助言のいちばんとの差。運：そのあとＣＯＰと盤が動かした分。先読みの上限：値段を前もって知っていた人の上限。");
    reviewSummary_->setToolTip(tr("損は、その月の助言のいちばんの手との差です（?! は%2点から、? は%3点から、?? は%4点から）。\n"
                                  "運は、そのあとＣＯＰの取引と盤が動かした分です。\n"
                                  "はじめの見込みに毎月の取引と運を足すと、結果（優勝で100%、ほかは0%）になります。\n"
                                  "見込みは、その月のあとはあなたが取引を続ける（毎月、次の盤のあとに平均でいちばん上がる\n"
                                  "資産に全部を移し、ＣＯＰのだれの2倍よりも多くなったら円で持つ）とし、見えないもの\n"
                                  "（さいころ、ＣＯＰの取引、「ＣＯＰの動き」に出る性格の中でのくわしい性格）を引き直した%1の未来から。\n"
                                  "助言の窓と同じ未来なので、その月の助言と同じいちばんの手になります。\n"
                                  "正確さは、100から毎月の損の平均を引いたもの（0まで）です。\n"
                                  "「先読みとあなた」の先読みの上限は、値段を前もって知っていた人の上限で、運も込みです。")
                                   .arg(groupedDecimal(n))
                                   .arg(kDubiousPoints)
                                   .arg(kMistakePoints)
                                   .arg(kBlunderPoints));
    reviewSummary_->setText(html);
    offerShareText(review);
    if (reviewed_)
        reviewed_(review);
    emit reviewShown();
}

void HindsightWindow::saveYear(const YearFile &year, QLabel *said)
{
    QFileDialog dialog(this, tr("この一年を保存"));
    dialog.setObjectName(QStringLiteral("saveYearDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("ZELMORAの一年 (*.json)"));
    dialog.setDefaultSuffix(QStringLiteral("json"));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    dialog.setDirectory(folder);
    // The code's letters, digits and hyphens only: a name every file system takes.
    dialog.selectFile(QStringLiteral("zelmora-%1.json").arg(codeText(year.code)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (const FileResult r = writeYearFile(path, year); !r.ok()) {
        said->clear();
        QMessageBox::warning(this, tr("この一年を保存"), r.error);
        return;
    }
    said->setText(tr("保存しました。"));
    said->setToolTip(QDir::toNativeSeparators(path));
}

void HindsightWindow::offerShareText(const ReviewOfYear &review)
{
    if (!share_ || !shareButton_)
        return;
    for (const MonthReview &m : review.months)
        if (m.month >= 0 && m.month < kWalks)
            share_->marks[size_t(m.month)] = m.mark;
    shareButton_->setEnabled(true);
}

void HindsightWindow::showForesightTip(const QPointF &point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    const int month = monthAtPoint(record_, point);
    const ForesightYen best = foresightRounded(std::floor(foresight_.line[month]));
    const qint64 worth = record_.month[month].atPrices.worth[0];
    QToolTip::showText(QCursor::pos(),
                       monthHeading(record_, month) + u'\n' + tr("先読みの上限　%1\n%2の資産　%3（上限の%4）")
                           .arg(foresightYenText(best), record_.playerName[0], yenText(worth), foresight_.ceiling ? shareText(worth, best) : QObject::tr("－")),
                       foresightView_);
}

void HindsightWindow::showWorthTip(int player, const QPointF &point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    // HistoryWindow shows the same worthTipText, so the two windows word a month's worth alike.
    QToolTip::showText(QCursor::pos(), worthTipText(record_, player, monthAtPoint(record_, point)), worthView_);
}
