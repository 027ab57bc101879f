#pragma once
// Shared by the window tests: the application set up as the program does,
// one game flow in a temporary program folder, and answering modal dialogs
// from a timer.
#include "YearScene.h"
#include "App.h"
#include "BoardWindow.h"
#include "Dialogs.h"
#include "Fonts.h"
#include "EditorWindow.h"
#include "GameFlow.h"
#include "GameSelectWindow.h"
#include "GameWindow.h"
#include "MarketWindow.h"
#include "RivalsWindow.h"
#include "SettlementWindow.h"
#include "TitleWindow.h"
#include "TradeWindow.h"
#include "Twips.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QHash>
#include <QKeySequence>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Runs answer(dialog) on the next modal dialog that appears, polling every 20 ms.
inline void whenModal(std::function<void(QWidget *)> answer, int timeoutMs = 10000)
{
    // Owned by the application, so a watch still waiting when the test ends is freed with it.
    auto *t = new QTimer(QCoreApplication::instance());
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, elapsed, answer, timeoutMs] {
        *elapsed += 20;
        if (QWidget *w = QApplication::activeModalWidget()) {
            t->stop();
            t->deleteLater();
            answer(w);
        } else if (*elapsed > timeoutMs) {
            t->stop();
            t->deleteLater();
        }
    });
    t->start(20);
}

// Picks path in a file dialog and accepts it (accept() is protected in QFileDialog).
// selectFile() leaves the name box alone while it has focus, so type into it.
inline void chooseFile(QWidget *w, const QString &path)
{
    auto *dlg = qobject_cast<QFileDialog *>(w);
    QVERIFY2(dlg, "expected a file dialog");
    if (QWidget *f = dlg->focusWidget())
        f->clearFocus();
    // A file the dialog selected itself would stand over the name typed, as
    // it does not when a person types with the name box focused.
    for (const char *view : {"listView", "treeView"})
        if (auto *v = dlg->findChild<QAbstractItemView *>(QLatin1String(view)))
            v->clearSelection();
    if (auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    else
        dlg->selectFile(path);
    static_cast<QDialog *>(dlg)->accept();
}

inline void cancelDialog(QWidget *w) { static_cast<QDialog *>(w)->reject(); }

// An answer for a file dialog: path chosen.
inline std::function<void(QWidget *)> pick(const QString &path)
{
    return [path](QWidget *w) { chooseFile(w, path); };
}

// Answers the next modal dialogs one after another, each with the dialog up at that moment.
inline void answerInTurn(QList<std::function<void(QWidget *)>> answers)
{
    if (answers.isEmpty())
        return;
    auto first = answers.takeFirst();
    whenModal([first, answers](QWidget *w) {
        // Armed before answering: the next dialog comes up as this one closes.
        answerInTurn(answers);
        first(w);
    });
}

// Clicks the button of a message box with the given role and returns its text.
inline QString answerMessage(QWidget *w, QMessageBox::StandardButton button)
{
    auto *box = qobject_cast<QMessageBox *>(w);
    if (!box)
        return QString();
    QString text = box->text();
    box->button(button)->click();
    return text;
}

// Closes every top-level window the test left behind.
inline void closeAllForms()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            closeWindow(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The test program's one game flow, made by ZELMORA_TEST_MAIN.
inline std::unique_ptr<GameFlow> &testFlowSlot()
{
    static std::unique_ptr<GameFlow> flow;
    return flow;
}
inline GameFlow &testFlow() { return *testFlowSlot(); }
inline Year &year() { return testFlow().year(); }
// The game's state, for a test to arrange a scene in.
inline GameState &game() { return arrange(year()).state(); }
inline QString programFolder() { return testFlow().settings().folder; }
inline void setProgramFolder(const QString &dir)
{
    testFlow().settings().folder = dir;
    testFlow().settings().rankingFolder = dir;
    testFlow().settings().dialogFolder = dir;
}
// The date the test flow's settlements enter into the ranking, whenever the test runs.
inline QDate settlementDay() { return QDate(2026, 12, 20); }
inline void setTimerScale(double scale) { testFlow().settings().timerScale = scale; }
inline void showHelp() { testFlow().showHelp(); }

// Changes the game's table, as reading a file does.
inline void arrangeTable(const std::function<void(EventTable &)> &change)
{
    EventTable t = year().table();
    change(t);
    arrange(year()).table(t);
}

template <class W>
W *findForm();

// The table as the open editor holds it, or the game's when no editor is open.
inline EventTable shownTable()
{
    if (auto *e = findForm<EditorWindow>())
        return e->document();
    return year().table();
}

// Opens one window through the flow, wired as in a game.
template <class W>
W *openForm()
{
    GameFlow &f = testFlow();
    if constexpr (std::is_same_v<W, TitleWindow>)
        return f.openTitle();
    else if constexpr (std::is_same_v<W, GameSelectWindow>)
        return f.openGameSelect();
    else if constexpr (std::is_same_v<W, EditorWindow>)
        return f.openEditor();
    else if constexpr (std::is_same_v<W, RivalsWindow>)
        return f.openRivals();
    else if constexpr (std::is_same_v<W, TradeWindow>)
        return f.openTrade();
    else if constexpr (std::is_same_v<W, MarketWindow>)
        return f.openMarket();
    else if constexpr (std::is_same_v<W, BoardWindow>) {
        // A scene opens the board wherever the year was arranged.
        if (!year().tradingOver() || year().phase() != YearPhase::Trading)
            arrange(year()).tradingOver();
        return f.openBoard();
    } else {
        if (year().phase() != YearPhase::Settled)
            arrange(year()).phase(YearPhase::Settled);
        return f.openSettlement();
    }
}

// The open window of a class, or nullptr.
template <class W>
W *findForm()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (W *f = qobject_cast<W *>(w); f && f->isVisible() && !isClosed(f))
            return f;
    return nullptr;
}

// A QApplication set up as main() does, for QTEST_MAIN-style tests.
#define ZELMORA_TEST_MAIN(TestObject)                                                   \
    int main(int argc, char *argv[])                                                    \
    {                                                                                   \
        QApplication app(argc, argv);                                                   \
        setupApplication(app);                                                          \
        app.setQuitOnLastWindowClosed(false);                                           \
        QTemporaryDir dir;                                                              \
        StartOptions options;                                                           \
        options.folder = dir.path();                                                    \
        testFlowSlot() = startGame(options, false);                                     \
        testFlow().settings().settlementDate = settlementDay();                         \
        int status = 0;                                                                 \
        {                                                                               \
            TestObject tc;                                                              \
            status = QTest::qExec(&tc, argc, argv);                                     \
        }                                                                               \
        closeAllForms();                                                                \
        testFlowSlot().reset();                                                         \
        return status;                                                                  \
    }

// The driver that a replayed game needs: where a game starts, the game's
// state and its random source. Everything else is found by object name.
inline void openTitleWindow() { testFlow().openTitle(); }
inline auto &gameState() { return game(); }
inline void pinSeed(std::uint64_t seed) { year().pinSeed(seed); }

// The visible top-level window with this object name, or nullptr.
inline QWidget *topWindow(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name) && !isClosed(w))
            return w;
    return nullptr;
}

