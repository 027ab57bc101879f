#pragma once
// 「振り返り」: the finished year in hindsight, beside the settlement window:
// everyone's worth, the best play the year's prices allowed beside the
// human's, what the computer players did, and the year's code to pass on
// (and, with a review, to save with the human's trades for --review).
// Built once from the game's record; it reads nothing after that. The page
// 「あなたの一年」 reviews the year in a thread of its own, so that the
// settlement and the rest of the window go on meanwhile.
#include "ChartLibrary.h"
#include "GameState.h"
#include "Hindsight.h"
#include "Review.h"
#include "ShareText.h"
#include <QWidget>
#include <atomic>
#include <optional>
#include <thread>

class QChartView;
class QLabel;
class QPointF;
class QProgressBar;
class QPushButton;
class QTableWidget;
struct YearFile;

class HindsightWindow : public QWidget {
    Q_OBJECT
public:
    // code: the year's code, to be copied; none shown when empty. coached:
    // the coach was shown in the year, which is said beside the code.
    // review: the year to review on the page 「あなたの一年」; none, no page.
    // place: where the year ranked, told when given.
    HindsightWindow(const GameState &state, const QString &code, const std::optional<ReviewRequest> &review = std::nullopt,
                    bool coached = false, const RankingPlace *place = nullptr, QWidget *parent = nullptr);
    // A review still at work is stopped first.
    ~HindsightWindow() override;

signals:
    // The review is on its page.
    void reviewShown();
    // The review is complete, just before it is shown.
    void yearReviewed(const ReviewOfYear &review);

private:
    QWidget *makeReviewPage();
    void startReview(const ReviewRequest &request);
    void showReview(const ReviewOfYear &review);
    // The year's code and trades into a file the player picks; said tells it was saved.
    void saveYear(const YearFile &year, QLabel *said);

    void showWorthTip(int player, const QPointF &point, bool entered);
    void showForesightTip(const QPointF &point, bool entered);
    QWidget *makeForesightPage();
    // The share text's button, once the review gives the months' marks.
    void offerShareText(const ReviewOfYear &review);

    GameRecord record_;
    Foresight foresight_;
    ChoiceCost cost_;
    QChartView *worthView_;
    QChartView *foresightView_;
    QTableWidget *months_;
    QLabel *summary_;
    QTableWidget *trades_;

    QProgressBar *reviewProgress_ = nullptr;
    QLabel *reviewStatus_ = nullptr;
    QChartView *chanceView_ = nullptr;
    QTableWidget *reviewMonths_ = nullptr;
    QLabel *reviewSummary_ = nullptr;
    // The year's score on its field, and what the share text tells besides.
    std::optional<ShareFacts> share_;
    QPushButton *shareButton_ = nullptr;
    QLabel *shared_ = nullptr;
    std::atomic<bool> reviewCancel_ = false;
    std::thread reviewer_;
};
