#include "GameFlow.h"
#include "DataFolders.h"
#include "BoardWindow.h"
#include "CoachWindow.h"
#include "ChartLibrary.h"
#include "ChartWindows.h"
#include "Dialogs.h"
#include "DrillWindow.h"
#include "Drill.h"
#include "EditorWindow.h"
#include "GameSelectWindow.h"
#include "LevelWindow.h"
#include "OwnWindowPlace.h"
#include "MarketWindow.h"
#include "RivalsWindow.h"
#include "SettlementWindow.h"
#include "TitleWindow.h"
#include "TradeWindow.h"
#include "TutorOfTrading.h"
#include "TutorWindow.h"
#include "WaitNotice.h"
#include "MarketMenu.h"
#include "ProgramKeys.h"
#include "Level.h"
#include "Ranking.h"
#include "YearLine.h"
#include "YearWindow.h"
#include "EventFile.h"
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

namespace {
// Stands an open window right under another one's frame.
void standUnder(QWidget *lower, QWidget *upper)
{
    const QRect above = upper->frameGeometry();
    lower->move(lower->frameGeometry().left(), above.top() + above.height());
}

bool isOpen(QWidget *w) { return w && !isClosed(w); }

// Closes follower once the program hides leader, as closing it does (a
// window minimised is hidden by the window system, not the program).
class ClosesWith : public QObject {
public:
    ClosesWith(QWidget *leader, QWidget *follower) : QObject(follower), follower_(follower) { leader->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && !e->spontaneous() && follower_)
            follower_->close();
        return false;
    }

private:
    QPointer<QWidget> follower_;
};
} // namespace

GameFlow::GameFlow(ProgramSettings settings, QObject *parent)
    : QObject(parent), settings_(std::move(settings)),
      session_([this] {
          return KeepingPlaces{settings_.rankingPath(), settings_.yearSavePath(), settings_.makeRankingFolder ? settings_.rankingFolder : QString()};
      }),
      year_(session_.year()), choices_(settings_.choicesFile),
      keys_(new ProgramKeys([this](const QWidget *window) { return inPlay(window); },
                            [this](const QWidget *window) { return window && (window == title_ || window == yearWindow_); }, this))
{
    if (settings_.dialogFolder.isEmpty())
        settings_.dialogFolder = settings_.folder;
    connect(&session_, &YearSession::tradingOver, this, &GameFlow::onTradingOver);
    connect(&session_, &YearSession::phaseChanged, this, &GameFlow::onPhaseChanged);
    // The game goes on: only its continuing is at stake.
    connect(&session_, &YearSession::saveFailed, this, [](const QString &error) {
        showError(QApplication::activeWindow(), tr("この一年の続きを保存できませんでした。このまま遊べますが、途中でやめると続きからは遊べません。\n") + error);
    });
    connect(keys_, &ProgramKeys::helpRequested, this, &GameFlow::showHelp);
    connect(keys_, &ProgramKeys::musicToggled, this, [this] { choices_.setMusicOn(!choices_.musicOn()); });
    connect(keys_, &ProgramKeys::chartToggled, this, &GameFlow::toggleHistory);
    connect(keys_, &ProgramKeys::coachToggled, this, &GameFlow::toggleCoach);
    connect(keys_, &ProgramKeys::yearWindowRequested, this, &GameFlow::openYearWindow);
    tutor_ = new TutorOfTrading(year_, [this] { return choices_.tutorSeverity(); }, this);
    connect(tutor_, &TutorOfTrading::pressAllowed, this, [this](const TradePress &press) {
        if (isOpen(trade_))
            trade_->carryOut(press);
    });
    connect(tutor_, &TutorOfTrading::coachAsked, this, [this] {
        if (!coachOpen())
            toggleCoach();
    });
    // Kept at once, as a look at the coach is.
    connect(tutor_, &TutorOfTrading::spoke, this, [this] {
        session_.markTutored();
    });
}

GameFlow::~GameFlow()
{
    // No key reaches a flow half gone, and no window outlives the year it shows.
    delete keys_;
    delete help_.data();
    for (const QPointer<QWidget> &w : std::as_const(windows_))
        delete w.data();
}

