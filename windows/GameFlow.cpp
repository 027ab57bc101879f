#include "GameFlow.h"
#include "BoardWindow.h"
#include "ChartWindows.h"
#include "Dialogs.h"
#include "EditorWindow.h"
#include "GameSelectWindow.h"
#include "MarketWindow.h"
#include "RivalsWindow.h"
#include "SettlementWindow.h"
#include "TitleWindow.h"
#include "TradeWindow.h"
#include "WaitNotice.h"
#include "MarketMenu.h"
#include "ProgramKeys.h"
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTimer>

namespace {
// Stands an open window right under another one's frame.
void standUnder(QWidget *lower, QWidget *upper)
{
    const QRect above = upper->frameGeometry();
    lower->move(lower->frameGeometry().left(), above.top() + above.height());
}

bool isOpen(QWidget *w) { return w && !isClosed(w); }
} // namespace

GameFlow::GameFlow(ProgramSettings settings, QObject *parent)
    : QObject(parent), settings_(std::move(settings)), choices_(settings_.choicesFile),
      keys_(new ProgramKeys([this](const QWidget *window) { return inPlay(window); }, this))
{
    if (settings_.dialogFolder.isEmpty())
        settings_.dialogFolder = settings_.folder;
    connect(keys_, &ProgramKeys::helpRequested, this, &GameFlow::showHelp);
    connect(keys_, &ProgramKeys::musicToggled, this, [this] { choices_.setMusicOn(!choices_.musicOn()); });
    connect(keys_, &ProgramKeys::chartToggled, this, &GameFlow::toggleHistory);
}

GameFlow::~GameFlow()
{
    // No key reaches a flow half gone.
    delete keys_;
    delete help_.data();
}

// The next window opens first, then w closes: the other way round Qt would quit.
template <class Open>
std::function<void()> GameFlow::handOver(QWidget *w, Open open)
{
    return [this, w, open] {
        (this->*open)();
        closeWindow(w);
    };
}

TitleWindow *GameFlow::openTitle()
{
    year_.startUp();
    auto *w = new TitleWindow(settings_.timerScale);
    title_ = w;
    // The language is chosen from a menu of its own, beside the designed controls.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint &at) { showTitleMenu(w->mapToGlobal(at)); });
    connect(w, &TitleWindow::startClicked, this, handOver(w, &GameFlow::openGameSelect));
    connect(w, &TitleWindow::editorClicked, this, handOver(w, &GameFlow::openEditor));
    connect(w, &TitleWindow::rulesClicked, this, &GameFlow::showHelp);
    openWindow(w);
    return w;
}

GameSelectWindow *GameFlow::openGameSelect()
{
    // A damaged ranking shows what could be read; it is kept as ranking.dat.bak before the next save.
    year_.readRanking(settings_.rankingPath());
    auto *w = new GameSelectWindow(year_, settings_);
    connect(w, &GameSelectWindow::cancelled, this, handOver(w, &GameFlow::openTitle));
    connect(w, &GameSelectWindow::tableChosen, this, [this](const EventTable &table) { year_.setTable(table); });
    connect(w, &GameSelectWindow::startClicked, this, [this, w](const QString &name, int startUnits) {
        year_.newGame(name, startUnits);
        handOver(w, &GameFlow::openTradingPhase)();
    });
    openWindow(w);
    return w;
}

EditorWindow *GameFlow::openEditor()
{
    auto *w = new EditorWindow(year_.table(), year_.state().assetName, settings_);
    // What the author typed stays the game's table, as the title leaves it.
    connect(w, &EditorWindow::left, this, [this, w] {
        year_.setTable(w->document());
        handOver(w, &GameFlow::openTitle)();
    });
    connect(w, &EditorWindow::tableLoaded, this, [this, w](const EventTable &table) {
        year_.setTable(table);
        handOver(w, &GameFlow::openEditor)();
    });
    connect(w, &EditorWindow::balanceLabRequested, this, [this, w](const EventTable &table) { openBalanceLabFor(w, table); });
    openWindow(w);
    return w;
}

