// The program in English: every designed window's texts fit their controls
// in both languages, the language comes from the desktop, --lang or the
// menus, and what the author or the player wrote stays as written.
#include "YearScene.h"
#include "EventFile.h"
#include "HelpWindow.h"
#include "Language.h"
#include "MarketMenu.h"
#include "PlayerChoices.h"
#include "Ranking.h"
#include "TableCheck.h"
#include "TestSupport.h"
#include "ChartWindows.h"
#include "CoachWindow.h"
#include "PlayedGame.h"
#include "Text.h"
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <limits>

// The data tables below have columns of type Language, and QTest stores, checks and hands back a
// cell by its meta type.
Q_DECLARE_METATYPE(Language)

namespace {
// The sample table of the language, as the game select window reads it.
void readSample(Language language)
{
    const QString name = language == Language::English ? QStringLiteral("sample_en.txt") : QStringLiteral("sample.txt");
    EventTable table;
    // A failed QVERIFY returns from this helper alone. The test is marked as failed, but its
    // caller runs on with whatever table was set before.
    QVERIFY(readEventFile(QStringLiteral(SAMPLES "/") + name, table).ok());
    year().setTable(table);
}

// A game late in the year with many digits everywhere: the texts at their widest.
void arrangeLateGame(Language language)
{
    // The language comes first, as the default player's name a few lines down is translated when
    // it is asked for. In English it reads "Player".
    testFlow().setLanguage(language, GameFlow::KeepChoice::No);
    year().startUp();
    readSample(language);
    year().newGame(QCoreApplication::translate("GameState", kDefaultPlayerName), 100);
    GameState &m = game();
    // Month and square both have two digits, so the market's line reads "Month 11  Square 34".
    m.month = 11;
    m.square = 34;
    for (int i = 0; i < kPlayers; ++i) {
        m.playerMoney[i] = 1234567;
        m.holding[i] = {9999, 999, 999, 9999};
        m.temperament[i] = 20 + i;
    }
    // The same price goes into all months, so a window shows these figures whichever month it
    // reads. USD is 195 and the three stocks 8800, 4900 and 1450.
    for (int j = 0; j < kAssets; ++j)
        for (int k = 0; k < kMonths; ++k)
            m.price[j][k] = std::array<int, kAssets>{195, 8800, 4900, 1450}[size_t(j)];
    // playSeconds() and ranking() hand out references, so these assignments change the program's
    // own state and no copy. All places of the ranking get the same long entry, which makes the
    // first line as good a check as the last.
    arrange(year()).playSeconds() = 1234;
    for (QString &r : testFlow().ranking())
        r = rankingEntry(12345678, 1000000, QCoreApplication::translate("GameState", kDefaultPlayerName), QDate(2026, 12, 20));
}

// Opens a designed window by its name and brings its texts to the state a player would see. A name
// not in the chain opens the settlement window, which is how "Form8" gets there.
QWidget *openDesigned(const QString &name)
{
    QWidget *w = nullptr;
    if (name == QLatin1String("Form4"))
        w = openForm<TitleWindow>();
    else if (name == QLatin1String("Form5"))
        w = openForm<GameSelectWindow>();
    else if (name == QLatin1String("Form7"))
        w = openForm<EditorWindow>();
    else if (name == QLatin1String("Form3"))
        w = openForm<TradeWindow>();
    else if (name == QLatin1String("Form2"))
        w = openForm<MarketWindow>();
    else if (name == QLatin1String("Form6"))
        w = openForm<RivalsWindow>();
    else if (name == QLatin1String("Form1"))
        w = openForm<BoardWindow>();
    else
        w = openForm<SettlementWindow>();
    // Timers would open dialogs and move the game on; the texts are drawn once by hand below.
    for (QTimer *t : w->findChildren<QTimer *>())
        t->stop();
    // With the timers stopped, nothing else would fill these texts. A cast that does not match
    // gives null, so a window is drawn by its own handler and the title, editor and settlement
    // windows are left as they opened.
    if (auto *trade = qobject_cast<TradeWindow *>(w))
        trade->onRefreshTimer();
    if (auto *market = qobject_cast<MarketWindow *>(w))
        market->onRefreshTimer();
    if (auto *rivals = qobject_cast<RivalsWindow *>(w))
        rivals->onStepTimer();
    if (auto *board = qobject_cast<BoardWindow *>(w))
        board->onBubbleTimer();
    return w;
}

QString rectText(const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The width a control gives its text, inside its frame, margins and indicator.
int roomFor(QWidget *w)
{
    QStyleOptionButton opt;
    // initFrom copies the widget's rectangle, state, font metrics and direction into the option.
    // The style needs the rectangle to work out where the contents lie.
    opt.initFrom(w);
    if (qobject_cast<QPushButton *>(w))
        return w->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, w).width();
    if (qobject_cast<QRadioButton *>(w))
        return w->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, w).width();
    if (qobject_cast<QCheckBox *>(w))
        return w->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, w).width();
    // contentsRect is already inside the frame, but the label's margin is not taken off it yet.
    // qMax keeps a negative margin from adding room.
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->contentsRect().width() - 2 * qMax(0, l->margin());
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // QLineEdit's own margin of 2 each side, inside its frame.
        const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        // A line edit 100 pixels wide with a frame of 2 leaves 100 - 4 - 4 = 92 for its text.
        return e->width() - 2 * frame - 4;
    }
    auto *t = qobject_cast<QPlainTextEdit *>(w);
    // The viewport leaves out the frame and scroll bars. The document still keeps its own margin
    // on both sides within it.
    return t->viewport()->width() - 2 * int(t->document()->documentMargin());
}