template <class W>
W *GameFlow::owned(W *w)
{
    // Those gone already are dropped as the list grows.
    windows_.removeAll(nullptr);
    windows_.append(w);
    return w;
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
    tutor_->monthClosed();
    year_.startUp();
    session_.setTablePath({});
    saveProblem_.clear();
    session_.setChallenged({});
    auto *w = owned(new TitleWindow(settings_.timerScale));
    title_ = w;
    // The language is chosen from a menu of its own, beside the designed controls.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint &at) { showTitleMenu(w->mapToGlobal(at)); });
    connect(w, &TitleWindow::startClicked, this, handOver(w, &GameFlow::openGameSelect));
    connect(w, &TitleWindow::editorClicked, this, handOver(w, &GameFlow::openEditor));
    connect(w, &TitleWindow::rulesClicked, this, &GameFlow::showHelp);
    openWindow(w);
    openYearWindow();
    return w;
}

GameSelectWindow *GameFlow::openGameSelect() { return openGameSelectFor({}); }

GameSelectWindow *GameFlow::openGameSelectFor(const YearChoice &choice)
{
    year_.chooseGame();
    // A damaged ranking shows what could be read; it is kept as ranking.dat.bak before the next save.
    ::readRanking(settings_.rankingPath(), ranking_);
    // Until a table is read the dialog offers the sample of the language in
    // use, also in place of the other language's.
    QString offered = settings_.lastTable;
    const QDir data(settings_.folder);
    const Language other = languageInUse() == Language::English ? Language::Japanese : Language::English;
    if (offered.isEmpty() || QFileInfo(offered) == QFileInfo(data.filePath(sampleTableName(other))))
        offered = data.filePath(sampleTableName(languageInUse()));
    auto *w = owned(new GameSelectWindow(year_, ranking_, settings_.timerScale, {settings_.rankingPath(), settings_.dialogFolder, offered}));
    connect(w, &GameSelectWindow::dialogFolderChanged, this, [this](const QString &folder) { settings_.dialogFolder = folder; });
    if (choice.kind == YearChoice::Code)
        w->playYearOf(choice.code);
    connect(w, &GameSelectWindow::cancelled, this, handOver(w, &GameFlow::openTitle));
    connect(w, &GameSelectWindow::tableChosen, this, [this](const EventTable &table, const QString &path) {
        year_.setTable(table);
        session_.setTablePath(QFileInfo(path).absoluteFilePath());
        settings_.lastTable = path;
    });
    connect(w, &GameSelectWindow::startClicked, this, [this, w, choice](const QString &name, int startUnits) {
        const YearStart::Kind kind = choice.kind == YearChoice::Code    ? YearStart::Code
                                     : choice.kind == YearChoice::Today ? YearStart::Today
                                                                        : YearStart::New;
        session_.begin({kind, choice.code, QDate::currentDate(), name, startUnits});
        handOver(w, &GameFlow::openTradingPhase)();
    });
    openWindow(w);
    if (choice.kind != YearChoice::New)
        showYearLine(w, choice.kind == YearChoice::Code ? YearLine::codeLine(choice.code) : YearLine::todayLine(QDate::currentDate()));
    return w;
}

void GameFlow::showYearLine(GameSelectWindow *select, const QString &line)
{
    // The designed window cannot say it: a line beside it, going with it.
    auto *w = owned(new YearLine(line));
    new ClosesWith(select, w);
    w->standBeside(select);
    w->show();
    QPointer<GameSelectWindow> owner = select;
    whenOnScreen(select, w, [w, owner] {
        if (isOpen(owner))
            w->standBeside(owner);
    });
}

EditorWindow *GameFlow::openEditor()
{
    auto *w = owned(new EditorWindow(year_.table(), year_.state().assetName, settings_.timerScale, settings_.dialogFolder));
    connect(w, &EditorWindow::dialogFolderChanged, this, [this](const QString &folder) { settings_.dialogFolder = folder; });
    // What the author typed stays the game's table, as the title leaves it.
    connect(w, &EditorWindow::left, this, [this, w] {
        year_.setTable(w->document());
        handOver(w, &GameFlow::openTitle)();
    });
    connect(w, &EditorWindow::tableLoaded, this, [this, w](const EventTable &table) {
        year_.setTable(table);
        handOver(w, &GameFlow::openEditor)();
    });
    connect(w, &EditorWindow::balanceLabRequested, this, [this, w](const EventTable &table, const EventTable &asItWas) {
        openBalanceLabFor(w, table, asItWas);
    });
    openWindow(w);
    return w;
}