RivalsWindow *GameFlow::openRivals()
{
    year_.beginComputerTrading();
    auto *w = new RivalsWindow(year_, settings_.timerScale);
    rivals_ = w;
    connect(w, &RivalsWindow::stepDue, this, &GameFlow::onComputerStep);
    openWindow(w);
    return w;
}

TradeWindow *GameFlow::openTrade()
{
    auto *w = new TradeWindow(year_, settings_.timerScale);
    trade_ = w;
    connect(w, &TradeWindow::tradeRequested, this, &GameFlow::onTrade);
    connect(w, &TradeWindow::doneClicked, this, &GameFlow::onHumanDone);
    openWindow(w, [this] { stackTradingWindows(); });
    return w;
}

MarketWindow *GameFlow::openMarket()
{
    auto *w = new MarketWindow(year_, settings_);
    market_ = w;
    connect(w, &MarketWindow::clockRead, this, [this](const QString &timeOfDay) { year_.clockCheck(timeOfDay); });
    connect(w, &MarketWindow::endConfirmed, this, &GameFlow::endProgram);
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint &at) { showMarketMenu(w->mapToGlobal(at)); });
    // In month 0 the trade window opens first and could not move this one yet.
    openWindow(w, [this] { stackTradingWindows(); });
    return w;
}

BoardWindow *GameFlow::openBoard()
{
    year_.startWalk();
    auto *w = new BoardWindow(year_, settings_.timerScale);
    board_ = w;
    connect(w, &BoardWindow::walkTickDue, this, &GameFlow::onWalkTick);
    openWindow(w, [this] { placeMarketUnderBoard(); });
    whenOnScreen(w, w, [this] { placeMarketUnderBoard(); });
    return w;
}

SettlementWindow *GameFlow::openSettlement()
{
    auto *w = new SettlementWindow(year_, year_.settle(), settings_.timerScale);
    connect(w, &SettlementWindow::theEndClicked, this, &GameFlow::closeCharts);
    connect(w, &SettlementWindow::theEndClicked, this, handOver(w, &GameFlow::openTitle));
    openWindow(w);
    // Saved with the settlement on the screen, so that a wait for another
    // copy's save can be told beside it.
    if (settings_.makeRankingFolder)
        QDir().mkpath(settings_.rankingFolder);
    const QString path = settings_.rankingPath();
    WaitNotice notice(w, tr("ほかのZELMORAがランキングを保存し終わるのを待っています…"));
    w->showSaveResult(year_.recordInRanking(path, QDate::currentDate(), [&notice] { notice.show(); }), path);
    // The year in hindsight, beside the settlement.
    if (hindsight_)
        hindsight_->close();
    hindsight_ = openHindsightWindow(year_.state());
    return w;
}

void GameFlow::openTradingPhase()
{
    // A new game's chart starts again from its opening.
    if (year_.state().month == 0)
        refreshHistory();
    openRivals();
    openTrade();
    if (!isOpen(market_))
        openMarket();
}

void GameFlow::onComputerStep()
{
    year_.computerStep();
    if (year_.tradingOver())
        onTradingOver();
}

void GameFlow::onHumanDone()
{
    year_.finishHumanTrading();
    if (year_.tradingOver())
        onTradingOver();
}

void GameFlow::onTrade(int asset, bool buy, qint64 quantity) { year_.trade(asset, buy, quantity); }

void GameFlow::onWalkTick()
{
    const Tick t = year_.walkTick();
    if (isOpen(board_))
        board_->showTick(t);
    if ((t.advanced || t.over) && isOpen(market_))
        market_->showPriceList();
    if (!t.over)
        return;
    // Once the month's prices are final, the month is in the record.
    refreshHistory();
    onWalkOver();
}

