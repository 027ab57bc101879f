#pragma once
// A press of the trade window that moves the month on: 実行, 「…はやめておく」
// or もういい, as it stood when pressed, so that it can be carried out later
// exactly so (the tutor holds it until the player answers).
#include <QtGlobal>

struct TradePress {
    enum Kind { Execute, Skip, Done };
    Kind kind = Execute;
    int asset = 0; // the panel's
    bool buy = true;
    qint64 quantity = 0; // of Execute, clamped
};
