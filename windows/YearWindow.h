#pragma once
// 「一年を選ぶ」("YearWindow"): beside the title, the ways to a year other
// than a new one from the clock: a code typed in, today's year, the year in
// progress kept from an earlier run, and the years of the ranked entries.
// No designed window: it stands beside the title and goes with it. It
// changes nothing itself; it says what the player asks for.
#include "Field.h"
#include "YearCode.h"
#include <QList>
#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

struct YearSave;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class YearWindow : public QWidget {
    Q_OBJECT
public:
    // A ranked entry that names the year it came from.
    struct RankedChoice {
        int place = 0; // 1 for the first
        QString entry; // as the ranking holds it
        YearCode code;
        bool coached = false; // played with the coach shown
        bool resumed = false; // went on after a stop that kept nothing
        std::optional<qint64> total; // the entry's
        std::vector<qint64> field; // the year's, as kept with the entry; empty when not kept
        bool computers = false; // a computer player's entry
        bool today = false; // of today's year
    };

    YearWindow();
    ~YearWindow() override;

    // The year in progress the flow found: whose, which month, on which file.
    void showSave(const YearSave &save);
    // None; message, when not empty, says why one found could not be used.
    void showNoSave(const QString &message = {});
    void showRankedYears(const QList<RankedChoice> &years);
    // The ranked entries of the ranking at path that name their years, in its order.
    static QList<RankedChoice> rankedChoices(const QString &rankingPath);
    // The fields not kept with their entries played, each on the first of
    // tables its code was made on, off this thread, each told beside its
    // years as it comes: those of codes made on none are left unscored.
    void playMissingFields(const std::vector<EventTable> &tables);
    // How many drills are due today, of how many kept.
    void showDrills(int due, int kept);

    // Beside w's frame within the screen, where it covers the least of the game's windows.
    void standBeside(const QWidget *w);

signals:
    void codeChosen(const YearCode &code);
    void todayChosen();
    void continueChosen();
    void dropChosen();
    // entry: the ranked entry as the file holds it.
    void challengeChosen(const YearCode &code, const QString &entry);
    // 「練習」: the drills due today.
    void drillChosen();
    void levelChosen();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void onPlayCodeClicked();
    void onChallengeClicked();
    // The ranked years into the list, only the unassisted ones when asked.
    void listRankedYears();
    void fitContents();
    // A field played for code, for every ranked year of that code.
    void fieldPlayed(const YearCode &code, const std::vector<qint64> &field);
    // How the player did on today's year, when it is ranked.
    void showToday();
    // A message under what it is about; none when text is empty.
    void say(QLabel *label, const QString &text);

    QLineEdit *codeBox;
    QPushButton *playCodeButton;
    QLabel *codeMessage;
    QPushButton *todayButton;
    QLabel *todayScore;
    QGroupBox *saveGroup;
    QLabel *saveLabel;
    QPushButton *continueButton;
    QPushButton *dropButton;
    QLabel *saveMessage;
    QListWidget *rankedList;
    QLabel *noRankedLabel;
    QPushButton *challengeButton;
    QCheckBox *unassistedBox;
    QPushButton *drillButton;
    QLabel *drillsLabel;
    QList<RankedChoice> ranked_;
    QList<int> listed_; // the row's year in ranked_
    std::shared_ptr<std::atomic<bool>> fieldsCancelled_ = std::make_shared<std::atomic<bool>>(false);
    std::thread fieldsPlaying_;
};
