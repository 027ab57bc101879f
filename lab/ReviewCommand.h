#pragma once
// The review of a code's year from the command line: the year played with
// the policy, then each month's cost, mark and luck, the accuracy and the
// chances, so that the review can be checked outside the windows.
#include "CheckedOutput.h"
#include "Events.h"
#include <QTextStream>

struct SimulationCommand;

int runReviewCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err);
