// Plays a pinned game on the engine, opens the chart windows on it and
// saves what they show: the history in month 6 and after the year, a tip,
// and the hindsight window beside where the settlement stands, with its
// page of the best play, its review of the year and its saving of the year.
//   zelmora_chartshots OUTPUT_FOLDER [EVENT_FILE]
#include "App.h"
#include "EventFile.h"
#include "ChartWindows.h"
#include "PlayedGame.h"
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

namespace {
constexpr quint64 kSeed = 11;

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(const QPixmap &picture, const QString &path)
{
    const bool ok = picture.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// Hovers the mouse over a point of a series, so that its tip opens.
void hover(QChartView *view, QLineSeries *series, int index)
{
    const QPointF at = view->chart()->mapToPosition(series->at(index), series);
    QCursor::setPos(view->mapToGlobal(view->mapFromScene(at)));
    // The move's own hover events first: leaving another line hides any tip.
    settle(200);
    emit series->hovered(series->at(index), true);
}

QPixmap wholeScreen() { return QGuiApplication::primaryScreen()->grabWindow(0); }
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("chartshots");
    const QString events = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(SAMPLE_EVENTS);
    QDir().mkpath(out);

    EventTable table;
    const FileResult read = readEventFile(events, table);
    if (!read.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(read.error));
        return 1;
    }
    bool ok = true;
    Year m;
    playGame(m, kSeed, table, 6, sampleHumanTrades(), 30);

    {
        QWidget *history = openHistoryWindow(m.state());
        if (!history) {
            std::fprintf(stderr, "%s\n", qPrintable(chartLibraryError()));
            return 1;
        }
        settle(300);
        ok &= save(history->grab(), out + QStringLiteral("/history_month6.png"));
        auto *worth = history->findChild<QChartView *>(QStringLiteral("worth"));
        hover(worth, qobject_cast<QLineSeries *>(worth->chart()->series().at(0)), 4);
        settle(300);
        ok &= save(wholeScreen(), out + QStringLiteral("/history_month6_tip.png"));
        auto *prices = history->findChild<QChartView *>(QStringLiteral("prices"));
        hover(prices, qobject_cast<QLineSeries *>(prices->chart()->series().at(1)), 5);
        settle(300);
        ok &= save(wholeScreen(), out + QStringLiteral("/history_month6_price_tip.png"));
        history->close();
    }

    // The same game played on to the end.
    Year year;
    playGame(year, kSeed, table, 12, sampleHumanTrades(), 30);
    {
        QWidget *history = openHistoryWindow(year.state());
        settle(300);
        ok &= save(history->grab(), out + QStringLiteral("/history_month12.png"));
        history->close();
    }
    {
        // Where the settlement window stands, for the picture of both.
        QLabel settlement(QStringLiteral("決算！！ の位置"));
        settlement.setAlignment(Qt::AlignCenter);
        settlement.setAttribute(Qt::WA_QuitOnClose, false);
        settlement.setGeometry(95, 97, 476, 353);
        settlement.show();
        ReviewRequest review;
        review.table = table;
        review.code = year.code();
        review.name = year.state().playerName[0];
        review.trades = year.tradesMade();
        QWidget *hindsight = openHindsightWindow(year.state(), codeText(year.code()), review);
        // The review at work, as soon as the window shows.
        if (auto *pages = hindsight->findChild<QTabWidget *>(QStringLiteral("pages"))) {
            pages->setCurrentIndex(2);
            settle(5);
            ok &= save(hindsight->grab(), out + QStringLiteral("/hindsight_review_working.png"));
            pages->setCurrentIndex(0);
        }
        settle(300);
        ok &= save(hindsight->grab(), out + QStringLiteral("/hindsight.png"));
        ok &= save(wholeScreen(), out + QStringLiteral("/hindsight_beside_settlement.png"));
        // The best play the year allowed, beside the human's worth.
        if (auto *pages = hindsight->findChild<QTabWidget *>(QStringLiteral("pages"))) {
            pages->setCurrentIndex(1);
            settle(300);
            ok &= save(hindsight->grab(), out + QStringLiteral("/hindsight_foresight.png"));
            // The review, done.
            pages->setCurrentIndex(2);
            for (int k = 0; k < 200 && !hindsight->findChild<QWidget *>(QStringLiteral("reviewProgress"))->isHidden(); ++k)
                settle(50);
            settle(300);
            ok &= save(hindsight->grab(), out + QStringLiteral("/hindsight_review.png"));
        }
        // The year saved to a file: the dialog over the window, then the window saying so.
        if (auto *saveYear = hindsight->findChild<QPushButton *>(QStringLiteral("saveYear"))) {
            QTimer::singleShot(500, [&] {
                if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                    ok &= save(wholeScreen(), out + QStringLiteral("/hindsight_save_dialog.png"));
                    // Under the name it offers, in the pictures' folder.
                    dialog->setDirectory(out);
                    static_cast<QDialog *>(dialog)->accept();
                }
            });
            saveYear->click();
            settle(100);
            ok &= save(hindsight->grab(), out + QStringLiteral("/hindsight_saved.png"));
        }
        hindsight->close();
    }
    settle(50);
    return ok ? 0 : 1;
}
