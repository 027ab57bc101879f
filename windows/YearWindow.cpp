/*
 * Offers the ways to a year and answers each choice with a signal, leaving the starting of the
 * year to the receiver. The constructor builds every group empty; the show functions fill them
 * afterwards, in whatever order the caller has the data. The ranked years live in ranked_, from
 * which both the list and the line on today's year are written anew after each change. Scores
 * missing for want of a field are filled in by a worker thread, which hands each field back to the
 * window's own thread. Every change of text ends in fitContents(), as the window's height follows
 * its wrapped notes.
 */
#include "YearWindow.h"
#include "Accessibility.h"
#include "OwnWindowPlace.h"
#include "Ranking.h"
#include "ShareText.h"
#include "Text.h"
#include "WaitNotice.h"
#include "YearSave.h"
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A wrapped label has no height of its own until its width is known, which is why fitContents()
// asks the layout for a height at the window's width.
QLabel *note(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Said in dark red: what went wrong, next to where it went wrong.
QLabel *message(const QString &objectName, QWidget *parent)
{
    auto *label = note(QString(), parent);
    label->setObjectName(objectName);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0xB0, 0x30, 0x00));
    label->setPalette(pal);
    // Hidden while empty, so that it takes no room in its group; say() shows it when there is
    // something to tell.
    label->hide();
    return label;
}
} // namespace

