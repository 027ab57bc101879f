#pragma once
// The one way into the program, for main(), the tests and outside tools.
#include "Language.h"
#include "ProgramSettings.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class GameFlow;
class QApplication;
class QCoreApplication;

// Fonts, translation (the desktop's language until the game flow picks its
// own), icon and signals: what every run sets up first.
void setupApplication(QApplication &app);

// The name and the texts in language, for a run that only answers on the
// command line and needs no display.
void setupCommandLineApplication(QCoreApplication &app, Language language);

// A standard stream the program was started without stays one that takes no
// writes (/dev/null opened the other way): else the first file the
// application opens would take its number, and output meant for it would go there.
void holdClosedStandardStreams();

struct StartOptions {
    QString folder;                    // empty: the program's own folder
    double timerScale = 1.0;           // tests only
    std::optional<std::uint64_t> seed; // a pinned seed replays a game
    bool muted = false;                // --mute: no music this run
    std::optional<Language> language;  // --lang: this run's language, over the kept choice and the desktop's
};

// Where the files are for these options: beside the program in a build or a
// copied folder, else where the install put them and in the per-user folder;
// everything in options.folder when it is set.
ProgramSettings programSettings(const StartOptions &options);

// Builds the game flow; with showTitle, opens the title window too.
std::unique_ptr<GameFlow> startGame(const StartOptions &options = {}, bool showTitle = true);