// Takes the same kinds of control as roomFor, with the same unchecked last case.
QString textOf(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    // A label that shows a picture counts as having no text, and measure skips empty texts.
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->pixmap().isNull() ? l->text() : QString();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return qobject_cast<QPlainTextEdit *>(w)->toPlainText();
}

// The ink of a label's lines where the label draws them, in its parent's
// coordinates: a box too low for the font, a control stacked over the label
// or the focus ring of a neighbour would cut it. Rich text lays out its own
// way and is left out; a wrapped label's lines are measured to fit above.
QStringList coveredInk(QLabel *l, const QStringList &lines)
{
    // One message for each way in which the ink is cut, so an empty list means the label can be
    // read whole.
    QStringList cut;
    if (Qt::mightBeRichText(l->text()) || !l->isVisible())
        return cut;
    const QFontMetrics fm(l->font());
    const QRect box = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // Line spacing is the font's height plus its leading, and no leading follows the last line.
    // With a height of 15 and a leading of 1, three lines take 3 * 16 - 1 = 47 pixels.
    const int height = int(lines.size()) * fm.lineSpacing() - fm.leading();
    // The lines are placed as one block by the vertical alignment. A block taller than the box
    // comes out reaching beyond it, which the check of top and bottom below then finds.
    const QRect block = QStyle::alignedRect(l->layoutDirection(), l->alignment() & Qt::AlignVertical_Mask,
                                            QSize(box.width(), height), box);
    QRect ink;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect line(block.left(), block.top() + int(i) * fm.lineSpacing(), box.width(), fm.height());
        // Across, the lines are aligned one by one, since a centred or right-aligned label starts
        // its short lines further in than its long ones.
        const QRect placed = QStyle::alignedRect(l->layoutDirection(), l->alignment() & Qt::AlignHorizontal_Mask,
                                                 QSize(fm.horizontalAdvance(lines[i]), fm.height()), line);
        // tightBoundingRect is measured from the baseline, so its top is negative for ordinary
        // letters and the ascent has to be added. With a line at 20, an ascent of 12 and letters 9
        // high, the ink starts at 20 + 12 - 9 = 23. The union starts from a null rectangle, which
        // adds nothing itself.
        ink |= fm.tightBoundingRect(lines[i]).translated(placed.left(), placed.top() + fm.ascent());
    }
    // Lines of nothing but spaces leave no ink that could be cut.
    if (ink.isEmpty())
        return cut;
    // Across, a glyph may overhang its advance by a pixel; the widths are measured above.
    if (ink.top() < 0 || ink.bottom() >= l->height())
        cut << QStringLiteral("%1: ink %2 outside its box %3").arg(l->objectName(), rectText(ink), rectText(l->rect()));
    QWidget *parent = l->parentWidget();
    // From the label's coordinates into its parent's, the ones in which the siblings' geometry is
    // given.
    const QRect inParent = ink.translated(l->pos());
    // Qt keeps child widgets in stacking order, the later ones on top. The loop runs over this
    // copy because setting the focus and processing events below may add or restack children.
    const QObjectList stacked = parent->children();
    const qsizetype labelAt = stacked.indexOf(l);
    for (QObject *o : stacked) {
        auto *sibling = qobject_cast<QWidget *>(o);
        // A label over a label draws only its own text.
        if (!sibling || sibling == l || sibling->isWindow() || !sibling->isVisible() || qobject_cast<QLabel *>(sibling)
            || sibling->objectName() == QLatin1String("zelmoraFocusRing"))
            continue;
        // A sibling before the label in the list is drawn beneath it and cannot hide its ink, so
        // its overlap does not count.
        if (stacked.indexOf(sibling) > labelAt && sibling->geometry().intersects(inParent))
            cut << QStringLiteral("%1: ink %2 under %3").arg(l->objectName(), rectText(inParent), sibling->objectName());
        // The ring a focused neighbour wears, two pixels round it.
        if (!(sibling->focusPolicy() & Qt::TabFocus) || !sibling->isEnabled()
            || !sibling->geometry().adjusted(-2, -2, 2, 2).intersects(inParent))
            continue;
        // The focus is really moved here, and it stays where the last such neighbour took it. A
        // caller must not count on the focus being where it was before.
        sibling->setFocus(Qt::TabFocusReason);
        // Lets the ring be shown and moved to the newly focused control before it is looked for.
        QCoreApplication::processEvents();
        const QWidget *ring = parent->findChild<QWidget *>(QStringLiteral("zelmoraFocusRing"), Qt::FindDirectChildrenOnly);
        // The children are read afresh, as the ring may have been created or raised after the list
        // above was copied. A ring stacked below the label does not cover it.
        if (ring && ring->isVisible() && parent->children().indexOf(ring) > parent->children().indexOf(l)
            && ring->geometry().intersects(inParent))
            cut << QStringLiteral("%1: ink %2 under the focus ring of %3").arg(l->objectName(), rectText(inParent), sibling->objectName());
    }
    return cut;
}

