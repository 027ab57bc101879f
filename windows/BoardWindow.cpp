#include "BoardWindow.h"
#include "Fonts.h"
#include "Text.h"
#include "TextBoxes.h"
#include "Twips.h"
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {
constexpr int kTokenTop = 1575;
} // namespace

BoardWindow::BoardWindow(GameState &game, Random &random, BoardCounters &counters, double timerScale)
    : GameWindow(QStringLiteral("Form1"), timerScale), game_(game), random_(random), counters_(counters)
{
    setupWindow(QStringLiteral("運命の株価は？"), FixedSingle, false, 1440, 1455, 7485, 4050);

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

void BoardWindow::load()
{
    showText(bubble, bubbleText(game_));
    walk_.stepsLeft = startWalk(game_, random_);
    monthBox->setText(decimal(game_.month) + QStringLiteral("月"));
}

// The square's wrap and the month's prices run in walkTick; this shows them.
void BoardWindow::reachSquare()
{
    showText(bubble, bubbleText(game_));
    emit pricesSet();
}

void BoardWindow::onFlipTimer()
{
    token->setPixmap(tokenFrames[counters_.frame]->pixmap());
    counters_.frame = qAbs(counters_.frame - 1);
}

void BoardWindow::onWalkTimer()
{
    const Tick t = walkTick(game_, walk_);
    token->move(tw(walk_.tokenLeft), tw(kTokenTop));
    if (t.advanced)
        reachSquare();
    if (!t.over)
        return;
    walkTimer->stop();
    emit pricesSet();
    emit walkOver();
}

void BoardWindow::onBubbleTimer()
{
    bubble->move(tw(walk_.tokenLeft - 800), tw(2160 + 25 * counters_.bob));
    counters_.bob += 1;
    if (counters_.bob > 7)
        counters_.bob = -6;
    statusLabel->setText(statusLine(game_, walk_.stepsLeft));
}
