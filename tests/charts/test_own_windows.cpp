// The windows of our own (the year window, the chart, the hindsight, the
// balance lab and the coach) as the program opens them beside the designed
// windows, on the screen the offscreen platform is given: each inside the
// screen's free area, beside what it belongs to where there is room, else
// where it covers the least of the designed windows and never a control a
// player may use there; and every text of theirs whole, in both languages:
// no cell, header, tab, button or axis label cut short, no table that needs
// a horizontal scroll bar.
#include "ChartWindows.h"
#include "Drill.h"
#include "DrillWindow.h"
#include <QRadioButton>
#include <QSignalSpy>
#include "Fields.h"
#include "Ranking.h"
#include "YearCode.h"
#include "OwnWindowPlace.h"
#include "PlayedGame.h"
#include "Tables.h"
#include "TestSupport.h"
#include "WaitNotice.h"
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTableWidget>

// QTest can hold a Language in a data column, and QFETCH can read it back, only once the type is
// known to Qt's meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Language)

namespace {
// Adds up the overlap with each designed window on its own, so an area where two of them lie over
// each other counts twice. A frame of 600 x 700 at (0, 324) over a window of 1280 x 400 at the
// origin covers 600 * 76 = 45,600 pixels.
qint64 coveredArea(const QRect &r, const QList<QRect> &designed)
{
    qint64 sum = 0;
    for (const QRect &d : designed) {
        const QRect i = r.intersected(d);
        sum += i.isEmpty() ? 0 : qint64(i.width()) * i.height();
    }
    return sum;
}

// The least any place of that size inside available covers, tried every 4 pixels.
qint64 leastCoverable(const QSize &size, const QRect &available, const QList<QRect> &designed)
{
    // This value stands when the size does not fit into the area at all, as neither loop then has
    // a place to try.
    qint64 least = std::numeric_limits<qint64>::max();
    // QRect::right() is the last pixel inside, hence the + 1. On a screen 1280 wide, a width of
    // 600 is tried up to x = 680.
    for (int x = available.left(); x + size.width() <= available.right() + 1; x += 4)
        for (int y = available.top(); y + size.height() <= available.bottom() + 1; y += 4)
            least = std::min(least, coveredArea(QRect(QPoint(x, y), size), designed));
    return least;
}

// Counts the free pixels between two frames, sideways plus up and down; frames that touch or
// overlap give 0. A frame that covers x 100 to 499 and another that starts at 504 are 504 - 499 -
// 1 = 4 apart.
int gapBetween(const QRect &a, const QRect &b)
{
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

// Every text of the window that a person would see cut short.
QStringList cutTexts(QWidget *window)
{
    // Goes through tables, charts, buttons, labels and tab bars and compares the room each text
    // needs with the room it has. It returns one line per cut text with both sizes, so a failure
    // can be read without a picture of the window.
    QStringList cut;
    const QString name = window->objectName();
    for (auto *t : window->findChildren<QTableWidget *>()) {
        // Pages behind the current tab are not visible to the window and are skipped, which is why
        // the caller turns to each page and asks again.
        if (!t->isVisibleTo(window))
            continue;
        // The grid line takes one pixel of each column and row away from the text.
        const int grid = t->showGrid() ? 1 : 0;
        // The option is filled in by hand with the table's font and icon size, so that the
        // delegate measures a cell as it would for the table itself.
        QStyleOptionViewItem option;
        option.initFrom(t->viewport());
        option.font = t->font();
        option.fontMetrics = QFontMetrics(t->font());
        option.decorationSize = t->iconSize().isValid() ? t->iconSize() : QSize(16, 16);
        option.widget = t;
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) {
                const QModelIndex index = t->model()->index(r, c);
                // A table that wraps its cells cuts a text only where its lines need more than the row.
                if (t->wordWrap()) {
                    QStyleOptionViewItem wrapped = option;
                    // The column's width goes into the rectangle because the delegate needs it to
                    // know where the lines break; the height it then asks for is what counts.
                    wrapped.rect = QRect(0, 0, t->columnWidth(c) - grid, t->rowHeight(r));
                    wrapped.features |= QStyleOptionViewItem::WrapText;
                    // A cell may carry a font of its own, and a bold or larger one can need
                    // another line.
                    if (index.data(Qt::FontRole).canConvert<QFont>())
                        wrapped.font = index.data(Qt::FontRole).value<QFont>();
                    wrapped.fontMetrics = QFontMetrics(wrapped.font);
                    const QSize needed = t->itemDelegate()->sizeHint(wrapped, index);
                    if (!index.data().toString().isEmpty() && needed.height() > t->rowHeight(r) - grid)
                        cut << QStringLiteral("%1 %2 cell \"%3\": %4 px high in %5")
                                   .arg(name, t->objectName(), index.data().toString())
                                   .arg(needed.height())
                                   .arg(t->rowHeight(r) - grid);
                    // A wrapped cell has been judged by its height, so the check of a single
                    // line's width below does not apply to it.
                    continue;
                }
                const int needed = t->itemDelegate()->sizeHint(option, index).width();
                if (!index.data().toString().isEmpty() && needed > t->columnWidth(c) - grid)
                    cut << QStringLiteral("%1 %2 cell \"%3\": %4 px in %5")
                               .arg(name, t->objectName(), index.data().toString())
                               .arg(needed)
                               .arg(t->columnWidth(c) - grid);
            }
        for (QHeaderView *h : {t->horizontalHeader(), t->verticalHeader()}) {
            if (!h->isVisibleTo(window))
                continue;
            for (int s = 0; s < h->count(); ++s) {
                // The style is asked how much a section needs with its text, icon and margins,
                // because the header itself only knows the size it was given.
                QStyleOptionHeader o;
                o.initFrom(h);
                o.text = h->model()->headerData(s, h->orientation()).toString();
                o.icon = h->model()->headerData(s, h->orientation(), Qt::DecorationRole).value<QIcon>();
                o.fontMetrics = QFontMetrics(h->font());
                const QSize needed = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize(), h);
                const int room = h->sectionSize(s);
                int wanted = h->orientation() == Qt::Horizontal ? needed.width() : std::max(needed.width(), 0);
                // For a row header the section size is its height, so its text is compared with
                // the width of the whole header.
                const int have = h->orientation() == Qt::Horizontal ? room : h->width();
                // A header that wraps its text: each line within the section, every line within the header's height.
                if (h->orientation() == Qt::Horizontal && (int(h->defaultAlignment()) & Qt::TextWordWrap)) {
                    const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
                    // The height of 10000 leaves the text free to take as many lines as it needs
                    // at this width. Since lines break between words, a result wider than the
                    // section means a word that does not fit.
                    const QRect wrapped = o.fontMetrics.boundingRect(QRect(0, 0, room - margin, 10000), Qt::AlignCenter | Qt::TextWordWrap, o.text);
                    wanted = wrapped.width() + margin;
                    if (wrapped.height() + margin > h->height())
                        cut << QStringLiteral("%1 %2 header \"%3\": %4 px high in %5").arg(name, t->objectName(), o.text).arg(wrapped.height() + margin).arg(h->height());
                }
                if (wanted > have)
                    cut << QStringLiteral("%1 %2 header \"%3\": %4 px in %5").arg(name, t->objectName(), o.text).arg(wanted).arg(have);
            }
        }
    }
    for (auto *v : window->findChildren<QChartView *>()) {
        if (!v->isVisibleTo(window))
            continue;
        // The scene is searched because a chart shortens a label that lacks room and ends it in
        // dots, so the dots are the sign here and no width is measured.
        for (QGraphicsItem *item : v->scene()->items()) {
            QString text;
            // The two kinds of text item share no text function, and the simple one is no QObject,
            // so each is tried with dynamic_cast.
            if (auto *t = dynamic_cast<QGraphicsTextItem *>(item))
                text = t->toPlainText();
            else if (auto *t = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                text = t->text();
            if (item->isVisible() && (text.contains(QChar(0x2026)) || text.contains(QLatin1String("..."))))
                cut << QStringLiteral("%1 %2 label \"%3\"").arg(name, v->objectName(), text);
        }
    }
    for (auto *b : window->findChildren<QPushButton *>()) {
        if (!b->isVisibleTo(window) || b->text().isEmpty())
            continue;
        QStyleOptionButton o;
        o.initFrom(b);
        const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
        // The & that marks a shortcut key is not drawn and would make the text look wider. It is
        // removed from a copy, and the button keeps its text.
        const int needed = b->fontMetrics().horizontalAdvance(b->text().remove(u'&'));
        if (needed > room)
            cut << QStringLiteral("%1 button \"%2\": %3 px in %4").arg(name, b->text()).arg(needed).arg(room);
    }
    for (auto *l : window->findChildren<QLabel *>()) {
        // Labels that wrap or are set to rich text are passed over, since the width of the bare
        // string says nothing about how they are laid out.
        if (!l->isVisibleTo(window) || l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText)
            continue;
        const int needed = l->fontMetrics().boundingRect(QRect(), 0, l->text()).width();
        if (needed > l->contentsRect().width())
            cut << QStringLiteral("%1 label \"%2\": %3 px in %4").arg(name, l->text()).arg(needed).arg(l->contentsRect().width());
    }
    for (auto *tabs : window->findChildren<QTabBar *>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            const int needed = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
            if (needed > tabs->tabRect(i).width())
                cut << QStringLiteral("%1 tab \"%2\": %3 px in %4").arg(name, tabs->tabText(i)).arg(needed).arg(tabs->tabRect(i).width());
        }
    }
    return cut;
}

