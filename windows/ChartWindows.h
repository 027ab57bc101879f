#pragma once
// The chart windows 「グラフ」 and 「振り返り」 and the balance lab, opened
// from the library that holds them. It is loaded the first time one opens,
// so a game that never shows a chart never loads Qt Charts. Each window is a
// top-level widget that never keeps the program alive and deletes itself
// when closed: hold it in a QPointer.
#include "GameState.h"
#include "Review.h"
#include <QMetaObject>
#include <functional>
#include <optional>

class QObject;
class QWidget;
struct RankingPlace;

// Each window opens where placeOwnWindow puts it beside owner (beside the
// game's windows without one).

// The history of the game in state so far. Shown. nullptr when the library
// cannot be loaded.
QWidget *openHistoryWindow(const GameState &state, const QWidget *owner = nullptr);
// Shows the record as it stands now; call it when a month's prices are set.
void refreshHistoryWindow(QWidget *history);

// The finished year of the game in state, with the year's code to copy, said
// to be coached when the coach was shown in the year. It keeps its own copy
// of the record, and tells where the year ranked when place is given. With a
// review, its page 「あなたの一年」 is worked out in the background. Shown.
// nullptr as above.
QWidget *openHindsightWindow(const GameState &state, const QString &code, const std::optional<ReviewRequest> &review = std::nullopt,
                             bool coached = false, const RankingPlace *place = nullptr, const QWidget *owner = nullptr);

// Calls reviewed with the year's review once hindsight, from
// openHindsightWindow, completes it, for as long as receiver lives.
QMetaObject::Connection connectYearReviewed(QWidget *hindsight, const QObject *receiver, std::function<void(const ReviewOfYear &)> reviewed);

// The balance lab on an event table: it plays the table at once, in the
// background; an edit is measured against asItWas, the table as last loaded
// or saved. Shown. nullptr as above.
QWidget *openBalanceLab(const EventTable &table, const EventTable &asItWas, const std::array<QString, kAssets> &assetName,
                        const QWidget *owner = nullptr);
// Calls goToEvent with an event's number each time the author asks the lab
// for that event's page, for as long as receiver lives.
QMetaObject::Connection connectGoToEvent(QWidget *lab, const QObject *receiver, std::function<void(int)> goToEvent);
// The table the author edits changed: the lab's next run plays it, and an
// edit is measured against asItWas.
void showEditedTable(QWidget *lab, const EventTable &table, const EventTable &asItWas);

// Why the library could not be loaded, for a message; empty when it could.
QString chartLibraryError();
