#pragma once
// The futures the coach would weigh, asked from the command line: a code's
// year played to the start of a month's trading, then every candidate's
// chance of winning from there.
#include "CheckedOutput.h"
#include "Events.h"
#include <QTextStream>

struct SimulationCommand;

// The most futures a candidate that --advise plays: each is kept until the
// percentiles are read.
constexpr qint64 kMostFutures = 1'000'000;

int runAdviseCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err);