// Each enabled control of a shown designed window, named, where it stands on
// the screen; a locked text box only shows.
QList<std::pair<QString, QRect>> designedControls()
{
    QList<std::pair<QString, QRect>> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // The designed windows are told from the program's own by the beginning of their object
        // names; History, Level or Coach do not begin with Form.
        if (!w->isVisible() || !w->objectName().startsWith(QLatin1String("Form")))
            continue;
        for (QWidget *c : w->findChildren<QWidget *>()) {
            auto *box = qobject_cast<QPlainTextEdit *>(c);
            const bool control = qobject_cast<QAbstractButton *>(c) || qobject_cast<QAbstractSlider *>(c) || qobject_cast<QLineEdit *>(c)
                || (box && !box->isReadOnly()) || qobject_cast<QMenuBar *>(c);
            // Positions are turned into screen coordinates, because the frames they are compared
            // with are given on the screen. A disabled control may be covered, so it is left out.
            if (control && c->isVisibleTo(w) && c->isEnabled())
                out.append({w->objectName() + u' ' + c->objectName(), QRect(c->mapToGlobal(QPoint(0, 0)), c->size())});
        }
    }
    return out;
}

EventTable tableIn(Language language)
{
    return readTable(QStringLiteral(FIXTURES "/../../data/%1").arg(language == Language::English ? "sample_en.txt" : "sample.txt"));
}

