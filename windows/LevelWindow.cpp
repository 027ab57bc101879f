/*
 * Lays out a player's level once, in the constructor, from the RankedLevel it is given: rung, mean
 * loss and range, years left out, a table by part of the year, the ladder and an explanation.
 * Without a known figure, the mean and the parts table are dropped and a hint on how to earn a
 * level takes their place. No figures are kept, so new ones need a new window. Tables are built
 * with table, filled with put and then sized with fitRows, in that order, because the height comes
 * from the finished rows.
 */
#include "LevelWindow.h"
#include "Accessibility.h"
#include "Fonts.h"
#include "Text.h"
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Word wrap makes a label's height depend on its width, which is why the constructor sizes the
// window by height for width at its end.
QLabel *note(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// A read-only table that the Tab key can reach but a click does not focus. Its vertical scroll bar
// is off, so rows beyond its height would be out of sight: call fitRows once it is filled.
QTableWidget *table(int rows, const QStringList &headers, const QString &name, QWidget *parent)
{
    auto *t = new QTableWidget(rows, int(headers.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::TabFocus);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Column 0 is left-aligned as the row's label and the others are centred. The table takes
// ownership of the cell in setItem; strong marks the row that applies to the player.
void put(QTableWidget *t, int row, int column, const QString &text, bool strong = false)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (strong) {
        QFont bold = t->font();
        bold.setBold(true);
        cell->setFont(bold);
        cell->setBackground(QColor(0xFF, 0xE8, 0xA0));
    }
    t->setItem(row, column, cell);
}

// As tall as its rows, so that the window shows them all without scrolling.
void fitRows(QTableWidget *t)
{
    t->resizeColumnsToContents();
    t->horizontalHeader()->setStretchLastSection(true);
    // The frame counts twice, for top and bottom: a header of 24, a frame of 1 and five rows of 22
    // give 24 + 2 + 110 = 136.
    int height = t->horizontalHeader()->sizeHint().height() + 2 * t->frameWidth();
    for (int r = 0; r < t->rowCount(); ++r)
        height += t->rowHeight(r);
    t->setFixedHeight(height);
}
} // namespace

// A figure that is not known gives a dash, so its mean and interval are not read. The % after 95
// is no place marker, since no digit follows it.
QString LevelWindow::figureText(const LevelFigure &f)
{
    if (!f.known())
        return tr("－");
    // A no-break space keeps 95 and % on one line.
    return tr("%1点（95\u00A0%の範囲：%2～%3点）").arg(pointsText(f.meanCost), pointsText(f.interval.low), pointsText(f.interval.high));
}

LevelWindow::LevelWindow(const RankedLevel &ranked, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Level"));
    setWindowTitle(tr("あなたのレベル"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Left open alone, this window does not keep the program from ending when the last game window
    // closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(pGothic(9.75));
    setFixedWidth(400);
    const Level &level = ranked.level;
    // Guards each use of the overall figure below, including level.rung().
    const bool known = level.whole.known();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    auto *rung = new QLabel(known ? rungName(level.rung()) : tr("まだありません"), this);
    rung->setObjectName(QStringLiteral("rung"));
    rung->setFont(pGothic(15.75, true));
    layout->addWidget(rung);

    if (known) {
        layout->addWidget(note(tr("はっきりしない決断1回の損の平均"), QStringLiteral("figureName"), this));
        auto *figure = note(figureText(level.whole), QStringLiteral("figure"), this);
        figure->setFont(pGothic(11.25, true));
        layout->addWidget(figure);
        // A smaller loss is better, so the low end of the interval gives the best rung and the
        // high end the worst. When both ends fall on one rung, the line would add nothing and is
        // left out.
        const int best = rungOf(level.whole.interval.low), worst = rungOf(level.whole.interval.high);
        if (best != worst)
            layout->addWidget(note(tr("95\u00A0%の範囲は「%1」から「%2」の段にかかります。").arg(rungName(worst), rungName(best)),
                                   QStringLiteral("span"), this));
        layout->addWidget(note(tr("ランキングの%1年の振り返りから（はっきりしない決断 %2回）。")
                                   .arg(decimal(level.years), decimal(level.whole.decisions)),
                               QStringLiteral("basis"), this));
    } else {
        layout->addWidget(note(tr("ランキングに入った年の「振り返り」で「あなたの一年」を最後まで見ると、その年がレベルに数えられます。"),
                               QStringLiteral("basis"), this));
    }
    // Each reason is listed just when its count is above zero; with none, the whole note is
    // omitted.
    QStringList leftOut;
    if (ranked.assisted > 0)
        leftOut << tr("助言か先生のあった%1年").arg(decimal(ranked.assisted));
    if (ranked.unreviewed > 0)
        leftOut << tr("振り返りの残っていない%1年").arg(decimal(ranked.unreviewed));
    if (ranked.moreThanUsed > 0)
        leftOut << tr("新しい%1年より前の%2年").arg(decimal(kLevelYears), decimal(ranked.moreThanUsed));
    // A kind a line: Japanese wraps between any two characters, inside "1年" too.
    if (!leftOut.isEmpty())
        layout->addWidget(note(tr("数えていない年：%1。").arg(leftOut.join(tr("、") + u'\n')), QStringLiteral("leftOut"), this));

    if (known) {
        auto *parts = table(kYearParts, {tr("一年のうち"), tr("決断"), tr("損の平均（95\u00A0%の範囲）"), tr("段")},
                            QStringLiteral("parts"), this);
        parts->setAccessibleName(tr("一年の部分ごとのレベル"));
        for (int p = 0; p < kYearParts; ++p) {
            const LevelFigure &f = level.parts[size_t(p)];
            // Months count from 0, and each range ends one month before the next row's begins.
            put(parts, p, 0, tr("%1～%2月").arg(decimal(p * kMonthsAPart), decimal(p * kMonthsAPart + kMonthsAPart - 1)));
            put(parts, p, 1, tr("%1回").arg(decimal(f.decisions)));
            // A part can lack a figure even when the whole year has one; its loss and rung then
            // show dashes, while its decision count still stands.
            put(parts, p, 2, f.known() ? tr("%1点（%2～%3）").arg(pointsText(f.meanCost), pointsText(f.interval.low), pointsText(f.interval.high))
                                       : tr("－"));
            put(parts, p, 3, f.known() ? rungName(rungOf(f.meanCost)) : tr("－"));
        }
        fitRows(parts);
        layout->addWidget(parts);
    }

    auto *ladder = table(kRungs, {tr("段"), tr("はっきりしない決断1回の損の平均")}, QStringLiteral("ladder"), this);
    ladder->setAccessibleName(tr("段の一覧"));
    for (int r = 0; r < kRungs; ++r) {
        // The ladder is shown even without a level, but then no row is highlighted. Testing known
        // first keeps level.rung() from being asked without a figure.
        const bool here = known && r == level.rung();
        put(ladder, r, 0, rungName(r), here);
        put(ladder, r, 1, rungBounds(r), here);
    }
    fitRows(ladder);
    layout->addWidget(ladder);

    layout->addWidget(note(tr("損は「振り返り」の損（点）と同じく、その月の助言のいちばんの手とくらべて下がった勝つ確率です。"
                              "助言のいちばんの手が2番目の手より%1点以上勝つ月は、はっきりした決断として数えません。"
                              "助言か先生のあった年も数えず、新しい%2年までを使います。")
                               .arg(QString::number(kObviousPoints, 'g', 3), decimal(kLevelYears)),
                           QStringLiteral("how"), this));
    // Takes up spare height if the window is made taller, so the notes and tables stay together at
    // the top.
    layout->addStretch(1);
    layout->activate();
    // The wrapped notes have no fixed height, so it is worked out for the fixed width of 400 after
    // everything has been added; sizing earlier would miss later rows.
    resize(width(), layout->totalHeightForWidth(width()));
    makeAccessible(this);
}

// Just a plain Escape closes the window; with a modifier, as in Shift+Escape, the key goes on to
// QWidget.
void LevelWindow::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
