#pragma once
// The table tuner on the command line: the fewest price edits that bring a
// table to the targets, each confirmed on fresh years.
#include "CheckedOutput.h"
#include "Events.h"
#include <QTextStream>

struct SimulationCommand;

// The fresh years each proposal is confirmed on when --games is not given
// (per way of playing): an interval of about a third of a point.
constexpr qint64 kTuneYears = 100'000;

int runTuneCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err, bool errIsTerminal);
