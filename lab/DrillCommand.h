#pragma once
// The drills due on a day, from the command line: each month rebuilt from
// its year's code and the trades before it on the file's table, with all
// the trade window showed and the coach's candidates, so that the drills
// can be checked outside the windows. Returns the exit status; 2 for a
// drills' file that cannot be read.
#include "CheckedOutput.h"
#include "Events.h"
#include <QTextStream>

struct SimulationCommand;

int runDrillCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err);