// Ranked years with kept reviews, so that the level window shows all it can:
// a figure for each part, an interval across two rungs, years left out.
void rankReviewedYears(const QString &rankingPath)
{
    // Two files belong together: the ranking's entries, and the years behind them. Each year is
    // written as a pair, the entry it belongs to and then its own line.
    QStringList ranking, years;
    for (int k = 0; k < kRankingFields; ++k) {
        // The places from the ninth on stay empty in the ranking and get no line among the years.
        if (k >= 8) {
            ranking << QString();
            continue;
        }
        // Each total is 1000 below the one before, so the entries are already in ranking order:
        // the third has 4,998,000.
        const QString entry = rankingEntry(5000000 - 1000 * k, 370000, QStringLiteral("名無し様"), QDate(2026, 12, 1).addDays(-k));
        ranking << entry;
        // The first number of the code grows with k, so no two years share a code.
        QString year = codeText({std::uint64_t(100 + k), 37, 5}) + QStringLiteral(" 00000000000000%1").arg(10 + k);
        // Only the first year is marked as coached, and only the first six carry a review, so the
        // level window finds years of each kind, including some to leave out.
        if (k == 0)
            year += QStringLiteral(" coached");
        if (k < 6)
            year += QStringLiteral(" review:c3,c0,c12.5,o0,c1,c2,c0.5,c4,c20,c0,o1,c8");
        years << entry << year;
    }
    // A failure here returns from this helper and not from the test; the test then stops where it
    // looks for the parts of the level window.
    QVERIFY(fields::save(rankingPath, ranking).ok());
    QVERIFY(fields::save(rankingYearsPath(rankingPath), years).ok());
}

void settle()
{
    // Laid out, and the charts drawn once.
    for (int i = 0; i < 5; ++i) {
        // One layout can post the next, so events are handled in several rounds with a short wait
        // between them, about a tenth of a second in all.
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}
} // namespace

