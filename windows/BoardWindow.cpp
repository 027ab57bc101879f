#include "BoardWindow.h"
#include "Accessibility.h"
#include "Fonts.h"
#include "Text.h"
#include "TextBoxes.h"
#include "Twips.h"
#include "Year.h"
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {
// Shared by the constructor and showTick(), so the token moves only sideways.
constexpr int kTokenTop = 1575;
} // namespace

BoardWindow::BoardWindow(const Year &year, double timerScale, Counters &counters)
    : GameWindow(QStringLiteral("Form1"), timerScale), year_(year), counters_(counters)
{
    setupWindow(tr("運命の株価は？"), FixedSingle, false, 1440, 1455, 7485, 4050);

    stage = place<QFrame>(this, QStringLiteral("waku"), 105, 0, 7260, 4005);
    stage->setAutoFillBackground(true);
    QPalette black = stage->palette();
    black.setColor(QPalette::Window, Qt::black);
    stage->setPalette(black);

    boardPicture = place<QLabel>(stage, QStringLiteral("Image1"), 0, 0, 7275, 3375);
    boardPicture->setScaledContents(true);
    boardPicture->setPixmap(QPixmap(QStringLiteral(":/board.jpg")));

    token = place<QLabel>(stage, QStringLiteral("huku"), kTokenStartLeft, kTokenTop, kTokenWidth, 480);
    token->setScaledContents(true);
    token->setPixmap(QPixmap(QStringLiteral(":/token0.png")));

    bubble = place<QPlainTextEdit>(stage, QStringLiteral("Text1"), 105, 2310, 2535, 855);
    bubble->setFont(pGothic(8.25));
    bubble->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bubble->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Opaque, so that Qt moves the bobbing bubble by copying its pixels rather
    // than repainting it 50 times a second (halves the walk's CPU time).
    bubble->setAutoFillBackground(true);
    // A text box, as designed, but one the walk writes and nobody types in:
    // no caret blinks in it when the board takes the keys.
    bubble->setCursorWidth(0);

    monthBox = place<QLineEdit>(stage, QStringLiteral("Text2"), 0, 0, 1170, 570);
    monthBox->setFont(pGothic(21.75, true, true));
    monthBox->setEnabled(false);

    statusLabel = place<QLabel>(stage, QStringLiteral("Label1"), 0, 3360, 7260, 540);
    statusLabel->setFont(pGothic(27.75, true));
    statusLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    statusLabel->setWordWrap(true);
    QPalette white = statusLabel->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    statusLabel->setPalette(white);

    // The picture at the bottom; the month box, the token and the line over it; the bubble on top.
    boardPicture->lower();
    bubble->raise();

    flipTimer = makeTimer(QStringLiteral("Timer1"), 300);
    walkTimer = makeTimer(QStringLiteral("Timer2"), 50);
    bubbleTimer = makeTimer(QStringLiteral("Timer3"), 20);

    const QString pictures[2] = {QStringLiteral(":/token0.png"), QStringLiteral(":/token1.png")};
    const int frameLeft[2] = {210, 420};
    for (int i = 0; i < 2; ++i) {
        tokenFrames[i] = place<QLabel>(this, QStringLiteral("ga(%1)").arg(i), frameLeft[i], 4095, 225, 225);
        tokenFrames[i]->setScaledContents(true);
        tokenFrames[i]->setPixmap(QPixmap(pictures[i]));
        tokenFrames[i]->hide();
    }

    connect(flipTimer, &QTimer::timeout, this, &BoardWindow::onFlipTimer);
    connect(walkTimer, &QTimer::timeout, this, &BoardWindow::onWalkTimer);
    connect(bubbleTimer, &QTimer::timeout, this, &BoardWindow::onBubbleTimer);
}

// The flow has thrown the die and raised the month before the board opens.
void BoardWindow::load()
{
    showText(bubble, bubbleText(year_.state()));
    // One status when the walk begins and one when it ends, none between:
    // the line under the board changes 50 times a second.
    announce(statusLabel, walkStartSentence(year_.state(), year_.walk().stepsLeft));
    announce(bubble, bubbleSentence(year_.state()));
    // The month by its number, as every other text names it (the year starts
    // at month 0, so no calendar name fits); short enough for the box in any language.
    monthBox->setText(tr("%1月").arg(decimal(year_.state().month)));
}

void BoardWindow::onFlipTimer()
{
    // The picture is set before the frame changes, and qAbs turns 0 into 1 and 1 into 0. With
    // frame at 0 the first tick sets token0 again, so the token visibly changes on the second.
    Counters &c = counters();
    token->setPixmap(tokenFrames[c.frame]->pixmap());
    c.frame = qAbs(c.frame - 1);
}

void BoardWindow::onWalkTimer() { emit walkTickDue(); }

void BoardWindow::showTick(const Tick &t)
{
    token->move(tw(year_.walk().tokenLeft), tw(kTokenTop));
    if (t.advanced)
        showText(bubble, bubbleText(year_.state()));
    if (t.over) {
        walkTimer->stop();
        nameControl(bubble, bubbleSentence(year_.state()));
        announce(statusLabel, walkEndSentence(year_.state()));
    }
}

void BoardWindow::onBubbleTimer()
{
    Counters &c = counters();
    // The bubble follows the token, 800 to its left. Its top sinks by 25 a tick from 2010 (bob -6)
    // to 2335 (bob 7), then jumps back up, a cycle of 14 ticks.
    bubble->move(tw(year_.walk().tokenLeft - 800), tw(2160 + 25 * c.bob));
    c.bob += 1;
    if (c.bob > 7)
        c.bob = -6;
    // showTick() does not touch this line, so the steps left stay current only while this timer
    // runs.
    statusLabel->setText(statusLine(year_.state(), year_.walk().stepsLeft));
}
