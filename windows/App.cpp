#include "App.h"
#include "Accessibility.h"
#include "DataFolders.h"
#include "Fonts.h"
#include "GameFlow.h"
#include "Language.h"
#include "TitleWindow.h"
#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

void holdClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

void setupCommandLineApplication(QCoreApplication &app, Language language)
{
    app.setApplicationName(QStringLiteral("ZELMORA"));
    useLanguage(language);
}

void setupApplication(QApplication &app)
{
    setupCommandLineApplication(app, desktopLanguage());
    // A save past the file-size limit must fail with a message, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The pictures live in a static library; without a reference the linker drops them.
    Q_INIT_RESOURCE(assets);
    substituteWindowsFonts();
    app.setFont(pGothic(9));

    app.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    showFocusRing();
}

ProgramSettings programSettings(const StartOptions &options)
{
    ProgramSettings settings;
    if (options.folder.isEmpty()) {
        const QString program = QCoreApplication::applicationDirPath();
        settings.folder = dataFolderFor(program);
        settings.rankingFolder = rankingFolderFor(program, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), MakeFolder::No);
        settings.makeRankingFolder = settings.rankingFolder != program;
    } else {
        settings.folder = options.folder;
        settings.rankingFolder = options.folder;
        settings.choicesFile = options.folder + QStringLiteral("/choices.ini");
    }
    // The file dialogs start where the sample table is.
    settings.dialogFolder = settings.folder;
    settings.timerScale = options.timerScale;
    return settings;
}

std::unique_ptr<GameFlow> startGame(const StartOptions &options, bool showTitle)
{
    auto flow = std::make_unique<GameFlow>(programSettings(options));
    // --lang for this run, else the player's kept choice, else the desktop's.
    flow->setLanguage(options.language.value_or(flow->choices().language().value_or(desktopLanguage())), GameFlow::KeepChoice::No);
    if (options.seed)
        flow->year().pinSeed(*options.seed);
    if (options.muted)
        flow->choices().muteForThisRun();
    if (showTitle)
        flow->openTitle();
    return flow;
}