RivalsWindow *GameFlow::openRivals()
{
    auto *w = owned(new RivalsWindow(year_, settings_.timerScale));
    rivals_ = w;
    // A tick of a window closed since asks for nothing.
    connect(w, &RivalsWindow::stepDue, this, [this, w] {
        if (rivals_ == w && isOpen(w))
            session_.step();
    });
    connect(&session_, &YearSession::positionChanged, w, &RivalsWindow::showPosition);
    openWindow(w);
    return w;
}

TradeWindow *GameFlow::openTrade()
{
    auto *w = owned(new TradeWindow(year_, settings_.timerScale));
    trade_ = w;
    connect(w, &TradeWindow::tradeRequested, &session_, &YearSession::trade);
    connect(w, &TradeWindow::doneClicked, &session_, &YearSession::finishHumanTrading);
    w->setPressCheck([this](const TradePress &press) { return tutor_->check(press); });
    openWindow(w, [this] { stackTradingWindows(); });
    tutor_->monthOpened(w);
    return w;
}

MarketWindow *GameFlow::openMarket()
{
    auto *w = owned(new MarketWindow(year_, settings_));
    market_ = w;
    connect(w, &MarketWindow::clockRead, this, &GameFlow::clockCheck);
    // The prices of the month as the walk moves them.
    connect(&session_, &YearSession::walkTicked, w, [this, w](const Tick &t) {
        if ((t.advanced || t.over) && market_ == w && isOpen(w))
            w->showPriceList();
    });
    // A year given up keeps no save.
    connect(w, &MarketWindow::endConfirmed, this, [this] {
        session_.giveUp();
        endProgram();
    });
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint &at) { showMarketMenu(w->mapToGlobal(at)); });
    // In month 0 the trade window opens first and could not move this one yet.
    openWindow(w, [this] { stackTradingWindows(); });
    return w;
}

BoardWindow *GameFlow::openBoard()
{
    // The trading over, the next step is the walk's start.
    session_.startWalk();
    auto *w = owned(new BoardWindow(year_, settings_.timerScale, boardCounters_));
    board_ = w;
    connect(w, &BoardWindow::walkTickDue, this, [this, w] {
        if (board_ == w && isOpen(w))
            session_.step();
    });
    connect(&session_, &YearSession::walkTicked, w, [this, w](const Tick &t) {
        if (board_ == w && isOpen(w))
            w->showTick(t);
    });
    openWindow(w, [this] { placeMarketUnderBoard(); });
    whenOnScreen(w, w, [this] { placeMarketUnderBoard(); });
    return w;
}

SettlementWindow *GameFlow::openSettlement()
{
    // The last walk's end settled the year; only the totals are left to take.
    auto *w = owned(new SettlementWindow(year_, year_.settle().value_or(Settlement{}), settings_.timerScale));
    connect(w, &SettlementWindow::theEndClicked, this, &GameFlow::closeCharts);
    connect(w, &SettlementWindow::theEndClicked, this, handOver(w, &GameFlow::openTitle));
    openWindow(w);
    // Saved with the settlement on the screen, so that a wait for another
    // copy's save can be told beside it.
    const QString path = settings_.rankingPath();
    WaitNotice notice(w, tr("ほかのZELMORAがランキングを保存し終わるのを待っています…"));
    if (coachOpen())
        coach_->close();
    // The kept year goes only once the ranking holds it.
    const QDate today = settings_.settlementDate.isValid() ? settings_.settlementDate : QDate::currentDate();
    w->showSaveResult(session_.recordSettlement(ranking_, today, [&notice] { notice.show(); }), path);
    // The year in hindsight, beside the settlement, where the chart of the
    // months stood: the chart goes with the months' windows, and the
    // hindsight shows its lines for the whole year, and more.
    closeCharts();
    const ReviewRequest review = session_.reviewRequest();
    const GameState &m = year_.state();
    RankingPlace place{session_.placeInRanking(ranking_, today), session_.marks().challenged, session_.marks().resumed};
    place.field = session_.keptField(ranking_, today);
    // Once the review is through, the months it finds mistakes become drills
    // and its decisions go with the year's entry, for the level. The level's
    // wait is short: the window waits with it, and a year whose review is not
    // kept is only left out of the level.
    const auto reviewed = [path, id = session_.keeper().yearId(), drillsPath = settings_.drillsPath(), code = review.code,
                           name = review.name, trades = review.trades, tablePath = session_.tablePath(), today](const ReviewOfYear &r) {
        if (const FileResult kept = addDrills(drillsPath, drillsOfYear(r, code, name, trades, tablePath, today)); !kept.ok())
            showError(QApplication::activeWindow(), tr("振り返りの練習を保存できませんでした。\n") + kept.error);
        recordReviewOfYear(path, id, keptDecisions(r), 1000);
    };
    hindsight_ = owned(openHindsightWindow(m, codeText(year_.code()), review, session_.marks().coached || session_.marks().tutored, &place, w, reviewed));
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
    openCoachIfChosen();
    emit session_.positionChanged();
}

