/*
 * Draws the human's trading panel from the year's state and turns its buttons into requests; the
 * year itself is only read here. load() starts on asset 0, and the refresh timer then rewrites the
 * texts from the year, so a change made elsewhere shows at the next tick. A click on execute, skip
 * or done becomes a TradePress, which press() puts to the check when one is set. carryOut() does
 * the work, at once or when it is called later for a press that was held.
 */
#include "TradeWindow.h"
#include "Accessibility.h"
#include "Fonts.h"
#include "Text.h"
#include "TextBoxes.h"
#include "Trading.h"
#include "Sliders.h"
#include "Twips.h"
#include "Year.h"
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace {
const QColor grey(0x80, 0x80, 0x80);

// The Window colour shows only on a widget that fills its own background, so the palette and the
// fill are set together. The other palette roles stay as they were.
void paint(QWidget *w, const QColor &background, const QColor &text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

TradeWindow::TradeWindow(const Year &year, double timerScale) : GameWindow(QStringLiteral("Form3"), timerScale), year_(year)
{
    setupWindow(tr("今月、あなたはどうしますか？"), FixedSingle, false, 1410, 1455, 6465, 2940);
    // A copy, taken before the form turns grey: the quantity label further down is painted from it
    // in the standard colours.
    const QPalette standard = palette();
    paint(this, grey, standard.color(QPalette::WindowText));

    summaryBox = disabledTextBox(this, QStringLiteral("Text1"), 105, 0, 6210, 750, true);
    summaryBox->setFont(pGothic(9.75, true));
    // Stands in until the first refresh writes the real figures.
    summaryBox->setPlainText(tr("あなたの資金：100000\\／総：100000\\\n為替：0＄\nＡ株：0個 Ｂ株：0個 Ｃ株：0個 "));

    descriptionBox = disabledTextBox(this, QStringLiteral("Text2"), 105, 735, 6210, 645, false);

    panel = place<QFrame>(this, QStringLiteral("Picture1"), 105, 1470, 6210, 1380);
    paint(panel, grey, standard.color(QPalette::WindowText));

    // A label is opaque in the standard colours, framed by a single line.
    quantityLabel = place<QLabel>(panel, QStringLiteral("Label1"), 0, 0, 6000, 225);
    paint(quantityLabel, standard.color(QPalette::Window), standard.color(QPalette::WindowText));
    quantityLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    quantityLabel->setText(tr("Ａ株の合計："));

    quantitySlider = place<QScrollBar>(panel, QStringLiteral("HScroll1"), 0, 315, 6105, 225);
    quantitySlider->setOrientation(Qt::Horizontal);
    quantitySlider->setRange(0, kMostUnitsATrade);
    quantitySlider->setSingleStep(1);
    // Page Up and Page Down move by one unit, the same as the arrows.
    quantitySlider->setPageStep(1);
    takeSliderKeys(quantitySlider);

    amountBox = disabledTextBox(panel, QStringLiteral("Text3"), 0, 630, 1905, 645, true);
    amountBox->setPlainText(tr("資金：100000\\\n金額：0\\\n合計：100000\\"));

    executeButton = place<QPushButton>(panel, QStringLiteral("Command2"), 1995, 630, 855, 645);
    executeButton->setText(tr("実行"));

    buyOption = place<QRadioButton>(panel, QStringLiteral("kai(1)"), 2940, 630, 960, 225);
    buyOption->setText(tr("買い"));
    paint(buyOption, grey, Qt::white);
    buyOption->setChecked(true);
    sellOption = place<QRadioButton>(panel, QStringLiteral("kai(0)"), 2940, 945, 960, 225);
    sellOption->setText(tr("売り"));
    paint(sellOption, grey, Qt::white);
    // An option button fills its background with the button colour.
    for (QRadioButton *option : {buyOption, sellOption}) {
        QPalette pal = option->palette();
        pal.setColor(QPalette::Button, grey);
        option->setPalette(pal);
    }

    // On the form over the panel, so that skipping works while the panel is disabled.
    skipButton = place<QPushButton>(this, QStringLiteral("Command3"), 4200, 2100, 1170, 645);
    skipButton->setText(tr("Ａ株は買わない"));
    doneButton = place<QPushButton>(this, QStringLiteral("Command1"), 5460, 2100, 855, 645);
    doneButton->setText(tr("もういい"));

    // The end of the trading phase needs no check of its own: the flow
    // hands over as soon as the human and the computer players are through.
    refreshTimer = makeTimer(QStringLiteral("Timer1"), 200);

    // Connected once everything is built: a value change any earlier would reach showQuantity()
    // before the amount box exists.
    connect(quantitySlider, &QScrollBar::valueChanged, this, &TradeWindow::showQuantity);
    connect(doneButton, &QPushButton::clicked, this, &TradeWindow::onDoneClicked);
    connect(executeButton, &QPushButton::clicked, this, &TradeWindow::onExecuteClicked);
    connect(skipButton, &QPushButton::clicked, this, &TradeWindow::onSkipClicked);
    connect(refreshTimer, &QTimer::timeout, this, &TradeWindow::onRefreshTimer);
}

// The two options share a parent and so exclude each other: buy unchecked means sell.
bool TradeWindow::buying() const { return buyOption->isChecked(); }

// Called when the asset is set, by load() and by a skip, not on each refresh. Disabling the panel
// disables the slider, the options and the execute button inside it.
void TradeWindow::enablePanel()
{
    const bool open = canTrade(year_.state(), asset_);
    panel->setEnabled(open);
    // A control greyed out says why, in its tip.
    const QString why = open ? QString()
                             : tr("%1の値段が0なので、いまは売り買いできません。「やめておく」で次のものに移れます。")
                                   .arg(year_.state().assetName[asset_]);
    for (QWidget *w : {static_cast<QWidget *>(executeButton), static_cast<QWidget *>(buyOption), static_cast<QWidget *>(sellOption)})
        w->setToolTip(why);
}

// Goes back to asset 0 but leaves the slider and the buy or sell choice as they stand; the next
// showQuantity() clamps the slider for the new asset.
void TradeWindow::load()
{
    asset_ = 0;
    const GameState &m = year_.state();
    showText(descriptionBox, m.events.event[m.square].description);
    announce(descriptionBox, eventSentence(m));
    // Said before the first refresh shows them.
    announce(summaryBox, tradeSummarySentence(m));
    nameControl(quantitySlider, quantityName(m, asset_));
    enablePanel();
}

// The whole redraw of a tick. The quantity line and the skip button's text are taken from asset_
// here, so after a skip they follow at the next tick.
void TradeWindow::showSummary()
{
    const GameState &m = year_.state();
    const qint64 total = worthOf(m, 0, m.month);
    QString s = tr("%1の資金：%2\\／総：%3\\\n為替：%4＄\n")
                    .arg(m.playerName[0], decimal(m.playerMoney[0]), decimal(total), decimal(m.holding[0][0]));
    // Asset 0 has its own line above, in ＄; the loop starts at 1 for those counted in 個.
    for (int j = 1; j < kAssets; ++j)
        s += tr("%1：%2個 ").arg(m.assetName[j], decimal(m.holding[0][j]));
    showText(summaryBox, s);
    announce(summaryBox, tradeSummarySentence(m));
    showQuantity();
    skipButton->setText(tr("%1は\nやめておく").arg(m.assetName[asset_]));
}

// Corrects as well as draws: the slider is pulled back to what the year allows for this asset and
// direction, and the money is worked out from that clamped quantity.
void TradeWindow::showQuantity()
{
    const GameState &m = year_.state();
    // Written from the slider before the clamp. If the slider stands at 50 and the clamp gives 10,
    // setValue() below runs this method again, and that inner pass writes 10 here.
    quantityLabel->setText(
        tr("%1の合計：（持ち株）%2／%3個").arg(m.assetName[asset_], decimal(m.holding[0][asset_]), decimal(quantitySlider->value())));
    const qint64 q = year_.clampQuantity(asset_, buying(), quantitySlider->value());
    // A change re-enters here through the change event; the clamp of a
    // clamped value is the same value, so it goes one level deep at most.
    quantitySlider->setValue(int(q));
    const qint64 price = m.price[asset_][m.month];
    const qint64 amount = price * q;
    // At a price of 300 and a quantity of 10 the amount is 3000: 100000 in cash becomes 97000
    // after buying, or 103000 after selling.
    const qint64 after = buying() ? m.playerMoney[0] - amount : m.playerMoney[0] + amount;
    showText(amountBox, tr("資金：%1\\\n金額：%2\\\n合計：%3\\").arg(decimal(m.playerMoney[0]), decimal(amount), decimal(after)));
    const QString said = tradeAmountSentence(m, asset_, q, amount, after);
    announce(amountBox, said);
    nameControl(quantitySlider, quantityName(m, asset_), said);
}

void TradeWindow::onRefreshTimer() { showSummary(); }

void TradeWindow::onExecuteClicked()
{
    // Clamped once more first: switching to sell or to the next asset moves
    // no slider, and after "もういい" no refresh clamps it either.
    showQuantity();
    // Read from the slider only after the clamp, so that the press carries the quantity the panel
    // shows.
    press({TradePress::Execute, asset_, buying(), quantitySlider->value()});
}

void TradeWindow::onSkipClicked() { press({TradePress::Skip, asset_, buying(), 0}); }

void TradeWindow::onDoneClicked() { press({TradePress::Done, asset_, buying(), 0}); }

// With no check set, a press goes straight through. When the check answers false nothing more
// happens here, and whoever holds the press has to call carryOut() for it to take effect.
void TradeWindow::press(const TradePress &p)
{
    if (!pressCheck_ || pressCheck_(p))
        carryOut(p);
}

void TradeWindow::carryOut(const TradePress &p)
{
    switch (p.kind) {
    case TradePress::Execute:
        // The trade comes from the press, not from the controls, which may have moved while the
        // press was held.
        emit tradeRequested(p.asset, p.buy, p.quantity);
        // Cash and holdings may have changed with the trade, so the slider is clamped again and
        // the amounts redrawn without waiting for a tick.
        showQuantity();
        QApplication::beep();
        emit traded();
        break;
    case TradePress::Skip:
        asset_ = asset_ + 1;
        // Round the four assets: 0, 1, 2, 3 and back to 0.
        if (asset_ > 3)
            asset_ = 0;
        enablePanel();
        break;
    case TradePress::Done:
        // Stopped before the signal, so that no tick redraws the window once the human is through.
        refreshTimer->stop();
        emit doneClicked();
        break;
    }
}
