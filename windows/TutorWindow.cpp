/*
 * Builds the window that asks about a held move and turns the player's answer into one of three
 * signals. The constructor has tutorMessage() write the text, then ties each button to its signal.
 * F4 takes the coach button's way; Escape and the close box go through closeEvent(). All of them
 * share answered_, which is set before a signal goes out, so that the closing that follows does
 * not add thinkAgain to another answer.
 */
#include "TutorWindow.h"
#include "AdviceWords.h"
#include "Fonts.h"
#include "OwnWindowPlace.h"
#include "SimulationStatistics.h"
#include "Text.h"
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString tutorMessage(const TradePress &press, const TutorVerdict &v, const Position &opened)
{
    // The label is made against the position the month opened with, as is the best candidate's
    // below, so both moves read from the same start.
    const QString move = tradesLabel(v.move, opened);
    QString what;
    switch (press.kind) {
    case TradePress::Execute:
        what = TutorWindow::tr("この取引をして今月の取引が「%1」で終わると、").arg(move);
        break;
    case TradePress::Skip:
        what = TutorWindow::tr("%1を売り買いせずに、今月の取引が「%2」で終わると、").arg(shownAssetName(opened.assetName[press.asset]), move);
        break;
    case TradePress::Done:
        what = TutorWindow::tr("今月の取引を「%1」で終えると、").arg(move);
        break;
    }
    // The lower end stops at 0: 2.0 points with an error of 2.5 reads as 0 to 4.5, not from -0.5.
    // The upper end is the plain sum.
    const double low = std::max(0.0, v.points() - v.pointsError());
    // Each arg() works on its own sentence before the parts are joined, so a % inside an inserted
    // label is never taken for a place marker. The % after 95 has no digit behind it, and arg()
    // leaves it alone.
    return what
        // A no-break space keeps 95 and % on one line.
        + TutorWindow::tr("勝つ確率が「%1」よりも%2点低くなります（95 %の範囲：%3～%4点、印 %5）。")
              .arg(candidateLabel(v.best, opened), pointsText(v.points()), pointsText(low), pointsText(v.points() + v.pointsError()),
                   QString::fromLatin1(reviewMarkText(v.mark)))
        + u'\n'
        + TutorWindow::tr("どちらも同じ%1通りの未来（見えないものは未来ごとに引き直し）で比べ、差は誤差の%2倍を超えています。")
              .arg(groupedDecimal(v.futures), QString::number(kTutorSureErrors, 'f', 0));
}

TutorWindow::TutorWindow(const TradePress &press, const TutorVerdict &verdict, const Position &opened, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Tutor"));
    setWindowTitle(tr("先生"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The move waits for an answer: nothing else of the game is pressed meanwhile.
    setWindowModality(Qt::ApplicationModal);
    setFont(pGothic(9.75));
    auto *layout = new QVBoxLayout(this);
    auto *head = new QLabel(tr("ちょっと待って！"), this);
    head->setObjectName(QStringLiteral("head"));
    head->setFont(pGothic(11.25, true));
    layout->addWidget(head);
    auto *message = new QLabel(tutorMessage(press, verdict, opened), this);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    message->setMinimumWidth(360);
    layout->addWidget(message);
    auto *buttons = new QHBoxLayout;
    auto *again = new QPushButton(tr("考え直す"), this);
    again->setObjectName(QStringLiteral("thinkAgain"));
    again->setAccessibleDescription(tr("何もせずに取引の画面に戻ります。キー：Esc"));
    auto *coach = new QPushButton(tr("助言を見る"), this);
    coach->setObjectName(QStringLiteral("showCoach"));
    coach->setAccessibleDescription(tr("何もせずに「助言」を開きます。キー：F4"));
    const QString goOnText = press.kind == TradePress::Execute ? tr("それでも取引する")
                           : press.kind == TradePress::Skip    ? tr("それでも次へ")
                                                               : tr("それでも終える");
    auto *anyway = new QPushButton(goOnText, this);
    anyway->setObjectName(QStringLiteral("goOn"));
    for (QPushButton *b : {again, coach, anyway})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // With the focus here as well, Enter or Space on the newly opened window thinks again; going
    // on takes a deliberate step to another button.
    again->setDefault(true);
    again->setFocus();
    // Makes the click handler for one signal. The flag comes first, since close() runs
    // closeEvent() at once and would otherwise send thinkAgain too. Deletion on close is deferred,
    // so the handler still ends on a living window.
    auto answer = [this](void (TutorWindow::*signal)()) {
        return [this, signal] {
            answered_ = true;
            emit(this->*signal)();
            close();
        };
    };
    connect(again, &QPushButton::clicked, this, answer(&TutorWindow::thinkAgain));
    connect(coach, &QPushButton::clicked, this, answer(&TutorWindow::coachAsked));
    connect(anyway, &QPushButton::clicked, this, answer(&TutorWindow::goOn));
    adjustSize();
}

void TutorWindow::placeBeside(const QWidget *owner)
{
    setMinimumSize(sizeHint());
    placeOwnWindow(this, owner);
}

void TutorWindow::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F4) {
        answered_ = true;
        emit coachAsked();
        close();
        return;
    }
    // Sends nothing itself: answered_ is still false, so closeEvent() reports it as thinking
    // again.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TutorWindow::closeEvent(QCloseEvent *e)
{
    // Closed without an answer (its close box, Escape): as thinking again.
    if (!answered_) {
        answered_ = true;
        emit thinkAgain();
    }
    QWidget::closeEvent(e);
}
