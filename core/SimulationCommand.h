#pragma once
// The balance lab on the command line: many games of an event file, no window.
//   zelmora --simulate FILE [--games N] [--seed S] [--policy yen|hold:J]
//           [--threads T] [--start UNITS] [--json] [--per-game]
#include <QStringList>
#include <QTextStream>

// arguments as the program got them, its own name first. The statistics and
// per-game lines go to out; messages, usage and (when errIsTerminal) a
// progress bar to err. Returns the exit status: 0, 1 for a file the game
// would refuse, 2 for a bad option.
int runSimulationCommand(const QStringList &arguments, QTextStream &out, QTextStream &err, bool errIsTerminal);

// Whether the program was started for the balance lab.
inline bool isSimulationCommand(const QStringList &arguments)
{
    return arguments.size() > 1 && arguments.at(1) == QLatin1String("--simulate");
}
