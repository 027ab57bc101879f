#pragma once
#include <QDate>
#include <QString>

// What the running program is set to, handed to the windows that need it.
struct ProgramSettings {
    QString folder;          // the music, the help and the sample table
    QString rankingFolder;   // where ranking.dat is kept
    bool makeRankingFolder = false; // the per-user folder is made when first saved into
    double timerScale = 1.0; // tests run every timer faster; the program never does
    QString dialogFolder;    // where the next file dialog starts
    QString lastTable;       // the table the game select read last, which its dialog offers again
    QString choicesFile;     // the player's choices kept between runs; empty: the user's config folder
    QDate settlementDate;    // the ranking's date of a settlement; empty: the clock's (tests fix it)
    QDate drillDay;          // the day the drills are asked on; empty: the clock's (tests fix it)

    QString rankingPath() const { return rankingFolder + QStringLiteral("/ranking.dat"); }
    // The year in progress, kept beside the ranking.
    QString yearSavePath() const { return rankingFolder + QStringLiteral("/year.json"); }
    // The drills made of the player's reviewed years, beside the ranking.
    QString drillsPath() const { return rankingFolder + QStringLiteral("/drills.json"); }
};
