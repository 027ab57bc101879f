#include "SettlementWindow.h"
#include "Dialogs.h"
#include "Fonts.h"
#include "TextBoxes.h"
#include "Twips.h"
#include "Year.h"
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

SettlementWindow::SettlementWindow(const Year &year, const Settlement &settlement, double timerScale)
    : GameWindow(QStringLiteral("Form8"), timerScale), year_(year), settlement_(settlement)
{
    setupWindow(tr("決算！！"), Sizeable, true, 1425, 1455, 7140, 5295);
    // No window icon: a blank one, or the application's icon would show.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));

    const int left[4] = {0, 1785, 3570, 5355};
    for (int i = 0; i < kPlayers; ++i)
        columns[i] = place<QPlainTextEdit>(this, QStringLiteral("KLL(%1)").arg(i), left[i], 0, 1800, 3270);

    winnerLabel = place<QLabel>(this, QStringLiteral("Label1"), 315, 3360, 6525, 1380);
    winnerLabel->setFont(pGothic(12, true));
    winnerLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    winnerLabel->setWordWrap(true);
    // The IPA fonts draw a few glyphs a pixel above their ascent: a pixel of
    // room keeps the first line's tops.
    winnerLabel->setContentsMargins(0, 1, 0, 0);

    timeLabel = place<QLabel>(this, QStringLiteral("Label2"), 105, 4935, 2325, 330);
    timeLabel->setFont(pGothic(12, true));

    endButton = place<QPushButton>(this, QStringLiteral("Command1"), 2730, 4935, 2010, 330);
    endButton->setText(tr("Ｔｈｅ　Ｅｎｄ"));

    connect(endButton, &QPushButton::clicked, this, &SettlementWindow::theEndClicked);
}

void SettlementWindow::load()
{
    for (int i = 0; i < kPlayers; ++i)
        showText(columns[i], settlement_.column[i]);
    winnerLabel->setText(winnerText(year_.state(), settlement_.winner));
    timeLabel->setText(playTimeText(year_.playSeconds()));

}

void SettlementWindow::showSaveResult(const FileResult &saved, const QString &rankingPath)
{
    if (saved.ok())
        return;
    // The save is atomic, so a ranking not saved is still the old one. Tell
    // the player once the settlement is on the screen.
    // Partly: the ranking is saved and the message says what was not.
    const QString text = saved.status == FileResult::Partly
        ? saved.error
        : tr("ランキングを %1 に保存できませんでした。\n%2").arg(QDir::toNativeSeparators(rankingPath), saved.error);
    QTimer::singleShot(0, this, [this, text] { showError(this, text); });
}