YearWindow::YearWindow()
{
    setObjectName(QStringLiteral("YearWindow"));
    setWindowTitle(tr("一年を選ぶ"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The title keeps the program going and the focus; this only stands beside it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The width never changes, so the height is the only thing fitContents() has to work out.
    setFixedWidth(370);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    saveGroup = new QGroupBox(tr("続きから"), this);
    saveGroup->setObjectName(QStringLiteral("saveGroup"));
    auto *saveLayout = new QVBoxLayout(saveGroup);
    saveLabel = note(QString(), saveGroup);
    saveLabel->setObjectName(QStringLiteral("saveLabel"));
    saveLayout->addWidget(saveLabel);
    auto *saveRow = new QHBoxLayout;
    continueButton = new QPushButton(tr("続きから"), saveGroup);
    continueButton->setObjectName(QStringLiteral("continue"));
    dropButton = new QPushButton(tr("捨てる"), saveGroup);
    dropButton->setObjectName(QStringLiteral("drop"));
    saveRow->addWidget(continueButton);
    saveRow->addWidget(dropButton);
    saveRow->addStretch(1);
    saveLayout->addLayout(saveRow);
    saveMessage = message(QStringLiteral("saveMessage"), saveGroup);
    saveLayout->addWidget(saveMessage);
    layout->addWidget(saveGroup);

    auto *codeGroup = new QGroupBox(tr("コードで遊ぶ"), this);
    auto *codeLayout = new QVBoxLayout(codeGroup);
    // Broken by hand at the phrases: Japanese wraps between any two
    // characters, also inside a word (同じ一／年).
    codeLayout->addWidget(note(tr("振り返りの画面のコードを入れると、\nその一年をもう一度遊べます。\n"
                                  "同じコードと同じイベントファイルなら、\nだれが遊んでも同じ一年です。"),
                               codeGroup));
    auto *codeRow = new QHBoxLayout;
    codeBox = new QLineEdit(codeGroup);
    codeBox->setObjectName(QStringLiteral("codeBox"));
    codeBox->setPlaceholderText(QStringLiteral("XXXXX-XXXX-XXXX-XXXX"));
    // Room for a whole share text pasted, whose code is found in it.
    codeBox->setMaxLength(kShareTextMost + 20);
    codeRow->addWidget(codeBox, 1);
    playCodeButton = new QPushButton(tr("このコードで遊ぶ"), codeGroup);
    playCodeButton->setObjectName(QStringLiteral("playCode"));
    codeRow->addWidget(playCodeButton);
    codeLayout->addLayout(codeRow);
    codeMessage = message(QStringLiteral("codeMessage"), codeGroup);
    codeLayout->addWidget(codeMessage);
    layout->addWidget(codeGroup);

    auto *todayGroup = new QGroupBox(tr("今日の一年"), this);
    auto *todayColumn = new QVBoxLayout(todayGroup);
    auto *todayLayout = new QHBoxLayout;
    todayLayout->addWidget(note(tr("同じイベントファイルなら、\n今日はだれでも同じ一年になります。"), todayGroup), 1);
    todayButton = new QPushButton(tr("今日の一年"), todayGroup);
    todayButton->setObjectName(QStringLiteral("today"));
    todayLayout->addWidget(todayButton);
    todayColumn->addLayout(todayLayout);
    todayScore = note(QString(), todayGroup);
    todayScore->setObjectName(QStringLiteral("todayScore"));
    todayScore->hide();
    todayColumn->addWidget(todayScore);
    layout->addWidget(todayGroup);

    auto *rankedGroup = new QGroupBox(tr("ランキングの年に挑戦"), this);
    auto *rankedLayout = new QVBoxLayout(rankedGroup);
    rankedList = new QListWidget(rankedGroup);
    rankedList->setObjectName(QStringLiteral("rankedYears"));
    // Two lines a year: the entry, and its score on the year's field.
    rankedList->setFixedHeight(150);
    rankedLayout->addWidget(rankedList);
    // The years played with no help, told apart without touching the ranking.
    unassistedBox = new QCheckBox(tr("助言なしの年だけ"), rankedGroup);
    unassistedBox->setObjectName(QStringLiteral("unassistedOnly"));
    unassistedBox->setToolTip(tr("「助言」を見ながら遊んだ年を、この一覧から外します（ランキングはそのままです）。"));
    rankedLayout->addWidget(unassistedBox);
    noRankedLabel = note(tr("コードのついた記録はまだありません。"), rankedGroup);
    noRankedLabel->setObjectName(QStringLiteral("noRankedYears"));
    rankedLayout->addWidget(noRankedLabel);
    challengeButton = new QPushButton(tr("この年に挑戦"), rankedGroup);
    challengeButton->setObjectName(QStringLiteral("challenge"));
    // Nothing is selected yet; the currentRowChanged handler below enables it once a row is.
    challengeButton->setEnabled(false);
    rankedLayout->addWidget(challengeButton, 0, Qt::AlignLeft);
    layout->addWidget(rankedGroup);

    auto *drillGroup = new QGroupBox(tr("練習"), this);
    auto *drillLayout = new QHBoxLayout(drillGroup);
    drillsLabel = note(QString(), drillGroup);
    drillsLabel->setObjectName(QStringLiteral("drillsDue"));
    drillLayout->addWidget(drillsLabel, 1);
    drillButton = new QPushButton(tr("練習"), drillGroup);
    drillButton->setObjectName(QStringLiteral("drill"));
    drillButton->setToolTip(tr("振り返りで大きく損をした月を、間をあけてもう一度考えます。ランキングには入りません。"));
    drillLayout->addWidget(drillButton);
    layout->addWidget(drillGroup);

    layout->addWidget(note(tr("F2：タイトルからこの画面を開きます。"), this));
    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(note(tr("F2：タイトルからこの画面を開きます。"), this), 1);
    auto *levelButton = new QPushButton(tr("あなたのレベル"), this);
    levelButton->setObjectName(QStringLiteral("level"));
    levelButton->setToolTip(tr("ランキングの年の振り返りから、はっきりしない決断1回の損の平均と段を見ます。"));
    connect(levelButton, &QPushButton::clicked, this, &YearWindow::levelChosen);
    bottomRow->addWidget(levelButton);
    layout->addLayout(bottomRow);

    connect(playCodeButton, &QPushButton::clicked, this, &YearWindow::onPlayCodeClicked);
    connect(codeBox, &QLineEdit::returnPressed, this, &YearWindow::onPlayCodeClicked);
    // textEdited comes from the player's own editing, not from setText(), so an old complaint goes
    // as soon as the code is touched.
    connect(codeBox, &QLineEdit::textEdited, this, [this] { say(codeMessage, QString()); });
    connect(todayButton, &QPushButton::clicked, this, &YearWindow::todayChosen);
    connect(continueButton, &QPushButton::clicked, this, &YearWindow::continueChosen);
    connect(dropButton, &QPushButton::clicked, this, &YearWindow::dropChosen);
    // The row is -1 when nothing is current, as after the list is cleared.
    connect(rankedList, &QListWidget::currentRowChanged, this, [this](int row) { challengeButton->setEnabled(row >= 0); });
    connect(rankedList, &QListWidget::itemDoubleClicked, this, &YearWindow::onChallengeClicked);
    connect(challengeButton, &QPushButton::clicked, this, &YearWindow::onChallengeClicked);
    connect(unassistedBox, &QCheckBox::toggled, this, &YearWindow::listRankedYears);
    connect(drillButton, &QPushButton::clicked, this, &YearWindow::drillChosen);

    // The window starts as one with no save, no ranked years and no drills, so it is presentable
    // even if the caller fills in nothing. These calls touch widgets of several groups and must
    // stay after all of them are built.
    showNoSave();
    showRankedYears({});
    showDrills(0, 0);
    makeAccessible(this);
}

// Undoes what showNoSave() hid and clears its message, so the two may be called in turn on the
// same window.
void YearWindow::showSave(const YearSave &save)
{
    // A month whose walk was seen goes on from that walk, never from its trading.
    QString where;
    // A save of month 3 reads as the walk of month 4 in the Walk phase, but as the trading of
    // month 3 in the Trading phase. The name and the month go in by one arg() call, so a name
    // containing %2 stays as it was written.
    switch (save.phase) {
    // Named as the board names the walk: after month m's trading it walks into month m + 1.
    case KeptPhase::Walk: where = tr("%1の一年が%2月のすごろくから続けられます。").arg(save.name, decimal(save.month + 1)); break;
    case KeptPhase::Ranked: // never offered
    case KeptPhase::Settlement: where = tr("%1の一年が決算から続けられます。").arg(save.name); break;
    case KeptPhase::Trading: where = tr("%1の一年が%2月の取引から続けられます。").arg(save.name, decimal(save.month)); break;
    }
    saveLabel->setText(where + u'\n'
                       + tr("イベントファイル：%1　プレイ時間：%2秒\n"
                            "ほかの一年を始めると、\nその最初の売り買いでこの続きは上書きされます。")
                             .arg(QFileInfo(save.tablePath).fileName(), decimal(save.playSeconds)));
    saveLabel->show();
    continueButton->show();
    dropButton->show();
    say(saveMessage, QString());
    saveGroup->show();
    fitContents();
}

// The group holds the message as well as the buttons, so it stays on the screen when there is a
// reason to give, with only that reason in it, and goes altogether when there is none.
void YearWindow::showNoSave(const QString &message)
{
    saveLabel->hide();
    continueButton->hide();
    dropButton->hide();
    say(saveMessage, message);
    saveGroup->setVisible(!message.isEmpty());
    fitContents();
}

YearWindow::~YearWindow()
{
    *fieldsCancelled_ = true;
    // The worker calls back into this window, so it has to end before the members go, and a
    // std::thread destroyed while joinable ends the program. The flag set above is looked at
    // between fields: a field already begun is played to its end first.
    if (fieldsPlaying_.joinable())
        fieldsPlaying_.join();
}

// Reads the ranking and the years kept beside it, which are matched by index, and keeps the
// entries whose code can be read. Places are those of the ranking, not of the result: if the
// second entry has no code, the list goes 1, 3.
QList<YearWindow::RankedChoice> YearWindow::rankedChoices(const QString &rankingPath)
{
    QList<RankedChoice> ranked;
    RankingTable ranking{};
    readRanking(rankingPath, ranking);
    const auto years = yearsOfRanking(ranking, readRankingYears(rankingPath));
    for (int k = 0; k < kRankingShown; ++k) {
        if (ranking[k].isEmpty())
            continue;
        const CodeReading code = readCode(years[size_t(k)].code);
        if (code.status != CodeReading::Ok)
            continue;
        const RankedYear &y = years[size_t(k)];
        // Filled by position, so the order of these values must follow the order of the fields in
        // RankedChoice. A year with the tutor's questions counts as coached too, and is left out
        // by the unassisted box.
        RankedChoice c{k + 1, ranking[k], code.code, y.coached || y.tutored, y.resumed};
        c.total = rankingEntryTotal(ranking[k]);
        c.field = y.field;
        c.computers = computerPlayersEntry(ranking[k]);
        // Today's year of the table the code was made on, whichever that is.
        c.today = code.code.seed == seedOfTheDay(QDate::currentDate(), code.code.tableHash);
        ranked.append(c);
    }
    return ranked;
}

void YearWindow::showRankedYears(const QList<RankedChoice> &years)
{
    ranked_ = years;
    listRankedYears();
    showToday();
}

// Collects the work on the calling thread, then plays it on a worker that has its own copies of
// codes and tables and so never reads ranked_, which may change meanwhile.
void YearWindow::playMissingFields(const std::vector<EventTable> &tables)
{
    std::vector<std::pair<YearCode, EventTable>> codes;
    // An entry with its field kept needs nothing, and one without a total could not be scored on a
    // field anyway. A code ranked twice is played once, since fieldPlayed() gives the field to
    // every entry of that code.
    for (const RankedChoice &c : ranked_) {
        if (!c.field.empty() || !c.total
            || std::any_of(codes.begin(), codes.end(), [&](const auto &known) { return known.first == c.code; }))
            continue;
        const auto table = std::find_if(tables.begin(), tables.end(), [&](const EventTable &t) { return codeFitsTable(c.code, t); });
        if (table != tables.end())
            codes.emplace_back(c.code, *table);
    }
    // The thread stays joinable after its work is done, until the destructor joins it, so a window
    // starts one batch at most; later calls return here.
    if (codes.empty() || fieldsPlaying_.joinable())
        return;
    // One core, a field at a time: a tenth of a second or so each, and the
    // window closed waits for one at most.
    fieldsPlaying_ = std::thread([this, codes, cancelled = fieldsCancelled_] {
        for (const auto &entry : codes) {
            if (*cancelled)
                return;
            const YearCode code = entry.first;
            const std::vector<qint64> field = playField(entry.second, code, 1).totals();
            // Queued onto the window's thread, because widgets and ranked_ may be touched only
            // there. A call still waiting when the window is destroyed is dropped by Qt.
            QMetaObject::invokeMethod(this, [this, code, field] { fieldPlayed(code, field); }, Qt::QueuedConnection);
        }
    });
}

// With no drills kept the line explains where they come from; otherwise 2 due of 7 kept reads
// 今日の練習：2問（全7問）.
void YearWindow::showDrills(int due, int kept)
{
    drillsLabel->setText(kept == 0 ? tr("振り返りで大きく損をした月が、\n練習になります。")
                                   : tr("今日の練習：%1問（全%2問）").arg(QString::number(due), QString::number(kept)));
    fitContents();
}

// Looks the years up by code rather than by index, so a field that arrives after showRankedYears()
// changed the list still finds its entries, or none.
void YearWindow::fieldPlayed(const YearCode &code, const std::vector<qint64> &field)
{
    for (RankedChoice &c : ranked_)
        if (c.code == code && c.field.empty())
            c.field = field;
    // Writing the list anew drops the selection and disables the button. The filter has not
    // changed, so the same row is the same year, and setting it again enables the button too; -1
    // leaves nothing selected.
    const int row = rankedList->currentRow();
    listRankedYears();
    rankedList->setCurrentRow(row);
    showToday();
}

void YearWindow::showToday()
{
    // The best placed of the player's own entries of today's year.
    for (const RankedChoice &c : ranked_) {
        // ranked_ is in the order of the ranking, so the first entry that passes is the best
        // placed. Computer players are passed over, as the line speaks of the player.
        if (!c.today || c.computers)
            continue;
        QString text = tr("今日の一年は%1位に入っています。").arg(decimal(c.place));
        if (c.total && !c.field.empty())
            text += u'\n' + tr("今日：%1").arg(fieldScoreText(scoreOnField(*c.total, c.field)));
        todayScore->setText(text);
        todayScore->show();
        fitContents();
        return;
    }
    todayScore->hide();
    fitContents();
}

// Writes the list from ranked_ and notes in listed_ which year each row stands for. With three
// years, the second coached and the box ticked, listed_ is 0, 2, and row 1 means ranked_[2]. Both
// must be rebuilt together, or a challenge would start the wrong year.
void YearWindow::listRankedYears()
{
    rankedList->clear();
    listed_.clear();
    for (int k = 0; k < ranked_.size(); ++k) {
        const RankedChoice &c = ranked_[k];
        if (unassistedBox->isChecked() && c.coached)
            continue;
        // Told as the game select tells the ranking, in the language in use.
        QString text = tr("%1位%2").arg(decimal(c.place), rankingEntryShown(c.entry));
        if (c.coached)
            text += u' ' + tr("助言あり");
        if (c.resumed)
            text += u' ' + tr("再開あり");
        // Scored on the year's own field once it is at hand.
        if (c.total && !c.field.empty())
            text += QStringLiteral("\n    ") + fieldScoreText(scoreOnField(*c.total, c.field));
        auto *item = new QListWidgetItem(text, rankedList);
        item->setToolTip(tr("この年のコード：%1").arg(codeText(c.code)));
        listed_.append(k);
    }
    // Asked of ranked_, not of the rows: when the filter leaves no row, the box must stay in sight
    // so that it can be unticked.
    const bool any = !ranked_.isEmpty();
    rankedList->setVisible(any);
    unassistedBox->setVisible(any);
    noRankedLabel->setVisible(!any);
    challengeButton->setVisible(any);
    challengeButton->setEnabled(false);
    fitContents();
}

// An empty text hides the label instead of leaving a blank line, and the window is fitted again,
// since either way its height may change.
void YearWindow::say(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
    fitContents();
}

void YearWindow::fitContents()
{
    // As tall as its contents at its width, the notes wrapped; the groups
    // come and go. Laid out only once shown, and again on each change.
    if (!isVisible())
        return;
    // Texts and visibility have just changed; the layout is brought up to date before its height
    // is asked for.
    layout()->activate();
    resize(width(), layout()->totalHeightForWidth(width()));
}

void YearWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Changes made before the window was visible were passed over by fitContents(), so their
    // fitting is made up for here.
    fitContents();
}

void YearWindow::standBeside(const QWidget *w)
{
    placeOwnWindow(this, w);
}

void YearWindow::onPlayCodeClicked()
{
    // A code is first looked for inside the text, which lets a whole pasted message do. When none
    // is found the text is read as a code itself, and that reading supplies the error to show.
    const std::optional<CodeReading> found = codeInText(codeBox->text());
    const CodeReading reading = found ? *found : readCode(codeBox->text());
    if (reading.status != CodeReading::Ok) {
        say(codeMessage, reading.error);
        return;
    }
    say(codeMessage, QString());
    emit codeChosen(reading.code);
}

void YearWindow::onChallengeClicked()
{
    const int row = rankedList->currentRow();
    // Both the button and a double click come here. The row goes through listed_, as it is not an
    // index into ranked_ while the filter hides years; with no current row, -1, nothing is sent.
    if (row >= 0 && row < listed_.size())
        emit challengeChosen(ranked_[listed_[row]].code, ranked_[listed_[row]].entry);
}