// The scenes use the program's own flow through testFlow(), and so its settings, language and
// ranking files. What a scene changes there outlives it; the flag notes that ranking files were
// written and have to be removed again.
class TestOwnWindows : public QObject {
    Q_OBJECT
    bool rankedForTheLevel_ = false;

private slots:
    void cleanup()
    {
        // The windows are closed first, while the files and the language they were opened with are
        // still in place.
        closeAllForms();
        if (rankedForTheLevel_) {
            QFile::remove(testFlow().settings().rankingPath());
            QFile::remove(rankingYearsPath(testFlow().settings().rankingPath()));
            rankedForTheLevel_ = false;
        }
        // Each row sets its own language, so Japanese is put back for tests that set none.
        testFlow().setLanguage(Language::Japanese, GameFlow::KeepChoice::No);
    }

    void eachOpensOnTheScreenBesideItsOwnerWithEveryTextWhole_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<Language>("language");
        // The test tells the scenes apart by how these names begin, and a name it does not know
        // falls through to the balance lab. Seven scenes in two languages give 14 rows.
        for (const char *scene : {"year window beside the title", "level beside the year window", "chart beside the market",
                                  "hindsight beside the settlement", "lab beside the editor", "coach beside the trade window",
                                  "drill beside the year window, answered"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, ja").arg(QLatin1String(scene)))) << QString::fromLatin1(scene) << Language::Japanese;
            QTest::newRow(qPrintable(QStringLiteral("%1, en").arg(QLatin1String(scene)))) << QString::fromLatin1(scene) << Language::English;
        }
    }
    void eachOpensOnTheScreenBesideItsOwnerWithEveryTextWhole()
    {
        QFETCH(QString, scene);
        QFETCH(Language, language);
        // The language is set before any window is opened, so that each one is built and placed
        // with the texts it is measured with.
        testFlow().setLanguage(language, GameFlow::KeepChoice::No);
        QWidget *owner = nullptr;
        QPointer<QWidget> own;
        if (scene.startsWith(QLatin1String("year window"))) {
            owner = openForm<TitleWindow>();
            own = testFlow().yearWindow();
        } else if (scene.startsWith(QLatin1String("level"))) {
            // The flag is raised before the files are written, so cleanup removes them even if a
            // check fails halfway.
            rankedForTheLevel_ = true;
            rankReviewedYears(testFlow().settings().rankingPath());
            openForm<TitleWindow>();
            owner = testFlow().yearWindow();
            QVERIFY(owner);
            auto *button = owner->findChild<QPushButton *>(QStringLiteral("level"));
            QVERIFY(button);
            settle();
            button->click();
            own = topWindow("Level");
            // Both parts have to be there, else the ranked years did not bring out all the texts
            // this scene is meant to measure.
            QVERIFY(own && own->findChild<QWidget *>(QStringLiteral("span")) && own->findChild<QWidget *>(QStringLiteral("leftOut")));
        } else if (scene.startsWith(QLatin1String("chart"))) {
            playGame(year(), 11, tableIn(language), 6, sampleHumanTrades(), 30);
            openForm<RivalsWindow>();
            openForm<TradeWindow>();
            openForm<MarketWindow>();
            // The three designed windows are opened first, because the place of the history window
            // depends on what is already on the screen. The scene names no owner; they stand in
            // for it together.
            testFlow().toggleHistory();
            own = topWindow("History");
        } else if (scene.startsWith(QLatin1String("hindsight"))) {
            playGame(year(), 11, tableIn(language), 12, sampleHumanTrades(), 30);
            owner = openForm<SettlementWindow>();
            own = topWindow("Hindsight");
            QVERIFY(own);
            // The review's figures too, once on their page.
            auto *progress = own->findChild<QWidget *>(QStringLiteral("reviewProgress"));
            QVERIFY(progress);
            // The review's figures are worked out in the background, and the texts on its page can
            // be measured only once the progress display is gone.
            QTRY_VERIFY_WITH_TIMEOUT(progress->isHidden(), 60000);
        } else if (scene.startsWith(QLatin1String("drill"))) {
            // A month of a year asked again, answered so that its figures show.
            Year played;
            // The drill is cut from a year of its own, so the flow's game is not touched.
            playGame(played, 11, tableIn(language), 6, sampleHumanTrades(), 30);
            Drill d = drillOfPlayed(played);
            d.cost = 11;
            d.due = QDate(2027, 1, 5);
            d.tablePath = QStringLiteral(FIXTURES "/../../data/%1").arg(language == Language::English ? "sample_en.txt" : "sample.txt");
            // The program's day for drills is set to the day this one is due, so it is asked
            // whatever the real date is.
            testFlow().settings().drillDay = d.due;
            // Drills left by an earlier row are removed, so the window has only this one to ask.
            QFile::remove(testFlow().settings().drillsPath());
            QVERIFY(addDrills(testFlow().settings().drillsPath(), {d}).ok());
            openForm<TitleWindow>();
            owner = testFlow().yearWindow();
            QVERIFY(owner);
            own = testFlow().openDrillWindow();
            QVERIFY(own);
            // The spy is set before the button is clicked, as the answer is worked out afterwards
            // and reported by this signal.
            QSignalSpy answered(own.data(), SIGNAL(answered(bool)));
            const QList<QRadioButton *> choices = own->findChildren<QRadioButton *>();
            QVERIFY(choices.size() > 1);
            choices.last()->click();
            own->findChild<QPushButton *>(QStringLiteral("answer"))->click();
            QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, 60000);
        } else if (scene.startsWith(QLatin1String("coach"))) {
            playGame(year(), 11, tableIn(language), 6, sampleHumanTrades(), 30);
            openForm<RivalsWindow>();
            openForm<TradeWindow>();
            openForm<MarketWindow>();
            testFlow().toggleCoach();
            own = topWindow("Coach");
            QVERIFY(own);
            auto *candidates = own->findChild<QTableWidget *>(QStringLiteral("candidates"));
            // The coach fills its table in the background; more than one row means there are
            // candidates to measure.
            QTRY_VERIFY_WITH_TIMEOUT(candidates->rowCount() > 1, 30000);
        } else {
            owner = openForm<EditorWindow>();
            QAction *lab = owner->findChild<QAction *>(QStringLiteral("balanceLab"));
            QVERIFY(lab);
            lab->trigger();
            own = topWindow("BalanceLab");
            QVERIFY(own);
            // A short tuning, so that 調整 shows its proposals and their edits.
            QVERIFY(QMetaObject::invokeMethod(own, "setTuneBudget", Q_ARG(qint64, 128), Q_ARG(qint64, 256), Q_ARG(qint64, 2000)));
            own->findChild<QSpinBox *>(QStringLiteral("tuneYears"))->setValue(1000);
            QSignalSpy tuned(own, SIGNAL(tuneEnded(bool)));
            QVERIFY(QMetaObject::invokeMethod(own, "startTune"));
            QTRY_VERIFY_WITH_TIMEOUT(!tuned.isEmpty(), 60000);
            QVERIFY(own->findChild<QTableWidget *>(QStringLiteral("proposals"))->rowCount() > 1);
        }
        QVERIFY2(own, qPrintable(scene));
        settle();
        // The chart goes with the month's windows, all of them.
        QRect ownerFrame;
        // Without a single owner the frame is the rectangle around all designed windows, so the
        // gap is measured from the whole group.
        if (owner)
            ownerFrame = frameOf(owner);
        else
            for (const QRect &d : designedWindowFrames())
                ownerFrame = ownerFrame.united(d);

