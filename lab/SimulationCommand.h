#pragma once
// The balance lab on the command line: many games of an event file, no window.
//   zelmora --simulate FILE [--games N] [--seed S] [--policy yen|hold:J]
//           [--threads T] [--start UNITS] [--code CODE] [--json] [--per-game]
//   zelmora --simulate FILE --advise CODE [--month M] [--policy P] [--rollout P] [--games N] [--json]
//   zelmora --simulate FILE --doctor [--games N] [--threads T] [--json]
//   zelmora --simulate FILE --tune [--band P] [--good-low P] [--good-high P] [--idle P] [--squares N] [--seconds S] [--games N] [--json]
//   zelmora --simulate FILE --review CODE|YEARFILE [--policy P] [--rollout P] [--threads T] [--json]
//   zelmora --simulate FILE --field CODE [--policy P] [--threads T] [--json]
//   zelmora --simulate FILE --drill DRILLS [--today YYYY-MM-DD] [--json]
#include "CheckedOutput.h"
#include "LabRun.h"
#include "TerminalText.h"
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QTextStream>

// The lab's part of the program's one command line: its options (as
// LabOptions.h declares them), which the program's parser takes with its
// own, and what their values mean.
class SimulationCommandLine {
public:
    SimulationCommandLine();

    // --simulate FILE and the options of a run, in the order --help lists them.
    QList<QCommandLineOption> options() const;

    // Whether the parsed command line names --simulate.
    bool isSet(const QCommandLineParser &parser) const;
    // The first of the run's options that is set, with its dashes; empty when none is.
    QString firstRunOptionSet(const QCommandLineParser &parser) const;

    // The run the parsed command line asks for; on a bad value, nothing and
    // the complaint in why. Every value given is checked, the last one counts.
    std::optional<SimulationCommand> read(const QCommandLineParser &parser, QString &why) const;
};

// Runs the lab. The statistics and per-game lines go to out as they are made;
// messages and (when errIsTerminal) a progress bar to err. Returns the exit
// status: 0, or 1 for a file the game would refuse, for a code made on
// another table, or for output that could not be written, which ends the
// run at once; 2 for a year file whose trades its year could not have made.
int runSimulationCommand(const SimulationCommand &command, CheckedOutput &out, QTextStream &err, bool errIsTerminal);

// The same on the program's standard output and standard error.
int runSimulationCommand(const SimulationCommand &command);
