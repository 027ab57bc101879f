#pragma once
// The coach's candidates and the player's trades in the player's words, and
// the candidates' kinds as the command line's JSON names them: shared by the
// windows, the charts and the lab, kept out of the rules.
#include "Futures.h"
#include <QString>

// A candidate's kind in the command line's JSON: "nothing", "buy-all"...
const char *candidateKindName(Candidate::Kind kind);

// A candidate in the player's words, with its units: "Ａ株を全部売る（40）".
QString candidateLabel(const Candidate &c, const Position &p);

// Trades in the player's words: "Ａ株を12買う、ドルを300売る", or "何もしない".
QString tradesLabel(const Orders &made, const Position &p);