        const QRect available = own->screen()->availableGeometry();
        const QRect frame = frameOf(own);
        const QList<QRect> designed = designedWindowFrames();
        QVERIFY(!designed.isEmpty());
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1 x %2 at %3, %4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())));
        const qint64 covered = coveredArea(frame, designed);
        // The search goes in steps of 4 pixels, so the window may do better than its result but
        // must not do worse.
        QVERIFY2(covered <= leastCoverable(frame.size(), available, designed),
                 qPrintable(QStringLiteral("covers %1 px² of the designed windows").arg(covered)));
        // No control a player may use: each of our windows shrinks or scrolls
        // to fit where it covers none, on either screen.
        QList<QRect> controls;
        QStringList coveredControls;
        // Covering a part of a designed window is allowed where room is short, covering a usable
        // control is not, so the controls are checked on their own.
        for (const auto &[name, at] : designedControls()) {
            controls << at;
            if (frame.intersects(at))
                coveredControls << name;
        }
        // The smallest size the window could shrink to is worked out for the failure message: it
        // shows whether a smaller window would have found a free place.
        QSize least = own->minimumSize().expandedTo(own->minimumSizeHint());
        // A layout with wrapping text needs more height at a small width than its minimum size
        // tells, so the larger of the two is taken.
        if (own->layout() && own->layout()->hasHeightForWidth())
            least.setHeight(std::max(least.height(), own->layout()->totalHeightForWidth(own->width())));
        least += frame.size() - own->size();
        QVERIFY2(coveredControls.isEmpty(), qPrintable(QStringLiteral("covers %1 (%2 px² where %3 would do)").arg(coveredControls.join(u','))
                                                          .arg(coveredArea(frame, controls)).arg(leastCoverable(least, available, controls))));
        // A window that scrolls its whole content does so up and down only.
        for (auto *area : own->findChildren<QScrollArea *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(QStringLiteral("%1 scrolls sideways").arg(area->objectName())));
        // Nearness is asked for only where the window covers nothing. Where it had to cover
        // something, the least covered place decides, and that may be farther away.
        if (covered == 0)
            QVERIFY2(gapBetween(frame, ownerFrame) <= 8, qPrintable(QStringLiteral("%1 px from its owner").arg(gapBetween(frame, ownerFrame))));
        // Each page of a window's tabs in turn.
        const QList<QTabWidget *> tabs = own->findChildren<QTabWidget *>();
        // The pages on show are measured as the window opened; the loop below turns to the others,
        // from index 1 on.
        QStringList cut = cutTexts(own);
        for (auto *t : own->findChildren<QTableWidget *>())
            if (t->isVisibleTo(own) && t->horizontalScrollBar()->isVisible())
                cut << QStringLiteral("%1 %2 scrolls sideways").arg(own->objectName(), t->objectName());
        for (QTabWidget *t : tabs)
            for (int i = 1; i < t->count(); ++i) {
                t->setCurrentIndex(i);
                // A page is laid out when it is first shown, so measuring straight after the
                // change could read old sizes.
                settle();
                cut += cutTexts(own);
            }
        // All cut texts are reported at once, one to a line, so a single run shows the whole list.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // The rule itself, on the cases that matter.
    void aPlaceBesideTheOwnerElseTheLeastCovered_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QList<QRect>>("designed");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1280, 1024);
        // The owner ends at x = 500 and the new window starts 4 pixels further, at the same
        // height: 100 + 400 + 4 = 504.
        QTest::newRow("right of it") << QRect(100, 100, 400, 300) << QList<QRect>{QRect(100, 100, 400, 300)} << QRect(504, 100, 600, 700);
        // The second window fills the right side from 1044 on, so the left is used: 640 - 4 - 600
        // = 36.
        QTest::newRow("left of it when the right is taken") << QRect(640, 100, 400, 300)
                                                             << QList<QRect>{QRect(640, 100, 400, 300), QRect(1044, 0, 236, 1024)}
                                                             << QRect(36, 100, 600, 700);
        // On the right 1004 + 600 would pass 1280, and on the left 300 - 604 is below 0. Below,
        // 250 + 4 = 254 leaves room for 700 of the 1024 rows.
        QTest::newRow("below it, at its left") << QRect(300, 0, 700, 250) << QList<QRect>{QRect(300, 0, 700, 250)} << QRect(300, 254, 600, 700);
        // Only 624 rows are free under the owner, so a height of 700 has to cover 76 of them, from
        // y = 324. At x = 0 it stays clear of the second window, which starts at 700.
        QTest::newRow("over the least when no place is free")
            << QRect(0, 0, 1280, 400) << QList<QRect>{QRect(0, 0, 1280, 400), QRect(700, 400, 580, 624)} << QRect(0, 324, 600, 700);
    }
    void aPlaceBesideTheOwnerElseTheLeastCovered()
    {
        QFETCH(QRect, owner);
        QFETCH(QList<QRect>, designed);
        QFETCH(QRect, expected);
        const QRect screen(0, 0, 1280, 1024);
        // The rule is called with plain rectangles and no window is opened, so the outcome does
        // not depend on the platform's screen or frames.
        const QRect placed = ownWindowFrame(QSize(600, 700), screen, owner, designed);
        QCOMPARE(placed, expected);
        // The exact place is compared first; this confirms that the expected place is itself the
        // best one. In the crowded row the search reaches y = 324 exactly, as it is a multiple of
        // 4.
        QCOMPARE(coveredArea(placed, designed), leastCoverable(placed.size(), screen, designed));
    }
};

ZELMORA_TEST_MAIN(TestOwnWindows)
#include "test_own_windows.moc"