void GameFlow::onTradingOver()
{
    // Once: the trading windows are gone after this.
    if (!isOpen(trade_))
        return;
    QPointer<RivalsWindow> rivals = rivals_;
    QPointer<TradeWindow> trade = trade_;
    openBoard();
    closeWindow(rivals);
    closeWindow(trade);
}

void GameFlow::onWalkOver()
{
    QPointer<BoardWindow> board = board_;
    if (year_.state().month >= kWalks) {
        openSettlement();
        closeWindow(market_);
    } else {
        openTradingPhase();
    }
    closeWindow(board);
}

void GameFlow::stackTradingWindows()
{
    if (!isOpen(trade_) || !isOpen(market_))
        return;
    standUnder(market_, trade_);
    if (isOpen(rivals_))
        standUnder(rivals_, market_);
    // Stacked again when each first stands framed on the screen.
    for (QWidget *w : {static_cast<QWidget *>(trade_), static_cast<QWidget *>(market_), static_cast<QWidget *>(rivals_)})
        if (w && !w->property("zelmoraStackWatched").toBool()) {
            w->setProperty("zelmoraStackWatched", true);
            QPointer<TradeWindow> trade = trade_;
            whenOnScreen(w, trade_, [this, trade] {
                if (isOpen(trade))
                    stackTradingWindows();
            });
        }
}

void GameFlow::placeMarketUnderBoard()
{
    if (isOpen(market_) && isOpen(board_))
        standUnder(market_, board_);
}

void GameFlow::endProgram()
{
    QApplication::closeAllWindows();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<GameWindow *>(w))
            closeWindow(w);
    QCoreApplication::exit(0);
}

void GameFlow::showHelp() { ::showHelp(help_, settings_.folder); }

void GameFlow::toggleHistory()
{
    if (history_) {
        history_->close();
        return;
    }
    history_ = openHistoryWindow(year_.state());
    if (!history_)
        showError(QApplication::activeWindow(), tr("グラフを開けません。\n") + chartLibraryError());
}

bool GameFlow::inPlay(const QWidget *window) const
{
    for (const QWidget *w : {static_cast<QWidget *>(market_), static_cast<QWidget *>(trade_), static_cast<QWidget *>(rivals_),
                             static_cast<QWidget *>(board_), history_.data()})
        if (w && w == window)
            return true;
    return false;
}

void GameFlow::refreshHistory()
{
    if (history_)
        refreshHistoryWindow(history_);
}

void GameFlow::openBalanceLabFor(EditorWindow *editor, const EventTable &table)
{
    // One lab at a time, on the table as it stands now.
    if (balanceLab_)
        balanceLab_->close();
    balanceLab_ = openBalanceLab(table, year_.state().assetName);
    if (!balanceLab_) {
        showError(editor, tr("バランス検証を開けません。\n") + chartLibraryError());
        return;
    }
    balanceLab_->setAttribute(Qt::WA_QuitOnClose, false);
    connectGoToEvent(balanceLab_, editor, [editor](int event) { editor->showEventPage(event); });
    connect(editor, &QObject::destroyed, balanceLab_, &QWidget::close);
}

void GameFlow::closeCharts()
{
    for (QWidget *w : {history_.data(), hindsight_.data()})
        if (w)
            w->close();
}

void GameFlow::showMarketMenu(const QPoint &globalPos)
{
    ::showMarketMenu(globalPos, choices_, history_ != nullptr, [this] { toggleHistory(); },
                     [this](Language language) { setLanguage(language); });
}

void GameFlow::showTitleMenu(const QPoint &globalPos)
{
    ::showLanguageMenu(globalPos, [this](Language language) { setLanguage(language); });
}

void GameFlow::setLanguage(Language language, KeepChoice keep)
{
    useLanguage(language);
    year_.nameInLanguageInUse();
    if (keep == KeepChoice::Yes)
        choices_.setLanguage(language);
    // After the menu that chose it has gone.
    if (isOpen(title_))
        QTimer::singleShot(0, this, [this] {
            if (isOpen(title_))
                handOver(title_, &GameFlow::openTitle)();
        });
}
