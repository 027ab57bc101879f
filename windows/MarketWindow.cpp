/*
 * Shows the month's prices, play time and clock in locked text boxes, and keeps music going. One
 * timer rebuilds both boxes; the other starts a randomly picked piece whenever none is playing.
 * The year is only read here: a clock reading and a confirmed wish to end leave as signals for
 * others to act on. Year and settings are held by reference, so both must outlive the window.
 */
#include "MarketWindow.h"
#include "Accessibility.h"
#include "Dialogs.h"
#include "Fonts.h"
#include "Market.h"
#include "MusicPlayer.h"
#include "ProgramSettings.h"
#include "Text.h"
#include "TextBoxes.h"
#include "Twips.h"
#include "Year.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QTime>
#include <QTimer>

MarketWindow::MarketWindow(const Year &year, const ProgramSettings &settings)
    : GameWindow(QStringLiteral("Form2"), settings.timerScale), year_(year), settings_(settings)
{
    setupWindow(tr("今月の為替＆株価"), FixedSingle, false, 1425, 5925, 5715, 1785);
    pieces_.reseedFromClock();

    heading = disabledTextBox(this, QStringLiteral("Text1"), 420, 0, 4530, 450, true);
    heading->setFont(pGothic(15.75, true));
    heading->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    heading->setPlainText(tr("今月の為替＆株価\n"));

    priceListBox = disabledTextBox(this, QStringLiteral("Text2"), 105, 525, 5475, 645, true);
    priceListBox->setFont(pGothic(9, true));
    timeBox = disabledTextBox(this, QStringLiteral("Text3"), 105, 1155, 5475, 540, true);
    timeBox->setFont(pGothic(11.25, true));

    endButton = place<QPushButton>(this, QStringLiteral("Command1"), 5040, 0, 540, 435);
    endButton->setText(QStringLiteral("END"));

    refreshTimer = makeTimer(QStringLiteral("Timer1"), 200);
    musicTimer = makeTimer(QStringLiteral("Timer2"), 300);
    music = new MusicPlayer(this);
    music->setObjectName(QStringLiteral("MMControl2"));

    connect(endButton, &QPushButton::clicked, this, &MarketWindow::onEndClicked);
    connect(refreshTimer, &QTimer::timeout, this, &MarketWindow::onRefreshTimer);
    connect(musicTimer, &QTimer::timeout, this, &MarketWindow::onMusicTimer);
}

void MarketWindow::showPriceList()
{
    const GameState &m = year_.state();
    // Zero steps left still counts as walking; only a negative count ends it. In month 3,
    // stepsLeft 0 stays unannounced and -1 is announced. In month 0 the count isn't consulted.
    showText(priceListBox, priceList(m));
    // Every square of a walk sets prices: the month's are said once it is over.
    const bool walking = m.month > 0 && year_.walk().stepsLeft >= 0;
    if (!walking)
        announce(priceListBox, priceListSentence(m));
}

void MarketWindow::clockStep() { emit clockRead(timeOfDay(QTime::currentTime())); }

void MarketWindow::load()
{
    showPriceList();
    clockStep();
    showText(timeBox, tr("%1月 プレイ時間%2SEC\n現在時間 %3")
                          .arg(decimal(year_.state().month), decimal(year_.playSeconds()), timeOfDay(QTime::currentTime())));
}

void MarketWindow::onRefreshTimer()
{
    const GameState &m = year_.state();
    // Both boxes are built afresh; one left unchanged is not redrawn.
    showPriceList();
    // Emitted before the text is built, so a directly connected listener can update the play time
    // that playSeconds() then returns.
    clockStep();
    showText(timeBox, tr("%1月 %2マス プレイ時間%3SEC\n現在時間 %4")
                          .arg(decimal(m.month), decimal(m.square), decimal(year_.playSeconds()), timeOfDay(QTime::currentTime())));
}

void MarketWindow::onMusicTimer()
{
    // Stopped and not open are treated alike: a finished piece, a missing file or an engine still
    // loading leads to a fresh pick at the next tick.
    if (music->mode() == MusicPlayer::Playing)
        return;
    music->close();
    // The draw is scaled and rounded down: 0.6 gives 2.4, hence music2.mid.
    music->open(settings_.folder + QStringLiteral("/music") + decimal(qint64(floorOf(pieces_() * 4))) + QStringLiteral(".mid"));
    music->rewind();
    music->play();
}

// Only asks and signals; the window neither closes itself nor touches the year.
void MarketWindow::onEndClicked()
{
    // A player who reads the question and presses Enter keeps the year.
    if (askYesNo(this, tr("ほんとに止めていいのね？\nここまでの記録は破棄されてしまいますが･･･？"), Answer::No))
        emit endConfirmed();
}
