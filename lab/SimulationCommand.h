#pragma once
// The balance lab on the command line: many games of an event file, no window.
//   zelmora --simulate FILE [--games N] [--seed S] [--policy yen|hold:J]
//           [--threads T] [--start UNITS] [--code CODE] [--json] [--per-game]
//   zelmora --simulate FILE --advise CODE [--month M] [--policy P] [--games N] [--json]
//   zelmora --simulate FILE --review CODE [--policy P] [--threads T] [--json]
#include "CheckedOutput.h"
#include "SimulationStatistics.h"
#include "YearCode.h"
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QTextStream>
#include <optional>

// One run of the lab, as the command line asks for it.
struct SimulationCommand {
    QString file;
    SimulationOptions options;
    bool json = false;
    bool perGame = false;
    // The one year of a code: its seed and units are in options, and its
    // table's hash must be the file's.
    std::optional<YearCode> code;
    // The futures of a code's year from the start of month's trading, the
    // human playing the policy before it; --games futures a candidate.
    std::optional<YearCode> advise;
    int month = 0;
    // The review of a code's year, the human playing the policy.
    std::optional<YearCode> review;
};

// The lab's part of the program's one command line: its options, which the
// program's parser takes with its own, and what their values mean.
class SimulationCommandLine {
public:
    SimulationCommandLine();

    // --simulate FILE and the options of a run, in the order --help lists them.
    QList<QCommandLineOption> options() const;

    // Whether the parsed command line names --simulate.
    bool isSet(const QCommandLineParser &parser) const;
    // The first of the run's options that is set, with its dashes; empty when none is.
    QString firstRunOptionSet(const QCommandLineParser &parser) const;
    // Whether a name the parser reports (without dashes) is one of the lab's.
    bool owns(const QString &name) const;

    // The run the parsed command line asks for; on a bad value, nothing and
    // the complaint in why. Every value given is checked, the last one counts.
    std::optional<SimulationCommand> read(const QCommandLineParser &parser, QString &why) const;

    // The usage that follows a complaint: the options, their values and ranges.
    QString usage() const;

private:
    QCommandLineOption simulate_;
    QCommandLineOption games_;
    QCommandLineOption seed_;
    QCommandLineOption policy_;
    QCommandLineOption threads_;
    QCommandLineOption start_;
    QCommandLineOption code_;
    QCommandLineOption advise_;
    QCommandLineOption month_;
    QCommandLineOption review_;
    QCommandLineOption json_;
    QCommandLineOption perGame_;
};

// Rows as columns under one another, the first to the left, the rest to the right.
QString alignedColumns(const QList<QStringList> &rows, int gap = 2);

// Columns text takes on a terminal: the full-width characters take two.
int displayWidth(const QString &text);

// What standard error says of a standard output that could not be written.
QString lostOutputText(const CheckedOutput &out);

// Runs the lab. The statistics and per-game lines go to out as they are made;
// messages and (when errIsTerminal) a progress bar to err. Returns the exit
// status: 0, or 1 for a file the game would refuse, for a code made on
// another table, or for output that could not be written, which ends the
// run at once.
int runSimulationCommand(const SimulationCommand &command, CheckedOutput &out, QTextStream &err, bool errIsTerminal);

// The same on the program's standard output and standard error.
int runSimulationCommand(const SimulationCommand &command);