// What measure finds in one window: the rectangles by object name, to compare between the
// languages, and a message for each text that does not fit. No messages means that all the texts
// measured fit.
struct Measured {
    QMap<QString, QRect> rects;
    QStringList misfits;
};

// Every line of every text on one line of its control (a box that wraps
// would cut what the designed window shows), and a button's lines within its height.
Measured measure(QWidget *window)
{
    Measured r;
    // The window goes in with its size alone, at 0,0. The place the desktop gives it may differ
    // from one opening to the next and would upset the comparison.
    r.rects[window->objectName()] = QRect(QPoint(), window->size());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLabel *>(w) && !qobject_cast<QLineEdit *>(w)
            && !qobject_cast<QPlainTextEdit *>(w))
            continue;
        // Names with "qt_" belong to parts Qt makes inside its own widgets. A control without a
        // name could not be matched with its counterpart in the other language.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Entered before the text is looked at, so that the place and size of empty controls are
        // compared as well.
        r.rects[w->objectName()] = w->geometry();
        const QString text = textOf(w);
        if (text.isEmpty())
            continue;
        const QFontMetrics fm(w->font());
        const int room = roomFor(w);
        const QStringList lines = text.split(u'\n');
        // Line by line, as the width of the whole text would mean nothing. The advance may be
        // equal to the room but not exceed it.
        for (const QString &line : lines)
            if (fm.horizontalAdvance(line) > room)
                r.misfits << QStringLiteral("%1 \"%2\": %3 px in %4").arg(w->objectName(), line).arg(fm.horizontalAdvance(line)).arg(room);
        // Two lines of a font 15 pixels high need 30, so a button of 30 passes and one of 29 is
        // reported.
        if (qobject_cast<QPushButton *>(w) && lines.size() * fm.height() > w->height())
            r.misfits << QStringLiteral("%1: %2 lines in %3 px").arg(w->objectName()).arg(lines.size()).arg(w->height());
        if (auto *l = qobject_cast<QLabel *>(w))
            r.misfits << coveredInk(l, lines);
    }
    return r;
}

QAction *findAction(QMenu *menu, const QString &name)
{
    // findChildren goes down through all levels, so an item owned by a submenu is found from the
    // top menu. Null when no action has that name.
    for (QAction *a : menu->findChildren<QAction *>())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// Picks an item of the next popup menu, once it shows.
void whenMenu(const QString &action)
{
    // The timer belongs to the application, so it outlives this call, and it captures the action's
    // name by value for the same reason. It ticks until a popup menu shows and then serves that
    // one menu.
    auto *t = new QTimer(QCoreApplication::instance());
    QObject::connect(t, &QTimer::timeout, [t, action] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            // Stopped before anything is triggered, so that no second tick can come in while the
            // action runs. Deletion has to wait for the event loop, as this is the timer's own
            // handler.
            t->stop();
            t->deleteLater();
            // The action is looked up while the menu is surely there, and triggered once the menu
            // has closed, so that what it opens or rebuilds does not meet an open popup.
            QAction *a = findAction(menu, action);
            menu->close();
            if (a)
                a->trigger();
        }
    });
    t->start(20);
}
} // namespace

