#pragma once
#include "GameWindow.h"

struct GameState;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The trade window ("Form3"): the human's trading panel and the end of the trading phase.
class TradeWindow : public GameWindow {
    Q_OBJECT
public:
    TradeWindow(GameState &game, double timerScale);
    void load() override;

    // The asset the panel trades (0 to 3).
    int asset() const { return asset_; }

    // The refresh timer's work, public so that a test can tick it.
    void onRefreshTimer();

signals:
    // A trade was executed (the system beep sounds).
    void traded();
    // The human and the computer players are both through.
    void tradingOver();

private:
    void showSummary();
    void showQuantity();
    void onPhaseCheck();
    void onExecuteClicked();
    void onSkipClicked();
    void onDoneClicked();
    bool buying() const;
    void enablePanel();

    GameState &game_;
    int asset_ = 0;

    QPlainTextEdit *summaryBox;
    QPlainTextEdit *descriptionBox;
    QFrame *panel;
    QLabel *quantityLabel;
    QScrollBar *quantitySlider;
    QPlainTextEdit *amountBox;
    QPushButton *executeButton;
    QRadioButton *buyOption;
    QRadioButton *sellOption;
    QPushButton *skipButton;
    QPushButton *doneButton;
    QTimer *refreshTimer;
    QTimer *phaseTimer;
};