// A control of the window with this object name, found by its own object name.
template <class W>
W *control(const char *window, const char *name)
{
    QWidget *w = topWindow(window);
    W *c = w ? w->findChild<W *>(QString::fromLatin1(name)) : nullptr;
    if (!c)
        qWarning("no %s in %s", name, window);
    return c;
}

inline void click(const char *window, const char *name) { QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton); }

// Works a slider as a player does and compares the value after each step:
// a click gives it the focus (it takes Tab too), the value is set to from,
// then each step in turn, a key by its name ("Right", "PgDown", "Home") or a
// click on one of its parts ("click AddLine", "click SubPage").
inline void checkSliderSteps(QScrollBar *slider, int from, const QStringList &steps, const QList<int> &expected)
{
    QVERIFY(slider);
    QVERIFY(slider->focusPolicy() & Qt::TabFocus);
    slider->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(slider->window()));
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, slider->rect().center());
    QVERIFY(slider->hasFocus());
    slider->setValue(from);
    const QHash<QString, QStyle::SubControl> parts = {{QStringLiteral("AddLine"), QStyle::SC_ScrollBarAddLine},
                                                      {QStringLiteral("SubLine"), QStyle::SC_ScrollBarSubLine},
                                                      {QStringLiteral("AddPage"), QStyle::SC_ScrollBarAddPage},
                                                      {QStringLiteral("SubPage"), QStyle::SC_ScrollBarSubPage}};
    QList<int> values;
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("click "))) {
            const QString part = step.mid(6);
            QVERIFY2(parts.contains(part), qPrintable(step));
            QStyleOptionSlider opt;
            opt.initFrom(slider);
            opt.subControls = QStyle::SC_All;
            opt.orientation = slider->orientation();
            if (slider->orientation() == Qt::Horizontal)
                opt.state |= QStyle::State_Horizontal;
            opt.minimum = slider->minimum();
            opt.maximum = slider->maximum();
            opt.sliderPosition = opt.sliderValue = slider->value();
            opt.singleStep = slider->singleStep();
            opt.pageStep = slider->pageStep();
            const QRect r = slider->style()->subControlRect(QStyle::CC_ScrollBar, &opt, parts.value(part), slider);
            QVERIFY2(!r.isEmpty(), qPrintable(step));
            QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, r.center());
        } else {
            const QKeySequence key = QKeySequence::fromString(step);
            QVERIFY2(key.count() == 1, qPrintable(step));
            QTest::keyClick(slider, key[0].key(), key[0].keyboardModifiers());
        }
        values << slider->value();
    }
    QCOMPARE(values, expected);
}
