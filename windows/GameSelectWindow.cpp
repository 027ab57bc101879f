#include "GameSelectWindow.h"
#include "Accessibility.h"
#include "Cp932.h"
#include "Dialogs.h"
#include "EventFile.h"
#include "Fonts.h"
#include "Year.h"
#include "Ranking.h"
#include "TableCheck.h"
#include "YearKeeper.h"
#include "Text.h"
#include "TextBoxes.h"
#include "Sliders.h"
#include "Twips.h"
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QValidator>

namespace {

// The ranking file stores the name between double quotes in code page 932,
// so a quote or a character outside it could not be read back.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        if (input.contains(u'"') || !cp932::firstUnstorable(input).isEmpty())
            return Invalid;
        return Acceptable;
    }
};

} // namespace

GameSelectWindow::GameSelectWindow(const Year &year, const RankingTable &ranking, double timerScale, Files files)
    : GameWindow(QStringLiteral("Form5"), timerScale), year_(year), ranking_(ranking), files_(std::move(files))
{
    setupWindow(tr("選んでください"), FixedSingle, false, 1425, 1455, 6270, 2850);

    heading = place<QLabel>(this, QStringLiteral("Label1"), 105, 105, 5895, 435);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    heading->setFont(pMincho(15.75, true));
    heading->setText(tr("ＧＡＭＥ　　ＳＥＬＥＣＴ"));

    cashHeading = place<QLabel>(this, QStringLiteral("Label2"), 105, 525, 3375, 225);
    cashHeading->setFont(pGothic(9.75, true));
    cashHeading->setText(tr("スタート時の資金設定"));

    cashLabel = place<QLabel>(this, QStringLiteral("Label3"), 3570, 525, 2430, 225);
    cashLabel->setText(tr("100000円～1000000円"));

    cashSlider = place<QScrollBar>(this, QStringLiteral("HScroll1"), 105, 735, 5895, 330);
    cashSlider->setOrientation(Qt::Horizontal);
    cashSlider->setRange(kFewestUnits, kMostUnits);
    cashSlider->setSingleStep(1);
    cashSlider->setPageStep(1);
    takeSliderKeys(cashSlider);
    cashSlider->setValue(kFewestUnits);
    // The slider overlaps the two labels' last row, and the IPA fonts reach
    // lower than the design's: their text stands at their bottoms, drawn over
    // the slider, so that the letters are whole.
    for (QLabel *l : {cashHeading, cashLabel}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        l->raise();
    }

    rulesLabel = place<QLabel>(this, QStringLiteral("Label4"), 210, 1155, 5790, 330);
    rulesLabel->setFont(pGothic(11.25, true));
    rulesLabel->setText(tr("固定ルール：プレイヤーは4人です（あなた＆ＣＯＰ3人）"));

    rankingBox = place<QPlainTextEdit>(this, QStringLiteral("Text1"), 210, 1470, 5790, 855);
    rankingBox->setReadOnly(true);
    rankingBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rankingBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    nameLabel = place<QLabel>(this, QStringLiteral("Label5"), 210, 2520, 1590, 225);
    nameLabel->setText(tr("名前を決めるべし→"));

    nameBox = place<QLineEdit>(this, QStringLiteral("Text2"), 2100, 2415, 855, 330);
    nameBox->setMaxLength(8);
    nameBox->setValidator(new NameValidator(nameBox));
    nameBox->setText(QCoreApplication::translate("GameState", kDefaultPlayerName));

    startButton = place<QPushButton>(this, QStringLiteral("Command1"), 3885, 2415, 2115, 330);
    startButton->setText(tr("始めるよ"));
    // No game without an event table read whole.
    startButton->setEnabled(false);

    dialogTimer = makeTimer(QStringLiteral("Timer1"), 1);

    // No year has begun here: Escape goes back to the title, as the window
    // has no close box to do it.
    onKey(this, Qt::Key_Escape, [this] { emit cancelled(); });

    connect(dialogTimer, &QTimer::timeout, this, &GameSelectWindow::onDialogTimer);
    connect(cashSlider, &QScrollBar::valueChanged, this, &GameSelectWindow::onCashChanged);
    connect(startButton, &QPushButton::clicked, this, &GameSelectWindow::onStartClicked);
}

// The flow has read the ranking: a missing or empty file is an empty
// ranking; a damaged one shows what could be read.
void GameSelectWindow::load()
{
    QString text = tr("金の王者 ランキング ＢＥＳＴ30\n");
    // The entries as the file holds them, in the words of the language in use;
    // a year played with the coach shown says so after its entry.
    const auto years = yearsOfRanking(ranking_, readRankingYears(files_.rankingPath));
    for (int k = 0; k < kRankingShown; ++k) {
        text += tr("%1位%2").arg(decimal(k + 1), rankingEntryShown(ranking_[k]));
        if (years[size_t(k)].coached || years[size_t(k)].tutored)
            text += u' ' + tr("助言あり");
        if (years[size_t(k)].resumed)
            text += u' ' + tr("再開あり");
        text += u'\n';
    }
    showText(rankingBox, text);
}

void GameSelectWindow::onDialogTimer()
{
    // Stopped first: the dialog's own event loop would tick it again.
    dialogTimer->stop();
    // A folder or a special file where ranking.dat should be: this game's
    // result could not be kept, so say so before a table is even chosen.
    const QString obstacle = rankingObstacle(files_.rankingPath);
    if (!obstacle.isEmpty())
        showError(this, tr("このままではゲームの結果を記録できません。\n") + obstacle);
    for (;;) {
        // The last table read is offered again, where it is.
        const QString folder = files_.dialogFolder;
        const QString path = chooseFile(this, tr("txtﾌｧｲﾙ |*.txt"), false, files_.dialogFolder, files_.lastTable);
        if (files_.dialogFolder != folder)
            emit dialogFolderChanged(files_.dialogFolder);
        if (path.isEmpty()) {
            emit cancelled();
            return;
        }
        const QString message = readEvents(path);
        if (message.isEmpty()) {
            files_.lastTable = path;
            startButton->setEnabled(true);
            return;
        }
        showError(this, message);
    }
}

QString GameSelectWindow::readEvents(const QString &path)
{
    // The game's table changes only once the whole file has been read and checked.
    EventTable table = year_.table();
    if (const FileResult r = readTableOfYear(path, table, year_.state().assetName, code_); !r.ok())
        return r.error;
    emit tableChosen(table, path);
    return QString();
}

void GameSelectWindow::onCashChanged(int value)
{
    cashLabel->setText(tr("%1\\").arg(decimal(startCashOf(value))));
}

void GameSelectWindow::playYearOf(const YearCode &code)
{
    code_ = code;
    cashSlider->setValue(code.startUnits);
    // The code holds the units: the slider shows them and stays, and says why.
    cashSlider->setEnabled(false);
    cashSlider->setToolTip(tr("コードの一年は開始資金もコードで決まっているので、変えられません。"));
}

void GameSelectWindow::onStartClicked()
{
    // Enabled once an event table was read whole.
    if (!startButton->isEnabled())
        return;
    emit startClicked(nameBox->text(), cashSlider->value());
}
