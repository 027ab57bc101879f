#include "App.h"
#include "DataFolders.h"
#include "Fonts.h"
#include "GameFlow.h"
#include "TitleWindow.h"
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <csignal>

void setupCommandLineApplication(QCoreApplication &app)
{
    app.setApplicationName(QStringLiteral("ZELMORA"));
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto *qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
}

void setupApplication(QApplication &app)
{
    setupCommandLineApplication(app);
    // A save past the file-size limit must fail with a message, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The pictures live in a static library; without a reference the linker drops them.
    Q_INIT_RESOURCE(assets);
    substituteWindowsFonts();
    app.setFont(pGothic(9));

    app.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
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
    if (options.seed)
        flow->year().pinSeed(*options.seed);
    if (options.muted)
        flow->choices().muteForThisRun();
    if (showTitle)
        flow->openTitle();
    return flow;
}
