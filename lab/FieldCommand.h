#pragma once
// The field of a code's year from the command line: every lab player's
// total on that one year and, with --policy, that player's score on it.
#include "CheckedOutput.h"
#include "Events.h"
#include <QTextStream>

struct SimulationCommand;

int runFieldCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err);
