#pragma once
// The table doctor on the command line: which squares and assets decide the
// year, each measured against the table as it is on the same years.
#include "CheckedOutput.h"
#include "Events.h"
#include <QTextStream>

struct SimulationCommand;

// The years each table plays when --games is not given: enough for an
// interval of about a point on every seat's win share (bench/README.md).
constexpr qint64 kDoctorYears = 20'000;

int runDoctorCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err,
                     bool errIsTerminal);
