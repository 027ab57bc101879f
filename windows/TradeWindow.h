#pragma once
#include "GameWindow.h"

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

    const Year &year_;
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
};
