#pragma once
// The program's command line. A new option is a field here and two lines in
// CommandLine.cpp: its declaration and where its value goes.
#include "ProgramSettings.h"
#include <QString>
#include <QStringList>

struct CommandLine {
    // --help, --version, --where and a wrong command line end the program at
    // once with exitCode, after printing output (standard output) and errors
    // (standard error).
    bool endNow = false;
    int exitCode = 0;
    QString output;
    QString errors;

    bool mute = false;
};

// Reads arguments, the program's name first and Qt's own options already
// taken out (QApplication takes them).
// --where names the folders of settings.
CommandLine parseCommandLine(const QStringList &arguments, const ProgramSettings &settings);

// The application's command line, read and its texts printed.
CommandLine readCommandLine(const ProgramSettings &settings);
