#pragma once
// What the chart library offers the program, which loads it as a Qt plugin
// the first time a chart window opens. The program includes this header
// only; the windows behind it stay the library's own.
#include "GameState.h"
#include "Review.h"
#include <QMetaObject>
#include <QtPlugin>
#include <functional>

class QObject;
class QWidget;

// Where the settlement left the human's total, for the hindsight to tell.
struct RankingPlace {
    int place = 0;      // 1 to 30 among the entries shown; 0 when the year did not enter them
    QString challenged; // the ranked entry the year was chosen to beat, as the file holds it; empty for any other year
    bool resumed = false; // the year went on after a stop that did not keep it, as the ranking marks it
};

class ChartLibrary {
public:
    virtual ~ChartLibrary() = default;

    // Each window is a top-level widget, not yet shown, that never keeps the
    // program alive and deletes itself when closed.
    virtual QWidget *newHistoryWindow(const GameState &state) = 0;
    // code: the year's code, shown to be copied; review: the year to review
    // (none: no review page), reviewed in the background once the window
    // opens; coached: the coach was shown in the year; place: where the year
    // ranked, told when given.
    virtual QWidget *newHindsightWindow(const GameState &state, const QString &code, const std::optional<ReviewRequest> &review,
                                        bool coached, const RankingPlace *place) = 0;
    // asItWas: the table as last loaded or saved, which an edit is measured against.
    virtual QWidget *newBalanceLab(const EventTable &table, const EventTable &asItWas, const std::array<QString, kAssets> &assetName) = 0;

    // history from newHistoryWindow shows the record as it stands now.
    virtual void refreshHistoryWindow(QWidget *history) = 0;
    // Calls goToEvent with an event's number when the author asks for its
    // page in lab, from newBalanceLab, until receiver is gone.
    virtual QMetaObject::Connection connectGoToEvent(QWidget *lab, const QObject *receiver, std::function<void(int)> goToEvent) = 0;
    // Calls reviewed with the year's review once the hindsight from
    // newHindsightWindow completes it, until receiver is gone.
    virtual QMetaObject::Connection connectYearReviewed(QWidget *hindsight, const QObject *receiver,
                                                        std::function<void(const ReviewOfYear &)> reviewed) = 0;
    // The editor's table changed under lab: its next run plays table, and an
    // edit is measured against asItWas.
    virtual void showEditedTable(QWidget *lab, const EventTable &table, const EventTable &asItWas) = 0;
};

#define ZELMORA_CHART_LIBRARY_IID "io.github.zelmora.ChartLibrary/6"
Q_DECLARE_INTERFACE(ChartLibrary, ZELMORA_CHART_LIBRARY_IID)