void GameFlow::onTradingOver()
{
    // Once: the trading windows are gone after this.
    if (!isOpen(trade_))
        return;
    QPointer<RivalsWindow> rivals = rivals_;
    QPointer<TradeWindow> trade = trade_;
    tutor_->monthClosed();
    openBoard();
    closeWindow(rivals);
    closeWindow(trade);
}

void GameFlow::onPhaseChanged(YearPhase phase)
{
    // A walk's end: the next month's trading, or the settlement.
    if (phase != YearPhase::Trading && phase != YearPhase::Settled)
        return;
    QPointer<BoardWindow> board = board_;
    if (phase == YearPhase::Settled) {
        openSettlement();
        closeWindow(market_);
    } else {
        openTradingPhase();
    }
    closeWindow(board);
}

void GameFlow::clockCheck(const QString &timeOfDay)
{
    if (timeOfDay != lastClockRead_)
        year_.countPlaySecond();
    lastClockRead_ = timeOfDay;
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

void GameFlow::quitKeepingYear()
{
    session_.keep(YearKeeper::Stop::Paused);
    endProgram();
}

void GameFlow::showHelp() { ::showHelp(help_, settings_.folder); }

void GameFlow::toggleHistory()
{
    if (history_) {
        history_->close();
        return;
    }
    history_ = owned(openHistoryWindow(year_.state()));
    if (!history_) {
        showError(QApplication::activeWindow(), tr("グラフを開けません。\n") + chartLibraryError());
        return;
    }
    // Once the month's prices are final, the month is in the record.
    connect(&session_, &YearSession::walkTicked, history_, [this](const Tick &t) {
        if (t.over)
            refreshHistory();
    });
}

bool GameFlow::inPlay(const QWidget *window) const
{
    for (const QWidget *w : {static_cast<QWidget *>(market_), static_cast<QWidget *>(trade_), static_cast<QWidget *>(rivals_),
                             static_cast<QWidget *>(board_), history_.data(), static_cast<QWidget *>(coach_)})
        if (w && w == window)
            return true;
    return false;
}

CoachWindow *GameFlow::coachWindow() const { return coach_; }

bool GameFlow::coachOpen() const { return coach_ && coach_->isVisible(); }

void GameFlow::toggleCoach()
{
    const bool open = coachOpen();
    choices_.setCoachOn(!open);
    if (open)
        coach_->close();
    else
        openCoachIfChosen();
}

void GameFlow::openCoachIfChosen()
{
    // One closed is hidden until it is deleted: a new one stands in its place.
    const bool monthInPlay = isOpen(trade_) || isOpen(board_);
    if (coachOpen() || !choices_.coachOn() || !monthInPlay)
        return;
    auto *w = owned(new CoachWindow(year_));
    coach_ = w;
    // Kept at once: a stop after a look at the coach still ranks the year as coached.
    session_.markCoached();
    connect(&session_, &YearSession::positionChanged, w, &CoachWindow::positionChanged);
    // Closed by its close box: not chosen from then on.
    connect(w, &CoachWindow::closedByPlayer, this, [this] { choices_.setCoachOn(false); });
    w->show();
    // Some platforms activate every window shown; the month's window keeps the focus.
    if (QWidget *month = isOpen(trade_) ? static_cast<QWidget *>(trade_) : static_cast<QWidget *>(board_))
        month->activateWindow();
    whenOnScreen(w, w, [w] { w->placeBesideTheGame(); });
}

void GameFlow::refreshHistory()
{
    if (history_)
        refreshHistoryWindow(history_);
}

void GameFlow::openBalanceLabFor(EditorWindow *editor, const EventTable &table, const EventTable &asItWas)
{
    // One lab at a time, on the table as it stands now.
    if (balanceLab_)
        balanceLab_->close();
    balanceLab_ = owned(openBalanceLab(table, asItWas, year_.state().assetName, editor));
    if (!balanceLab_) {
        showError(editor, tr("バランス検証を開けません。\n") + chartLibraryError());
        return;
    }
    balanceLab_->setAttribute(Qt::WA_QuitOnClose, false);
    connectGoToEvent(balanceLab_, editor, [editor](int event) { editor->showEventPage(event); });
    connectTableEdits(
        balanceLab_, editor, [editor](const std::vector<PriceEdit> &edits) { editor->applyEdits(edits); }, [editor] { editor->undo(); });
    // Its runs play what the editor holds when they start, not this copy.
    connect(editor, &EditorWindow::tableEdited, balanceLab_,
            [lab = balanceLab_](const EventTable &edited, const EventTable &kept) { showEditedTable(lab, edited, kept); });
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
    ::showMarketMenu(globalPos, choices_, history_ != nullptr, [this] { toggleHistory(); }, coachOpen(), [this] { toggleCoach(); },
                     // After the menu has gone.
                     [this] { QTimer::singleShot(0, this, &GameFlow::quitKeepingYear); },
                     [this](Language language) { setLanguage(language); });
}

void GameFlow::showTitleMenu(const QPoint &globalPos)
{
    ::showLanguageMenu(globalPos, [this](Language language) { setLanguage(language); });
}

void GameFlow::setLanguage(Language language, KeepChoice keep)
{
    useLanguage(language);
    // The game in play renamed in the new words.
    std::array<QString, kPlayers> computers;
    for (int k = 1; k < kPlayers; ++k)
        computers[size_t(k)] = computerName(k);
    year_.rename(assetNames(), computers);
    if (keep == KeepChoice::Yes)
        choices_.setLanguage(language);
    // After the menu that chose it has gone. The year window beside the
    // title is made again with it, in the new words.
    if (isOpen(title_))
        QTimer::singleShot(0, this, [this] {
            if (!isOpen(title_))
                return;
            if (yearWindow_)
                yearWindow_->hide();
            handOver(title_, &GameFlow::openTitle)();
        });
}

YearWindow *GameFlow::openYearWindow()
{
    if (!isOpen(title_))
        return nullptr;
    // One closed is hidden until it is deleted: a new one stands in its place.
    if (yearWindow_ && yearWindow_->isVisible()) {
        // Asked for with F2: now it may take the focus.
        yearWindow_->show();
        yearWindow_->raise();
        yearWindow_->activateWindow();
        return yearWindow_;
    }
    auto *w = owned(new YearWindow);
    yearWindow_ = w;
    showYearSave(w);
    w->showRankedYears(YearWindow::rankedChoices(settings_.rankingPath()));
    // Entries from before fields were kept with them: played now, off this
    // thread, on the table in play or else the one last chosen.
    std::vector<EventTable> tables{year_.table()};
    if (EventTable last; !settings_.lastTable.isEmpty() && readEventFile(settings_.lastTable, last).ok())
        tables.push_back(last);
    w->playMissingFields(tables);
    connect(w, &YearWindow::codeChosen, this, [this](const YearCode &code) { chooseYear({YearChoice::Code, code}); });
    connect(w, &YearWindow::challengeChosen, this, [this](const YearCode &code, const QString &entry) {
        chooseYear({YearChoice::Code, code});
        session_.setChallenged(entry);
    });
    connect(w, &YearWindow::todayChosen, this, [this] { chooseYear({YearChoice::Today, {}}); });
    connect(w, &YearWindow::continueChosen, this, &GameFlow::continueYear);
    connect(w, &YearWindow::dropChosen, this, &GameFlow::dropYearSave);
    connect(w, &YearWindow::drillChosen, this, &GameFlow::openDrillWindow);
    showDrillsDue(w);
    connect(w, &YearWindow::levelChosen, this, &GameFlow::openLevelWindow);
    new ClosesWith(title_, w);
    w->standBeside(title_);
    w->show();
    // Some platforms activate every window shown; the title keeps the focus.
    title_->activateWindow();
    // Again once the title and this stand framed on the screen.
    QPointer<TitleWindow> title = title_;
    for (QWidget *framed : {static_cast<QWidget *>(title_), static_cast<QWidget *>(w)})
        whenOnScreen(framed, w, [w, title] {
            if (isOpen(title))
                w->standBeside(title);
        });
    return w;
}

QWidget *GameFlow::yearWindow() const { return yearWindow_; }

QWidget *GameFlow::drillWindow() const { return drill_; }

void GameFlow::showDrillsDue(YearWindow *w)
{
    std::vector<Drill> drills;
    readDrills(settings_.drillsPath(), drills);
    const QDate today = settings_.drillDay.isValid() ? settings_.drillDay : QDate::currentDate();
    w->showDrills(int(dueDrills(drills, today).size()), int(drills.size()));
}

DrillWindow *GameFlow::openDrillWindow()
{
    if (!isOpen(yearWindow_))
        return nullptr;
    if (drill_ && drill_->isVisible()) {
        drill_->raise();
        drill_->activateWindow();
        return drill_;
    }
    const QDate today = settings_.drillDay.isValid() ? settings_.drillDay : QDate::currentDate();
    // Each drill's year on its own event file, else on the one last chosen
    // (the title's table has no prices, and fits no code).
    std::vector<Drill> drills;
    readDrills(settings_.drillsPath(), drills);
    std::vector<EventTable> tables;
    QStringList read;
    const auto take = [&](const QString &path) {
        EventTable t;
        if (!path.isEmpty() && !read.contains(path) && readEventFile(path, t).ok())
            tables.push_back(t);
        read << path;
    };
    for (const Drill &d : dueDrills(drills, today))
        take(d.tablePath);
    take(settings_.lastTable);
    auto *w = owned(new DrillWindow(settings_.drillsPath(), today, tables));
    drill_ = w;
    connect(w, &DrillWindow::answered, this, [this] {
        if (isOpen(yearWindow_))
            showDrillsDue(yearWindow_);
    });
    new ClosesWith(yearWindow_, w);
    w->placeBeside(yearWindow_);
    w->show();
    QPointer<YearWindow> owner = yearWindow_;
    whenOnScreen(w, w, [w, owner] {
        if (isOpen(owner))
            w->placeBeside(owner);
    });
    return w;
}

QWidget *GameFlow::openLevelWindow()
{
    if (!isOpen(title_))
        return nullptr;
    if (levelWindow_ && levelWindow_->isVisible()) {
        levelWindow_->raise();
        levelWindow_->activateWindow();
        return levelWindow_;
    }
    RankingTable ranking{};
    ::readRanking(settings_.rankingPath(), ranking);
    auto *w = owned(new LevelWindow(levelOfRanking(ranking, readRankingYears(settings_.rankingPath()))));
    levelWindow_ = w;
    new ClosesWith(title_, w);
    placeOwnWindow(w, yearWindow_ ? static_cast<QWidget *>(yearWindow_) : title_);
    w->show();
    return w;
}

void GameFlow::chooseYear(const YearChoice &choice)
{
    QPointer<TitleWindow> title = title_;
    openGameSelectFor(choice);
    closeWindow(title);
}

void GameFlow::showYearSave(YearWindow *w)
{
    const YearKeeper::Kept kept = session_.keeper().look();
    if (kept.state == YearKeeper::Kept::Saved) {
        w->showSave(kept.save);
        return;
    }
    // What happened to a damaged save is told until the title opens again.
    if (kept.state == YearKeeper::Kept::Damaged)
        saveProblem_ = kept.message;
    w->showNoSave(kept.state == YearKeeper::Kept::Damaged || kept.state == YearKeeper::Kept::None ? saveProblem_ : kept.message);
}

void GameFlow::continueYear()
{
    YearWindow *w = yearWindow_;
    if (const FileResult r = session_.begin({YearStart::Kept}); !r.ok()) {
        showError(w, r.error);
        if (w)
            showYearSave(w);
        return;
    }
    // Not the entries of an earlier game of this run, nor of a save that failed.
    ranking_ = {};
    ::readRanking(settings_.rankingPath(), ranking_);
    session_.keep();
    QPointer<TitleWindow> title = title_;
    // Where it was kept: a walk seen goes on, and so does a settlement.
    switch (year_.phase()) {
    case YearPhase::Walk:
        openMarket();
        openBoard();
        openCoachIfChosen();
        break;
    case YearPhase::Settled:
        openSettlement();
        break;
    default:
        openTradingPhase();
        break;
    }
    closeWindow(title);
}

void GameFlow::dropYearSave()
{
    if (!askYesNo(yearWindow_, tr("続きの一年を捨てますか？\n捨てると、その一年は続きから遊べなくなります。")))
        return;
    if (const FileResult r = session_.keeper().drop(); !r.ok())
        showError(yearWindow_, r.error);
    if (yearWindow_)
        showYearSave(yearWindow_);
}
