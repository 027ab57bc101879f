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
#include "SimulationStatistics.h"
#include "TableTuner.h"
#include "YearCode.h"
#include "YearFile.h"
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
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
    int adviseMonth = 0;
    // Every square's and asset's weight, --games years a table.
    bool doctor = false;
    // The fewest price edits that meet the targets; --games fresh years confirm each.
    bool tune = false;
    TuneTargets targets;
    int tuneSquares = 3;
    int tuneSeconds = 60;
    // The review of a code's year, the human playing the policy.
    std::optional<YearCode> review;
    // The year of review read from a file: its trades, not the policy's,
    // are the human's (the policy plays only a kept year's months not played).
    std::optional<YearFile> reviewFile;
    // The field of a code's year; with --policy, that player's score on it.
    std::optional<YearCode> field;
    bool scorePolicy = false;
    // The drills' file whose drills due on today are listed, with their positions.
    QString drill;
    QDate today;
    // Who plays the human's seat on after a decision, in the advice's and the review's futures.
    HumanPolicy rollout{HumanPolicy::PlayOn, 0};
};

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

// A terminal's width, which the usage, --help and the progress bar keep within.
constexpr int kTerminalColumns = 80;

// Rows as columns under one another, the first to the left, the rest to the right.
QString alignedColumns(const QList<QStringList> &rows, int gap = 2);

// Columns text takes on a terminal: the full-width characters take two.
int displayWidth(const QString &text);

// Text broken into lines of at most width columns. A line ends after a
// full-width comma, stop or colon, or at a space between words (not one
// beside a full-width character, which would part a value from its words);
// never inside parentheses, so that a range or a default stays whole. A part
// too long for a line stands alone on one.
QStringList wrappedLines(const QString &text, int width);

// What standard error says of a standard output that could not be written.
QString lostOutputText(const CheckedOutput &out);

// The end of a command's output: flushed, 0; else what was lost said on err, 1.
int flushedOrTold(CheckedOutput &out, QTextStream &err);

// A policy as --policy names it: "yen", "hold:J", "all:J", "playon", "coach".
QString policyName(const HumanPolicy &p);

// Runs the lab. The statistics and per-game lines go to out as they are made;
// messages and (when errIsTerminal) a progress bar to err. Returns the exit
// status: 0, or 1 for a file the game would refuse, for a code made on
// another table, or for output that could not be written, which ends the
// run at once; 2 for a year file whose trades its year could not have made.
int runSimulationCommand(const SimulationCommand &command, CheckedOutput &out, QTextStream &err, bool errIsTerminal);

// The same on the program's standard output and standard error.
int runSimulationCommand(const SimulationCommand &command);
