/*
 * Lets the human trade one asset at a time, then waits for the trading phase to end. Timer1
 * redraws the texts through hyyo, which calls hyu to clamp the slider and work out the order; the
 * slider and the trade button go through hyu as well. The selected asset, the radio buttons and
 * the slider value together make up the order. Command1 sets phaseDone[0], and Timer2 moves on to
 * the board once phaseDone[1], only read here, is set too.
 */
#include "Form3.h"
#include "Form1.h"
#include "Form2.h"
#include "Form6.h"
#include "Text.h"
#include "Trading.h"
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {
const QColor grey(0x80, 0x80, 0x80);

void paint(QWidget *w, const QColor &background, const QColor &text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

Form3::Form3() : VbForm(QStringLiteral("Form3"))
{
    setupWindow(QStringLiteral("今月、あなたはどうしますか？"), FixedSingle, false, 1410, 1455, 6465, 2940);
    // Copied before the form turns grey: children inherit the form's palette, and Label1 is given
    // these colours back below.
    const QPalette standard = palette();
    paint(this, grey, standard.color(QPalette::WindowText));

    Text1 = disabledTextBox(this, QStringLiteral("Text1"), 105, 0, 6210, 750, true);
    Text1->setFont(pGothic(9.75, true));
    Text1->setPlainText(QStringLiteral("あなたの資金：100000\\／総：100000\\\n為替：0＄\nＡ株：0個 Ｂ株：0個 Ｃ株：0個 "));

    Text2 = disabledTextBox(this, QStringLiteral("Text2"), 105, 735, 6210, 645, false);

    Picture1 = place<QFrame>(this, QStringLiteral("Picture1"), 105, 1470, 6210, 1380);
    paint(Picture1, grey, standard.color(QPalette::WindowText));

    // A label is opaque in the standard colours, framed by a single line.
    Label1 = place<QLabel>(Picture1, QStringLiteral("Label1"), 0, 0, 6000, 225);
    paint(Label1, standard.color(QPalette::Window), standard.color(QPalette::WindowText));
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setText(QStringLiteral("Ａ株の合計："));

    HScroll1 = place<QScrollBar>(Picture1, QStringLiteral("HScroll1"), 0, 315, 6105, 225);
    HScroll1->setOrientation(Qt::Horizontal);
    // An order is read from the slider, so a single trade never exceeds 1000 units, whatever the
    // clamp would allow.
    HScroll1->setRange(0, 1000);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);

    Text3 = disabledTextBox(Picture1, QStringLiteral("Text3"), 0, 630, 1905, 645, true);
    Text3->setPlainText(QStringLiteral("資金：100000\\\n金額：0\\\n合計：100000\\"));

    Command2 = place<QPushButton>(Picture1, QStringLiteral("Command2"), 1995, 630, 855, 645);
    Command2->setText(QStringLiteral("実行"));

    // The two options share a parent, so Qt unchecks one when the other is checked, and buying()
    // needs to ask only kai1.
    kai1 = place<QRadioButton>(Picture1, QStringLiteral("kai(1)"), 2940, 630, 960, 225);
    kai1->setText(QStringLiteral("買い"));
    paint(kai1, grey, Qt::white);
    kai1->setChecked(true);
    kai0 = place<QRadioButton>(Picture1, QStringLiteral("kai(0)"), 2940, 945, 960, 225);
    kai0->setText(QStringLiteral("売り"));
    paint(kai0, grey, Qt::white);
    // An option button fills its background with the button colour.
    for (QRadioButton *option : {kai1, kai0}) {
        QPalette pal = option->palette();
        pal.setColor(QPalette::Button, grey);
        option->setPalette(pal);
    }

    // On the form over the panel, so that skipping works while the panel is disabled.
    Command3 = place<QPushButton>(this, QStringLiteral("Command3"), 4200, 2100, 1170, 645);
    Command3->setText(QStringLiteral("Ａ株は買わない"));
    Command1 = place<QPushButton>(this, QStringLiteral("Command1"), 5460, 2100, 855, 645);
    Command1->setText(QStringLiteral("もういい"));

    Timer1 = makeTimer(QStringLiteral("Timer1"), 200);
    Timer2 = makeTimer(QStringLiteral("Timer2"), 10);

    connect(HScroll1, &QScrollBar::valueChanged, this, &Form3::HScroll1_Change);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
    connect(Timer1, &QTimer::timeout, this, &Form3::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form3::Timer2_Timer);
}

bool Form3::buying() const { return kai1->isChecked(); }

// An asset priced 0 this month cannot be traded: disabling Picture1 also disables the slider, the
// options and the trade button inside it. Must run again whenever asset changes.
void Form3::enablePanel()
{
    Picture1->setEnabled(true);
    if (game().price[asset][game().month] == 0)
        Picture1->setEnabled(false);
}

// Frame geometry, so that the windows meet edge to edge, title bars included.
void Form3::stackWindows(Form2 *market)
{
    if (!market)
        market = findForm<Form2>();
    // At the start of a game this form loads before Form2 exists, so nothing moves yet; Form2 then
    // calls in with itself as market.
    if (!market)
        return;
    const QRect self = frameGeometry();
    // Top plus height, not bottom(), which in QRect is one less: top 100 and height 200 put the
    // market at 300. Only the vertical position changes.
    market->move(market->frameGeometry().left(), self.top() + self.height());
    Form6 *players = findForm<Form6>();
    if (players) {
        // Read after the market has moved, so that the players window goes under its new place.
        const QRect under = market->frameGeometry();
        players->move(players->frameGeometry().left(), under.top() + under.height());
    }
    // Stacked again when each first stands framed on the screen.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(market), static_cast<QWidget *>(players)})
        if (w && !w->property("zelmoraStackWatched").toBool()) {
            // The mark keeps it to one watch per window, since stackWindows runs many times, also
            // from the callback itself.
            w->setProperty("zelmoraStackWatched", true);
            whenOnScreen(w, this, [this] {
                if (!property("zelmoraClosed").toBool())
                    stackWindows();
            });
        }
}

void Form3::Form_Load()
{
    GameState &m = game();
    // Set before enablePanel, which looks up this asset's price.
    asset = 0;
    showText(Text2, m.eventTable[m.square][4]);
    stackWindows();
    enablePanel();
}

void Form3::hyyo()
{
    GameState &m = game();
    qint64 total = m.playerMoney[0];
    // Wealth is cash plus holdings at this month's prices: 50000 in cash and 10 units at 120 make
    // 51200. The cast keeps each product in 64 bits.
    for (int j = 0; j < kAssets; ++j)
        total += qint64(m.price[j][m.month]) * m.holding[0][j];
    QString s = m.playerName[0] + QStringLiteral("の資金：") + decimal(m.playerMoney[0]) + QStringLiteral("\\／総：") + decimal(total)
        + QStringLiteral("\\") + u'\n' + QStringLiteral("為替：") + decimal(m.holding[0][0]) + QStringLiteral("＄") + u'\n';
    // Starts at 1 because asset 0, the currency, already has its own line above.
    for (int j = 1; j < kAssets; ++j)
        s += m.assetName[j] + QStringLiteral("：") + decimal(m.holding[0][j]) + QStringLiteral("個 ");
    showText(Text1, s);
    hyu();
    Command3->setText(m.assetName[asset] + QStringLiteral("は\nやめておく"));
}

void Form3::hyu()
{
    GameState &m = game();
    // Written from the slider before the clamp. If the clamp lowers 500 to 300, setValue below
    // re-enters hyu and the label is rewritten with 300.
    Label1->setText(m.assetName[asset] + QStringLiteral("の合計：（持ち株）") + decimal(m.holding[0][asset]) + QStringLiteral("／")
                    + decimal(HScroll1->value()) + QStringLiteral("個"));
    const qint64 q = clampQuantity(m, asset, buying(), HScroll1->value());
    // A change re-enters hyu through the change event; the clamp of a clamped
    // value is the same value, so it goes one level deep at most.
    HScroll1->setValue(int(q));
    const qint64 price = m.price[asset][m.month];
    const qint64 amount = price * q;
    // With 100000 in cash, 10 units at 120 leave 98800 after buying or 101200 after selling.
    const qint64 after = buying() ? m.playerMoney[0] - amount : m.playerMoney[0] + amount;
    showText(Text3, QStringLiteral("資金：") + decimal(m.playerMoney[0]) + QStringLiteral("\\") + u'\n' + QStringLiteral("金額：") + decimal(amount)
                        + QStringLiteral("\\") + u'\n' + QStringLiteral("合計：") + decimal(after) + QStringLiteral("\\"));
}

// The radio buttons have no handler of their own, so a switch between buying and selling shows up
// in the amounts at this tick.
void Form3::Timer1_Timer() { hyyo(); }

void Form3::HScroll1_Change() { hyu(); }

void Form3::Command2_Click()
{
    // Clamped once more first: switching to sell or to the next asset moves
    // no slider, and after "もういい" no refresh clamps it either.
    hyu();
    executeTrade(game(), asset, buying(), HScroll1->value());
    // Clamps the slider again, now against the money and holdings the trade has left, and shows
    // the new sums.
    hyu();
    systemBeep();
}

void Form3::Command3_Click()
{
    asset = asset + 1;
    // Goes round the assets 0, 1, 2, 3 and back to 0, so a skipped asset can be reached again.
    if (asset > 3)
        asset = 0;
    enablePanel();
}

void Form3::Command1_Click()
{
    // Only marks the human as done; the window stays until Timer2 finds the other flag set as
    // well.
    game().phaseDone[0] = 1;
    Timer1->stop();
}

void Form3::Timer2_Timer()
{
    const GameState &m = game();
    // Polled, so the two sides may finish in either order. The market window is left open, and
    // Form1 moves it under the board.
    if (m.phaseDone[1] == 1 && m.phaseDone[0] == 1) {
        openForm<Form1>();
        closeForm(findForm<Form6>());
        closeForm(this);
    }
}
