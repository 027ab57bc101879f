#pragma once
// The game flow: it holds the session of the year, builds every window with
// a read-only view of its year, hands the windows' requests to the session
// and opens and closes windows on what the session announces. No window
// knows another, and no window changes the game. The player's choices, the market's menu and the keys
// that work in every window are units of their own.
//
//   window class        object name   what it is
//   BoardWindow         "Form1"       one month's walk of the token
//   MarketWindow        "Form2"       this and last month's prices, clock, music, END
//   TradeWindow         "Form3"       the human's trading
//   TitleWindow         "Form4"       the title
//   GameSelectWindow    "Form5"       ranking, event file, starting cash, name
//   RivalsWindow        "Form6"       the computer players' trading
//   EditorWindow        "Form7"       the event editor
//   SettlementWindow    "Form8"       the end of a game
//   HelpWindow          "Help"        the rules (F1)
//   YearWindow          "YearWindow"  beside the title: a code, today's year, the year kept, a ranked year (F2)
//   LevelWindow         "Level"       beside the year window: the player's level from the reviews of ranked years
//   CoachWindow         "Coach"       beside the trade window: the chances of winning of what one might do now (F4)
//   TutorWindow         "Tutor"       beside the trade window: a sure mistake told before it is made
//   DrillWindow         "Drill"       beside the year window: the months of the player's mistakes, asked again
#include "BoardWindow.h"
#include "HelpWindow.h"
#include "Language.h"
#include "PlayerChoices.h"
#include "ProgramSettings.h"
#include "YearSession.h"
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class CoachWindow;
class DrillWindow;
class EditorWindow;
class GameSelectWindow;
class MarketWindow;
class ProgramKeys;
class RivalsWindow;
class SettlementWindow;
class TitleWindow;
class TradeWindow;
class TutorOfTrading;
class YearWindow;

// The year a game select starts: a new one from the clock, a code's (on the
// table it was made on only), or today's of the table read.
struct YearChoice {
    enum Kind { New, Code, Today };
    Kind kind = New;
    YearCode code; // of a Code
};

class GameFlow : public QObject {
    Q_OBJECT
public:
    explicit GameFlow(ProgramSettings settings, QObject *parent = nullptr);
    ~GameFlow() override;

    Year &year() { return year_; }
    // The year in play: the flow opens and closes windows on what it announces.
    YearSession &session() { return session_; }
    ProgramSettings &settings() { return settings_; }
    // The ranking as last read or saved: the game select shows it.
    RankingTable &ranking() { return ranking_; }

    // Each takes the game's step that opening the window stands for (the
    // title's start-up, the walk's throw, the settlement), then opens the
    // window wired to the flow; the hand-overs below call them, and tests
    // may start from any of them.
    TitleWindow *openTitle();
    GameSelectWindow *openGameSelect();
    GameSelectWindow *openGameSelectFor(const YearChoice &choice);
    EditorWindow *openEditor();
    RivalsWindow *openRivals();
    TradeWindow *openTrade();
    MarketWindow *openMarket();
    BoardWindow *openBoard();
    SettlementWindow *openSettlement();

    // A trading phase: the computer players, the trade window, and in month 0 the market.
    void openTradingPhase();

    // The window of other years beside the open title, shown, or raised
    // when it is open already; nullptr without a title.
    YearWindow *openYearWindow();
    QWidget *yearWindow() const;
    // 「練習」 beside the year window: the drills due today, shown, or
    // raised when it is open already; nullptr without a year window.
    DrillWindow *openDrillWindow();
    QWidget *drillWindow() const;
    // The player's level beside the year window, shown, or raised when it
    // is open already; nullptr without a title.
    QWidget *openLevelWindow();
    // The year kept on disk played again to where it was, when its event
    // file is there as it was: in the trading of its month, in the walk
    // that followed it, or at its settlement.
    void continueYear();

    // Ends the program at once: every window closes, nothing is saved.
    void endProgram();
    // Ends it keeping the year for the title to offer next time, saved as
    // it stands in whatever phase.
    void quitKeepingYear();
    void showHelp();

