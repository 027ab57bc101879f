#include "Form2.h"
#include "Form3.h"
#include "MMControl.h"
#include "Market.h"
#include "Text.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

QString Form2::lastTime;

Form2::Form2() : VbForm(QStringLiteral("Form2"))
{
    setupWindow(QStringLiteral("今月の為替＆株価"), FixedSingle, false, 1425, 5925, 5715, 1785);

    Text1 = disabledTextBox(this, QStringLiteral("Text1"), 420, 0, 4530, 450, true);
    Text1->setFont(pGothic(15.75, true));
    Text1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    Text1->setPlainText(QStringLiteral("今月の為替＆株価\n"));

    Text2 = disabledTextBox(this, QStringLiteral("Text2"), 105, 525, 5475, 645, true);
    Text2->setFont(pGothic(9, true));
    Text3 = disabledTextBox(this, QStringLiteral("Text3"), 105, 1155, 5475, 540, true);
    Text3->setFont(pGothic(11.25, true));

    Command1 = place<QPushButton>(this, QStringLiteral("Command1"), 5040, 0, 540, 435);
    Command1->setText(QStringLiteral("END"));

    Timer1 = makeTimer(QStringLiteral("Timer1"), 200);
    Timer2 = makeTimer(QStringLiteral("Timer2"), 300);
    MMControl2 = new MMControl(this);
    MMControl2->setObjectName(QStringLiteral("MMControl2"));

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form2::Timer2_Timer);
}

void Form2::showPriceList() { showText(Text2, priceList(game())); }

// One count for every change of the clock's second seen, at most one a check.
void Form2::clockStep()
{
    const QString now = timeOfDay(QTime::currentTime());
    if (now != lastTime)
        game().playSeconds += 1;
    lastTime = now;
}

void Form2::Form_Load()
{
    const GameState &m = game();
    showPriceList();
    clockStep();
    showText(Text3, decimal(m.month) + QStringLiteral("月 プレイ時間") + decimal(m.playSeconds) + QStringLiteral("SEC") + u'\n'
                        + QStringLiteral("現在時間 ") + timeOfDay(QTime::currentTime()));
    // In month 0 the trade window opens first and cannot move this one yet.
    if (Form3 *trade = findForm<Form3>())
        trade->stackWindows(this);
}

void Form2::Timer1_Timer()
{
    // Both boxes are built afresh; one left unchanged is not redrawn.
    const GameState &m = game();
    showPriceList();
    clockStep();
    showText(Text3, decimal(m.month) + QStringLiteral("月 ") + decimal(m.square) + QStringLiteral("マス プレイ時間") + decimal(m.playSeconds)
                        + QStringLiteral("SEC") + u'\n' + QStringLiteral("現在時間 ") + timeOfDay(QTime::currentTime()));
}

void Form2::Timer2_Timer()
{
    // The piece is picked from a source of its own: the check runs on wall
    // time, and drawing from the game's source would make a game with a
    // pinned seed depend on how long the player takes.
    static Random pieces = [] {
        Random r;
        r.reseedFromClock();
        return r;
    }();
    if (MMControl2->Mode() == MMControl::ModePlaying)
        return;
    MMControl2->Command(QStringLiteral("Close"));
    MMControl2->FileName = programFolder() + QStringLiteral("/music") + decimal(qint64(floorOf(pieces() * 4))) + QStringLiteral(".mid");
    MMControl2->Command(QStringLiteral("Open"));
    MMControl2->Command(QStringLiteral("Prev"));
    MMControl2->Command(QStringLiteral("Play"));
}

void Form2::Command1_Click()
{
    if (askYesNo(this, QStringLiteral("ほんとに止めていいのね？\nここまでの記録は破棄されてしまいますが･･･？")))
        endProgram();
}
