#pragma once
// A run of the lab as the command line asks for it, which each of the lab's
// commands carries out.
#include "Policy.h"
#include "SimulationStatistics.h"
#include "TableTuner.h"
#include "YearCode.h"
#include "YearFile.h"
#include <QDate>
#include <QString>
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

// A policy as --policy names it: "yen", "hold:J", "all:J", "playon", "coach".
QString policyName(const HumanPolicy &p);