    // The market's clock check: one second of play for every change of the
    // clock's second seen, at most one a check.
    void clockCheck(const QString &timeOfDay);
    // The time of day at the last check.
    const QString &lastClockRead() const { return lastClockRead_; }

    // What the player chose for the music and the language, kept between runs.
    PlayerChoices &choices() { return choices_; }

    // The windows speak language from the next one that opens (an open title
    // is opened again at once), and so do the names of the game in play. A
    // choice from a menu is kept for the next run; --lang is not.
    enum class KeepChoice { No, Yes };
    void setLanguage(Language language, KeepChoice keep = KeepChoice::Yes);

    // F3: the 「グラフ」 window of the game so far, opened or closed.
    void toggleHistory();
    QWidget *historyWindow() const { return history_; }
    QWidget *hindsightWindow() const { return hindsight_; }
    // What every board of the program goes on with.
    BoardWindow::Counters &boardCounters() { return boardCounters_; }

    // F4: the coach 「助言」 beside the trade window, shown or not from now
    // on (the choice is kept); it stands open through the months while it is
    // chosen. A year in which it was shown is ranked as coached.
    void toggleCoach();
    CoachWindow *coachWindow() const;
    bool coachedThisYear() const { return session_.marks().coached; }
    // The tutor asked about a move in the year in play: ranked as coached too.
    bool tutoredThisYear() const { return session_.marks().tutored; }
    TutorOfTrading *tutor() const { return tutor_; }
    bool resumedThisYear() const { return session_.marks().resumed; }
    const QString &challengedEntry() const { return session_.marks().challenged; }

private:
    template <class Open>
    std::function<void()> handOver(QWidget *w, Open open);
    // The trading windows hand over to the board.
    void onTradingOver();
    // A walk's end hands over to the next month's trading or to the settlement.
    void onPhaseChanged(YearPhase phase);
    // The title hands over to the game select for a year it chose.
    void chooseYear(const YearChoice &choice);
    // Which year the game select starts, told beside it.
    void showYearLine(GameSelectWindow *select, const QString &line);
    void dropYearSave();
    // The kept year, told in the year window.
    void showYearSave(YearWindow *w);
    // The market right under the trade window, the computer players right
    // under the market, by frame geometry, so that title bars meet.
    void stackTradingWindows();
    void placeMarketUnderBoard();
    void showMarketMenu(const QPoint &globalPos);
    void showTitleMenu(const QPoint &globalPos);
    void refreshHistory();
    // The coach, when chosen and a month is in play.
    void openCoachIfChosen();
    bool coachOpen() const;
    // A window of the months in play (market, trade, computer players, board) or the chart itself.
    bool inPlay(const QWidget *window) const;
    void closeCharts();
    void openBalanceLabFor(EditorWindow *editor, const EventTable &table, const EventTable &asItWas);
    // A window the flow opened, deleted with the flow: every one reads the year or the settings the flow owns.
    template <class W>
    W *owned(W *w);

    ProgramSettings settings_;
    // Keeps the year after each trade and walk, so that it outlives END, a
    // crash or a power cut; gone once the year is ranked.
    YearSession session_;
    Year &year_;
    RankingTable ranking_{};

    QPointer<TitleWindow> title_;
    QPointer<YearWindow> yearWindow_;
    QPointer<DrillWindow> drill_;
    // How many drills are due, told in the year window.
    void showDrillsDue(YearWindow *w);
    QPointer<QWidget> levelWindow_;
    // Why the save found when the title opened could not be read, until the title opens again.
    QString saveProblem_;
    QString lastClockRead_;

    QPointer<RivalsWindow> rivals_;
    QPointer<TradeWindow> trade_;
    QPointer<MarketWindow> market_;
    QPointer<BoardWindow> board_;
    BoardWindow::Counters boardCounters_;
    QPointer<HelpWindow> help_;
    QPointer<QWidget> history_;
    QPointer<QWidget> hindsight_;
    QPointer<QWidget> balanceLab_;
    QPointer<CoachWindow> coach_;
    TutorOfTrading *tutor_ = nullptr;
    PlayerChoices choices_;
    ProgramKeys *keys_;
    QList<QPointer<QWidget>> windows_;
};
