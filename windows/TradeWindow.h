#pragma once
#include "GameWindow.h"
#include "TradePress.h"
#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class Year;

// The trade window ("Form3"): the human's trading panel and the end of the trading phase.
class TradeWindow : public GameWindow {
    Q_OBJECT
public:
    TradeWindow(const Year &year, double timerScale);
    void load() override;

    // The asset the panel trades (0 to 3).
    int asset() const { return asset_; }

    // The refresh timer's work, public so that a test can tick it.
    void onRefreshTimer();

    // Asked before each press of 実行, 「…はやめておく」 and もういい is carried
    // out; false holds it, to be carried out later or never.
    void setPressCheck(std::function<bool(const TradePress &)> check) { pressCheck_ = std::move(check); }
    // A press as the window carries it out.
    void carryOut(const TradePress &press);

signals:
    // The execute button: a trade of up to quantity units of an asset.
    void tradeRequested(int asset, bool buy, qint64 quantity);
    // A trade was executed (the system beep sounds).
    void traded();
    // "もういい": the human is through with this month's trading.
    void doneClicked();

private:
    void showSummary();
    void showQuantity();
    void onExecuteClicked();
    void onSkipClicked();
    void onDoneClicked();
    bool buying() const;
    void enablePanel();

    // Carried out at once unless the check holds it.
    void press(const TradePress &p);

    const Year &year_;
    int asset_ = 0;
    std::function<bool(const TradePress &)> pressCheck_;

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
};
