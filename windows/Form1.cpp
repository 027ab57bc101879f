/*
 * Plays one month's walk on the board and then hands over to the next window. Form_Load sets up
 * the walk, and three timers share the form from there: one flips the token's picture, one
 * advances walk_ and the game through walkTick, one bobs the bubble and refreshes the status line.
 * When the walk is over, the second timer opens either the trading windows or Form8 and closes
 * this one.
 */
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form6.h"
#include "Form8.h"
#include "Market.h"
#include "Text.h"
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

int Form1::frame = 0;
int Form1::bob = 0;

namespace {
constexpr int kTokenTop = 1575;
} // namespace

Form1::Form1() : VbForm(QStringLiteral("Form1"))
{
    setupWindow(QStringLiteral("運命の株価は？"), FixedSingle, false, 1440, 1455, 7485, 4050);

    waku = place<QFrame>(this, QStringLiteral("waku"), 105, 0, 7260, 4005);
    waku->setAutoFillBackground(true);
    QPalette black = waku->palette();
    black.setColor(QPalette::Window, Qt::black);
    waku->setPalette(black);

    Image1 = place<QLabel>(waku, QStringLiteral("Image1"), 0, 0, 7275, 3375);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/board.jpg")));

    huku = place<QLabel>(waku, QStringLiteral("huku"), kTokenStartLeft, kTokenTop, kTokenWidth, 480);
    huku->setScaledContents(true);
    huku->setPixmap(QPixmap(QStringLiteral(":/token0.png")));

    Text1 = place<QPlainTextEdit>(waku, QStringLiteral("Text1"), 105, 2310, 2535, 855);
    Text1->setFont(pGothic(8.25));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Opaque, so that Qt moves the bobbing bubble by copying its pixels rather
    // than repainting it 50 times a second (halves the walk's CPU time).
    Text1->setAutoFillBackground(true);

    Text2 = place<QLineEdit>(waku, QStringLiteral("Text2"), 0, 0, 1170, 570);
    Text2->setFont(pGothic(21.75, true, true));
    Text2->setEnabled(false);

    Label1 = place<QLabel>(waku, QStringLiteral("Label1"), 0, 3360, 7260, 540);
    Label1->setFont(pGothic(27.75, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);

    // The picture at the bottom; the month box, the token and the line over it; the bubble on top.
    Image1->lower();
    Text1->raise();

    Timer1 = makeTimer(QStringLiteral("Timer1"), 300);
    Timer2 = makeTimer(QStringLiteral("Timer2"), 50);
    Timer3 = makeTimer(QStringLiteral("Timer3"), 20);

    // The hidden ga labels only store the two token pictures; Timer1_Timer copies them into huku
    // by index.
    const QString pictures[2] = {QStringLiteral(":/token0.png"), QStringLiteral(":/token1.png")};
    const int gaLeft[2] = {210, 420};
    for (int i = 0; i < 2; ++i) {
        ga[i] = place<QLabel>(this, QStringLiteral("ga(%1)").arg(i), gaLeft[i], 4095, 225, 225);
        ga[i]->setScaledContents(true);
        ga[i]->setPixmap(QPixmap(pictures[i]));
        ga[i]->hide();
    }

    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &Form1::Timer3_Timer);
}

void Form1::Form_Load()
{
    GameState &m = game();
    showText(Text1, bubbleText(m));
    walk_.stepsLeft = startWalk(m, rnd());
    Text2->setText(decimal(m.month) + QStringLiteral("月"));
    placeMarket();
    // Placed again once on screen, because the frame's height counts the title bar, which is known
    // only then.
    whenOnScreen(this, this, [this] { placeMarket(); });
}

// The market window stands right under the board's frame.
void Form1::placeMarket()
{
    if (Form2 *market = findForm<Form2>())
        market->move(market->pos().x(), frameGeometry().top() + frameGeometry().height());
}

void Form1::toma()
{
    showText(Text1, bubbleText(game()));
    sdf();
}

// The game's side of toma and sdf (the square's wrap, the month's prices) runs
// in walkTick; these show what it changed.
void Form1::sdf()
{
    // The list is found by its object name inside Form2, so the name given there must stay
    // "Text2". With no market window open nothing is shown.
    if (Form2 *market = findForm<Form2>())
        if (auto *list = market->findChild<QPlainTextEdit *>(QStringLiteral("Text2")))
            showText(list, priceList(game()));
}

void Form1::Timer1_Timer()
{
    huku->setPixmap(ga[frame]->pixmap());
    // Flips between 0 and 1: |0 - 1| = 1, then |1 - 1| = 0.
    frame = qAbs(frame - 1);
}

void Form1::Timer2_Timer()
{
    // walkTick changes both the game and walk_, so the token is moved from walk_ only afterwards.
    const Tick t = walkTick(game(), walk_);
    huku->move(tw(walk_.tokenLeft), tw(kTokenTop));
    if (t.advanced)
        toma();
    if (!t.over)
        return;
    sdf();
    // Month 11 still leads to trading; from 12 on Form8 opens and the market window, which
    // otherwise stays open through trading, is closed too.
    if (game().month > 11) {
        openForm<Form8>();
        closeForm(findForm<Form2>());
        closeForm(this);
    } else {
        // Form6 comes before Form3, whose stackWindows looks it up to place it.
        openForm<Form6>();
        openForm<Form3>();
        closeForm(this);
    }
}

void Form1::Timer3_Timer()
{
    // bob runs from -6 to 7, then jumps back: 14 steps of 20 ms, with the top between 2010 and
    // 2335 twips. The bubble's left edge stays 800 twips left of the token's.
    Text1->move(tw(walk_.tokenLeft - 800), tw(2160 + 25 * bob));
    bob += 1;
    if (bob > 7)
        bob = -6;
    Label1->setText(statusLine(game(), walk_.stepsLeft));
}