// The tests share one flow and one year, the ones testFlow() and year() return. A test therefore
// sets up the language, table and game it needs, and puts back what cleanup does not cover.
class TestEnglish : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this after each test and each data row, also after a failed one. Tests that check
    // a Japanese text before they switch, such as the title's menu and the ranking entries, rely
    // on the language set here.
    void cleanup()
    {
        closeAllForms();
        testFlow().setLanguage(Language::Japanese, GameFlow::KeepChoice::No);
    }

    void everyTextFitsItsControlInBothLanguages_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *w : {"Form4", "Form5", "Form7", "Form3", "Form2", "Form6", "Form1", "Form8"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void everyTextFitsItsControlInBothLanguages()
    {
        QFETCH(QString, window);
        QMap<QString, QRect> japanese;
        // Japanese goes first, as its rectangles are the measure that the English window is held
        // against.
        for (Language language : {Language::Japanese, Language::English}) {
            arrangeLateGame(language);
            QWidget *w = openDesigned(window);
            const Measured m = measure(w);
            QVERIFY2(m.misfits.isEmpty(), qPrintable(languageCode(language) + QStringLiteral(": ") + m.misfits.join(QStringLiteral("; "))));
            if (language == Language::Japanese) {
                japanese = m.rects;
            } else {
                // The board's bubble bobs as it is drawn: its size is the design's, not its place.
                for (auto it = japanese.begin(); it != japanese.end(); ++it)
                    QCOMPARE(m.rects.value(it.key()).size(), it.value().size());
                // Comparing the whole maps covers positions too, and also fails on a control that
                // exists in English alone.
                if (window != QLatin1String("Form1"))
                    QCOMPARE(m.rects, japanese);
            }
            closeAllForms();
        }
    }

    // Until a table is read, the game select's dialog offers the sample of
    // the language in use, also where the other language's was read last;
    // a table of the player's own is offered again as it was.
    void theFileDialogOffersTheSampleOfTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("readLast");
        QTest::addColumn<QString>("offered");
        QTest::newRow("English, nothing read") << Language::English << QString() << "sample_en.txt";
        QTest::newRow("Japanese, nothing read") << Language::Japanese << QString() << "sample.txt";
        QTest::newRow("English after the Japanese sample") << Language::English << "sample.txt" << "sample_en.txt";
        QTest::newRow("Japanese after the English sample") << Language::Japanese << "sample_en.txt" << "sample.txt";
        // A name that is neither sample's stays, whatever the language.
        QTest::newRow("English after a table of one's own") << Language::English << "mine.txt" << "mine.txt";
    }
    void theFileDialogOffersTheSampleOfTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, readLast);
        QFETCH(QString, offered);
        // The rows are about file names, so the three files lie in a folder of the test's own and
        // nothing in the samples folder is touched.
        QTemporaryDir dir;
        for (const char *name : {"sample.txt", "sample_en.txt"})
            QVERIFY(QFile::copy(QStringLiteral(SAMPLES "/") + QLatin1String(name), dir.filePath(QLatin1String(name))));
        // The contents are those of the Japanese sample, so the last row also shows that a file is
        // not taken for the sample because of what it holds.
        QVERIFY(QFile::copy(QStringLiteral(SAMPLES "/sample.txt"), dir.filePath(QStringLiteral("mine.txt"))));
        // A copy of all the settings, as folder, dialogFolder and lastTable are changed below and
        // cleanup does not restore them.
        const ProgramSettings kept = testFlow().settings();
        testFlow().settings().folder = dir.path();
        testFlow().settings().dialogFolder = dir.path();
        testFlow().settings().lastTable = readLast.isEmpty() ? QString() : dir.filePath(readLast);
        testFlow().setLanguage(language, GameFlow::KeepChoice::No);
        QStringList selected;
        // Set up before the window opens, because the dialog comes up by itself and is modal. The
        // dialog is rejected, so no table is read. The lambda writes to a local by reference,
        // which is why the test waits for the result before it goes on.
        whenModal([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY(dialog);
            selected = dialog->selectedFiles();
            dialog->reject();
        });
        openForm<GameSelectWindow>();
        QTRY_VERIFY(!selected.isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Restored once the dialog is gone, but before the comparison: a failed QCOMPARE returns
        // at once and would leave the settings pointing into the temporary folder.
        testFlow().settings() = kept;
        QCOMPARE(selected, QStringList{dir.filePath(offered)});
    }

    void theWindowsSpeakTheLanguageInUse()
    {
        arrangeLateGame(Language::English);
        auto *trade = openDesigned(QStringLiteral("Form3"));
        QCOMPARE(trade->windowTitle(), QStringLiteral("What will you do this month?"));
        QVERIFY2(control<QPlainTextEdit>("Form3", "Text1")->toPlainText().startsWith(QStringLiteral("Player's cash: ¥1234567 / worth: ¥")),
                 qPrintable(control<QPlainTextEdit>("Form3", "Text1")->toPlainText()));
        // The author's own words, from the table.
        QCOMPARE(control<QPlainTextEdit>("Form3", "Text2")->toPlainText(), QStringLiteral("A quiet month off\nPrices stand still"));
        auto *market = openDesigned(QStringLiteral("Form2"));
        // The first line holds the prices that arrangeLateGame set, in the order of the assets.
        // There is no comma in ¥8800, unlike in the texts of yenText.
        QCOMPARE(market->findChild<QPlainTextEdit *>(QStringLiteral("Text2"))->toPlainText().section(u'\n', 0, 0),
                 QStringLiteral("USD ¥195  Stock A ¥8800  Stock B ¥4900  Stock C ¥1450  "));
        closeAllForms();
        // No file yet: the ranking the window shows is the one arranged.
        QFile::remove(testFlow().settings().rankingPath());
        openDesigned(QStringLiteral("Form5"));
        // The entries as the file holds them, told in English; the name as typed.
        const QString ranking = control<QPlainTextEdit>("Form5", "Text1")->toPlainText();
        QVERIFY2(ranking.startsWith(QStringLiteral("Kings of Gold: the BEST 30\n1. 12345678 (from 1000000) Player  2026/12/20\n")),
                 qPrintable(ranking));
        // Showing the entry in English has not changed the entry itself: it keeps the Japanese
        // wording, with the name beside it as it was given.
        QCOMPARE(testFlow().ranking()[0], QStringLiteral(" 12345678/1000000の時/Player  2026/12/20"));
        closeAllForms();
        auto *settlement = openDesigned(QStringLiteral("Form8"));
        QCOMPARE(settlement->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("The winner!! \nPlayer\nThank you for playing."));
        QVERIFY(settlement->findChild<QPlainTextEdit *>(QStringLiteral("KLL(1)"))->toPlainText().startsWith(QStringLiteral("COP-1\n\nUSD\n¥")));
    }

    // The windows of our own write money one way in each language, a change
    // with its sign; the designed windows keep their own forms.
    void moneyIsWrittenOneWayInEachLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<qint64>("yen");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("withSign");
        // The two ends of the range are the hard cases. The least value has no positive
        // counterpart in a qint64, so it cannot be written by negating it and putting a minus in
        // front.
        const qint64 most = std::numeric_limits<qint64>::max();
        const qint64 least = std::numeric_limits<qint64>::min();
        // Nothing gained and nothing lost has a sign of its own, ±. In Japanese the sign stands
        // before the digits and the unit after them, while in English the sign stands before the
        // ¥.
        QTest::newRow("ja nothing") << Language::Japanese << qint64(0) << "0円" << "±0円";
        QTest::newRow("ja a price") << Language::Japanese << qint64(900) << "900円" << "+900円";
        QTest::newRow("ja a total") << Language::Japanese << qint64(496000) << "496,000円" << "+496,000円";
        QTest::newRow("ja a loss") << Language::Japanese << qint64(-95800) << "-95,800円" << "-95,800円";
        QTest::newRow("ja the most") << Language::Japanese << most << "9,223,372,036,854,775,807円" << "+9,223,372,036,854,775,807円";
        QTest::newRow("ja the least") << Language::Japanese << least << "-9,223,372,036,854,775,808円" << "-9,223,372,036,854,775,808円";
        QTest::newRow("en nothing") << Language::English << qint64(0) << "¥0" << "±¥0";
        QTest::newRow("en a price") << Language::English << qint64(900) << "¥900" << "+¥900";
        QTest::newRow("en a total") << Language::English << qint64(496000) << "¥496,000" << "+¥496,000";
        QTest::newRow("en a loss") << Language::English << qint64(-95800) << "-¥95,800" << "-¥95,800";
        QTest::newRow("en the most") << Language::English << most << "¥9,223,372,036,854,775,807" << "+¥9,223,372,036,854,775,807";
        QTest::newRow("en the least") << Language::English << least << "-¥9,223,372,036,854,775,808" << "-¥9,223,372,036,854,775,808";
    }
    void moneyIsWrittenOneWayInEachLanguage()
    {
        QFETCH(Language, language);
        QFETCH(qint64, yen);
        QFETCH(QString, plain);
        QFETCH(QString, withSign);
        testFlow().setLanguage(language, GameFlow::KeepChoice::No);
        QCOMPARE(yenText(yen), plain);
        QCOMPARE(signedYenText(yen), withSign);
    }

    // The coach in English: its words and its money, the candidates named
    // with the table's English assets, nothing left in Japanese.
    void theCoachSpeaksTheLanguageInUse()
    {
        testFlow().setLanguage(Language::English, GameFlow::KeepChoice::No);
        year().startUp();
        readSample(Language::English);
        year().newGame(QStringLiteral("Player"), 37);
        testFlow().openTradingPhase();
        // Stops the timers of the windows open so far, so that the game does not move on while the
        // coach works. The coach is opened after this, and timers of its own are left to run.
        for (QWidget *top : QApplication::topLevelWidgets())
            for (QTimer *t : top->findChildren<QTimer *>())
                t->stop();
        testFlow().toggleCoach();
        CoachWindow *coach = testFlow().coachWindow();
        QVERIFY(coach);
        // The candidates and their figures are read when the coach has finished refining them,
        // which may take a while on a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(coach->refined(), 30000);
        QCOMPARE(coach->windowTitle(), QStringLiteral("Coach"));
        QStringList texts;
        for (const QLabel *l : coach->findChildren<QLabel *>())
            texts << l->text();
        const auto *table = coach->findChild<QTableWidget *>(QStringLiteral("candidates"));
        for (int c = 0; c < table->columnCount(); ++c)
            texts << table->horizontalHeaderItem(c)->text();
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                texts << table->item(r, c)->text();
        // The first candidate is to do nothing. The check looks at the end of the cell, as other
        // text may stand before the words.
        QVERIFY(table->item(0, 0)->text().endsWith(QStringLiteral("Do nothing")));
        // The whole cell must be an amount grouped in threes: "¥12,345" matches, "¥12345" does
        // not.
        QVERIFY2(QRegularExpression(QStringLiteral("^¥\\d{1,3}(,\\d{3})*$")).match(table->item(0, 3)->text()).hasMatch(),
                 qPrintable(table->item(0, 3)->text()));
        // Kana, kanji and full-width letters all lie above U+3000, so one bound catches them. The
        // yen sign of the English amounts is U+00A5 and passes.
        for (const QString &t : texts)
            for (QChar ch : t)
                QVERIFY2(ch.unicode() < 0x3000 && ch != u'円', qPrintable(t));
        // Whether the coach is on is one of the player's choices, and cleanup resets none but the
        // language and the windows.
        testFlow().choices().setCoachOn(false);
        closeAllForms();
    }

    // The hindsight of a year played in English: its money and its words
    // English, whichever asset was the best to hold.
    void theHindsightSpeaksTheLanguageInUse()
    {
        testFlow().setLanguage(Language::English, GameFlow::KeepChoice::No);
        EventTable table;
        QVERIFY(readEventFile(QStringLiteral(SAMPLES "/sample_en.txt"), table).ok());
        year().startUp();
        year().setTable(table);
        year().newGame(QStringLiteral("Player"), 30);
        playOn(year(), 12, sampleHumanTrades());
        testFlow().openSettlement();
        QWidget *hindsight = testFlow().hindsightWindow();
        // Without a window the failure prints the chart library's own message, which tells a
        // missing library from a fault in the texts.
        QVERIFY2(hindsight, qPrintable(chartLibraryError()));
        // The label holds rich text. Taken through a document fragment, the patterns below see the
        // words without tags between them.
        const QString summary = QTextDocumentFragment::fromHtml(hindsight->findChild<QLabel *>(QStringLiteral("summary"))->text()).toPlainText();
        // Accepts shares of one of the stocks or dollars, so the test does not depend on which
        // asset came out best with these trades.
        QVERIFY2(QRegularExpression(QStringLiteral("\\d{1,3}(,\\d{3})* (shares of Stock [ABC]|dollars \\(USD\\)) → ¥\\d{1,3}(,\\d{3})*")).match(summary).hasMatch(),
                 qPrintable(summary));
        QVERIFY2(QRegularExpression(QStringLiteral("your total is (\\+|-|±)¥\\d")).match(summary).hasMatch(), qPrintable(summary));
        QVERIFY2(!summary.contains(u'円'), qPrintable(summary));

        // The review of the year, on its page, in English too.
        auto *pages = hindsight->findChild<QTabWidget *>(QStringLiteral("pages"));
        QCOMPARE(pages->tabText(2), QStringLiteral("Your year"));
        auto *reviewSummary = hindsight->findChild<QLabel *>(QStringLiteral("reviewSummary"));
        // The review is filled in some time after the window opens, so an empty label means not
        // yet. The pages' texts are read after this wait.
        QTRY_VERIFY_WITH_TIMEOUT(!reviewSummary->text().isEmpty(), 60000);
        const QString review = QTextDocumentFragment::fromHtml(reviewSummary->text()).toPlainText();
        QVERIFY2(QRegularExpression(QStringLiteral("Accuracy\\s+\\d+\\.\\d \\(100 less the mean cost")).match(review).hasMatch(), qPrintable(review));
        QVERIFY2(review.contains(QStringLiteral("who knew the prices in advance")), qPrintable(review));
        auto *months = hindsight->findChild<QTableWidget *>(QStringLiteral("reviewMonths"));
        QCOMPARE(months->verticalHeaderItem(0)->text(), QStringLiteral("Cost"));
        // Each month's cell in the first row, the costs, explains itself in a tooltip, so a text
        // left untranslated in a single month is found.
        for (int m = 0; m < kWalks; ++m) {
            const QString tip = months->item(0, m)->toolTip();
            QVERIFY2(tip.contains(QStringLiteral("The coach's best: ")), qPrintable(tip));
            // Names aside, nothing Japanese.
            QVERIFY2(!QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]")).match(tip).hasMatch(), qPrintable(tip));
        }
    }

    void rankingEntriesAreShownInTheLanguageAndStoredAlike_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("english");
        QTest::newRow("one the game wrote") << QStringLiteral(" 3000000/100000の時/名無し様  2026/12/20")
                                            << QStringLiteral(" 3000000 (from 100000) 名無し様  2026/12/20");
        QTest::newRow("below zero") << QStringLiteral("-500/370000の時/ＣＯＰ－2  2026/01/02") << QStringLiteral("-500 (from 370000) ＣＯＰ－2  2026/01/02");
        // The name itself contains the words that end the starting sum. The split has to come at
        // the first of them: 1, from 2, and the name "3の時/". A split at the last one would take
        // part of the name for the sum.
        QTest::newRow("a name with the file's words") << QStringLiteral(" 1/2の時/3の時/  2026/12/20")
                                                      << QStringLiteral(" 1 (from 2) 3の時/  2026/12/20");
        // What does not have the form of an entry is shown unchanged, and so is an empty one.
        QTest::newRow("something else") << QStringLiteral("ranking damaged") << QStringLiteral("ranking damaged");
        QTest::newRow("empty") << QString() << QString();
    }
    void rankingEntriesAreShownInTheLanguageAndStoredAlike()
    {
        QFETCH(QString, stored);
        QFETCH(QString, english);
        // This first check runs in Japanese, where the shown text equals the stored one. The
        // language is switched after it.
        QCOMPARE(rankingEntryShown(stored), stored);
        testFlow().setLanguage(Language::English, GameFlow::KeepChoice::No);
        QCOMPARE(rankingEntryShown(stored), english);
        // Written while English is in use, and still with the Japanese words. That keeps the
        // stored form the same in both languages, so one pattern reads them all.
        QCOMPARE(rankingEntry(3000000, 100000, QStringLiteral("Player"), QDate(2026, 12, 20)),
                 QStringLiteral(" 3000000/100000の時/Player  2026/12/20"));
    }

    void theDesktopsLanguageDecides_data()
    {
        QTest::addColumn<QString>("languageList");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<Language>("expected");
        const auto en = Language::English;
        const auto ja = Language::Japanese;
        // The four texts are LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order. An empty one
        // counts as not set.
        QTest::newRow("nothing set") << "" << "" << "" << "" << ja;
        QTest::newRow("C") << "" << "" << "" << "C" << ja;
        QTest::newRow("POSIX") << "" << "" << "" << "POSIX" << ja;
        QTest::newRow("C.UTF-8") << "" << "" << "" << "C.UTF-8" << ja;
        QTest::newRow("Japanese") << "" << "" << "" << "ja_JP.UTF-8" << ja;
        QTest::newRow("English") << "" << "" << "" << "en_US.UTF-8" << en;
        QTest::newRow("British English") << "" << "" << "" << "en_GB" << en;
        // Japanese is the answer to every language other than the two, not just to none at all.
        QTest::newRow("German") << "" << "" << "" << "de_DE.UTF-8" << ja;
        QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "en_US.UTF-8" << "ja_JP.UTF-8" << en;
        // LC_ALL counts even when it says "C". It is not passed over in favour of the English
        // values behind it.
        QTest::newRow("LC_ALL over both") << "" << "C" << "en_US.UTF-8" << "en_US.UTF-8" << ja;
        QTest::newRow("LANGUAGE alone") << "en" << "" << "" << "" << en;
        QTest::newRow("LANGUAGE over LANG") << "ja" << "" << "" << "en_US.UTF-8" << ja;
        // The list is read from the left: French and German are not to be had, en_GB gives
        // English, and neither the ja behind it nor LANG is reached.
        QTest::newRow("LANGUAGE's first we have") << "fr:de:en_GB:ja" << "" << "" << "ja_JP.UTF-8" << en;
        // When nothing in the list can be had, the decision falls to the other variables, here
        // LANG.
        QTest::newRow("LANGUAGE of none we have") << "fr" << "" << "" << "en_US.UTF-8" << en;
        QTest::newRow("an English name with a modifier") << "" << "en_US.UTF-8@euro" << "" << "" << en;
        // Two matching letters are not enough. The language part of the name must be "en" as a
        // whole, as in en_GB or en_US.UTF-8.
        QTest::newRow("a word that begins like English") << "" << "" << "" << "eng" << ja;
    }
    void theDesktopsLanguageDecides()
    {
        QFETCH(QString, languageList);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(Language, expected);
        // The values go in as arguments, so the rows do not touch the environment of the running
        // test.
        QCOMPARE(desktopLanguage(languageList, lcAll, lcMessages, lang), expected);
    }

    void theTitlesMenuSwitchesAtOnceAndIsKept()
    {
        auto *title = openForm<TitleWindow>();
        QCOMPARE(title->windowTitle(), QStringLiteral("タイトル"));
        // Armed before the right click is sent, as the menu opens while that event is handled.
        whenMenu(QStringLiteral("language_en"));
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(20, 80), title->mapToGlobal(QPoint(20, 80)));
        QCoreApplication::sendEvent(title->findChild<QWidget *>(QStringLiteral("Image1")), &right);
        // The form is looked up anew on each try and the pointer from above is not used again,
        // since the switch may put another window in its place.
        QTRY_VERIFY(findForm<TitleWindow>() && findForm<TitleWindow>()->windowTitle() == QStringLiteral("Title"));
        QCOMPARE(languageInUse(), Language::English);
        QCOMPARE(findForm<TitleWindow>()->findChild<QPushButton *>(QStringLiteral("Command3"))->text(), QStringLiteral("Start"));
        // Kept with the other choices, for the next run.
        QCOMPARE(PlayerChoices(testFlow().settings().choicesFile).language(), std::optional<Language>(Language::English));
        QCOMPARE(QSettings(testFlow().settings().choicesFile, QSettings::IniFormat).value(QStringLiteral("language")).toString(),
                 QStringLiteral("en"));
        // The menu stored a choice, while cleanup switches with KeepChoice::No. The stored one is
        // therefore set back here.
        testFlow().choices().setLanguage(Language::Japanese);
    }

    void theMarketsMenuSwitchesTheGameInPlay()
    {
        arrangeLateGame(Language::Japanese);
        auto *market = openDesigned(QStringLiteral("Form2"));
        // Japanese before the switch, so that the English text further down is known to come from
        // the menu.
        QVERIFY(market->findChild<QPlainTextEdit *>(QStringLiteral("Text2"))->toPlainText().contains(QStringLiteral("Ａ株")));
        whenMenu(QStringLiteral("language_en"));
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(20, 20), market->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(market, &right);
        QTRY_COMPARE(languageInUse(), Language::English);
        // The names of the game in play follow at once; its windows' texts from their next drawing.
        QCOMPARE(game().assetName[1], QStringLiteral("Stock A"));
        QCOMPARE(game().playerName[2], QStringLiteral("COP-2"));
        QCOMPARE(game().record.assetName[0], QStringLiteral("USD"));
        // openDesigned stopped the window's timers, so the next drawing has to be asked for by
        // hand.
        static_cast<MarketWindow *>(market)->onRefreshTimer();
        QVERIFY(market->findChild<QPlainTextEdit *>(QStringLiteral("Text2"))->toPlainText().startsWith(QStringLiteral("USD ¥")));
        QVERIFY(market->findChild<QPlainTextEdit *>(QStringLiteral("Text3"))->toPlainText().startsWith(QStringLiteral("Month 11  Square 34")));
        testFlow().choices().setLanguage(Language::Japanese);
    }

    void theHelpIsReadInTheLanguageInUse()
    {
        const QString data = QStringLiteral(SAMPLES);
        const QString saved = programFolder();
        // The help is looked for from the program's folder, which for this test is the samples
        // folder. The old one is put back at the end.
        setProgramFolder(data);
        for (Language language : {Language::Japanese, Language::English}) {
            testFlow().setLanguage(language, GameFlow::KeepChoice::No);
            showHelp();
            QTextBrowser *help = nullptr;
            // The assignment sits inside the condition, so the window is looked up again on each
            // try until it is there and is a text browser.
            QTRY_VERIFY((help = qobject_cast<QTextBrowser *>(topWindow("Help"))));
            const bool english = language == Language::English;
            QCOMPARE(help->windowTitle(), english ? QStringLiteral("ZELMORA Rules") : QStringLiteral("ZELMORA ルール"));
            QVERIFY(help->toPlainText().contains(english ? QStringLiteral("The Rule Book") : QStringLiteral("ルールブック")));
            // The same anchors, so F1 and the contents work alike.
            for (const char *anchor : {"contents", "start", "trade", "board", "ranking", "editor", "keys", "file", "charts"})
                QVERIFY2(help->toHtml().contains(QStringLiteral("name=\"%1\"").arg(QLatin1String(anchor))), anchor);
        }
        setProgramFolder(saved);
    }

    void theEnglishSamplePlaysAsWellAsTheJapanese()
    {
        EventTable english;
        EventTable japanese;
        QVERIFY(readEventFile(QStringLiteral(SAMPLES "/sample_en.txt"), english).ok());
        QVERIFY(readEventFile(QStringLiteral(SAMPLES "/sample.txt"), japanese).ok());
        // The result lists what is wrong with the table, so an empty one means that the English
        // sample passes the check with the asset names in use.
        QVERIFY(checkTable(english, assetNames()).isEmpty());
        // Its own words, not the Japanese table's.
        int differentPrices = 0;
        for (int i = 0; i < kEvents; ++i) {
            QVERIFY2(!english[i][kDescriptionColumn].isEmpty(), qPrintable(QString::number(i)));
            // Plain ASCII is required, so a stray kanji or full-width letter in a description
            // stops the test and prints that description.
            for (QChar c : english[i][kDescriptionColumn])
                QVERIFY2(c.unicode() < 0x80, qPrintable(english[i][kDescriptionColumn]));
            // The first kAssets columns of an event hold its figures for the assets. Each
            // comparison adds 1 where the two tables differ.
            for (int j = 0; j < kAssets; ++j)
                differentPrices += english[i][j] != japanese[i][j];
        }
        // A translation that kept the Japanese figures would count 0 here. More than 20 differing
        // cells show a table with figures of its own.
        QVERIFY(differentPrices > 20);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included at the end, where the class is already known.
ZELMORA_TEST_MAIN(TestEnglish)
#include "test_english.moc"
