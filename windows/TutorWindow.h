#pragma once
// 「先生」 ("Tutor"): a small window of our own that stops a move of the
// month's trading the tutor found a sure mistake, before it is made, and
// asks what to do: think again, see the coach, or make it anyway.
#include "TradePress.h"
#include "Tutor.h"
#include <QWidget>

class QLabel;
class QPushButton;

class TutorWindow : public QWidget {
    Q_OBJECT
public:
    TutorWindow(const TradePress &press, const TutorVerdict &verdict, const Position &opened, QWidget *parent = nullptr);
    // Beside the trade window, clear of every designed window's controls it can be.
    void placeBeside(const QWidget *owner);

signals:
    void thinkAgain();
    void coachAsked();
    void goOn();

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool answered_ = false;
};

// What the tutor says of the move, in the player's words.
QString tutorMessage(const TradePress &press, const TutorVerdict &verdict, const Position &opened);
