#pragma once
#include <QString>

// What the running program is set to, handed to the windows that need it.
struct ProgramSettings {
    QString folder;          // the music, the help, the sample table and ranking.dat
    double timerScale = 1.0; // tests run every timer faster; the program never does
    QString dialogFolder;    // where the next file dialog starts

    QString rankingPath() const { return folder + QStringLiteral("/ranking.dat"); }
};
