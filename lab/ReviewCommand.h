#pragma once
// The review of a code's year from the command line: the year played with
// the policy, or with the player's own trades from a year file or a kept
// year, then each month's cost, mark and luck, the accuracy and the chances,
// so that the review can be checked outside the windows. Returns the exit
// status; 2 for a file whose trades the year could not have made.
#include "CheckedOutput.h"
#include "Events.h"
#include <QTextStream>

struct SimulationCommand;

int runReviewCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err);
