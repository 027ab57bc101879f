#pragma once
// What a player without a mouse or without sight needs, laid over windows
// that stay as designed: accessible names and descriptions (never drawn),
// statuses that a screen reader reads out as they change, keys for the
// buttons, the focus order as the eye reads and a ring that shows the focus.
#include "GameSizes.h"
#include <QString>
#include <array>
#include <functional>

class QAbstractButton;
class QWidget;
struct GameState;

// Names the controls of one of the program's windows (found by its object
// name, its controls by theirs), gives its buttons their keys and orders its
// focus chain. Runs once a window, once its load has filled it.
void makeAccessible(QWidget *window);

// The name (and, when the text alone does not say it, the description) a
// screen reader gives the control. Nothing on the screen changes.
void nameControl(QWidget *control, const QString &name, const QString &description = QString());

// A status read out when it changes: a screen reader announces a name
// change of the control it watches, so a call that changes the name sends
// one accessible name-changed event and an unchanged one none (Qt would send
// one for every name set). A label so
// named stops announcing each new text of its own.
void announce(QWidget *status, const QString &sentence);

// The window's focus chain in reading order: rows from the top, each row
// from the left; a container without focus of its own is read as one place,
// its controls in their own reading order.
void orderFocusAsRead(QWidget *window);

// A key of the window that presses a button as a click does: only while
// the button is enabled and shown, so a key never does what a mouse could not.
void pressWithKey(QWidget *window, int key, QAbstractButton *button);

// A key of the window that runs action (the window's own check decides whether it may).
void onKey(QWidget *window, int key, std::function<void()> action);

// Enter and Return press the button that has the focus, or else the
// window's default button (nullptr: none) while it is enabled and shown.
// A control that takes Enter itself (a multi-line box) keeps it.
void pressOnEnter(QWidget *window, QAbstractButton *defaultButton);

// Draws a ring around the control with the focus wherever it goes, in the
// colour that stands out from the control's background.
void showFocusRing();

// The sentences that the price lists, the holdings and the statuses read as.
QString spokenAssetName(const QString &assetName);
QString priceListSentence(const GameState &m);
QString holdingsSentence(const GameState &m, int player);
// The trade window's summary: the human's cash, worth and holdings.
QString tradeSummarySentence(const GameState &m);
// What the quantity of a trade comes to: held, cash, amount and cash after.
QString tradeAmountSentence(const GameState &m, int asset, qint64 quantity, qint64 amount, qint64 cashAfter);
// The name of the trade window's quantity slider for an asset.
QString quantityName(const GameState &m, int asset);
// The square's event, as the trade window shows it; after a walk, with the square reached.
QString eventSentence(const GameState &m);
// The bubble of the board: the square and the description beside it.
QString bubbleSentence(const GameState &m);
// The board's status as a walk begins (the die) and ends (the square reached).
QString walkStartSentence(const GameState &m, int die);
QString walkEndSentence(const GameState &m);
// What the computer players traded since before, one sentence each.
QString computerTradesSentence(const GameState &m, const std::array<std::array<qint64, kAssets>, kPlayers> &before);
