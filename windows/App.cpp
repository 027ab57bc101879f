#include "App.h"
#include "Fonts.h"
#include "GameFlow.h"
#include "TitleWindow.h"
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <csignal>

void setupApplication(QApplication &app)
{
    app.setApplicationName(QStringLiteral("ZELMORA"));
    // A save past the file-size limit must fail with a message, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The pictures live in a static library; without a reference the linker drops them.
    Q_INIT_RESOURCE(assets);
    substituteWindowsFonts();
    app.setFont(pGothic(9));

    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto *qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);

    app.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
}

std::unique_ptr<GameFlow> startGame(const StartOptions &options, bool showTitle)
{
    ProgramSettings settings;
    settings.folder = options.folder.isEmpty() ? QCoreApplication::applicationDirPath() : options.folder;
    settings.timerScale = options.timerScale;
    auto flow = std::make_unique<GameFlow>(settings);
    if (options.seed)
        flow->random().pin(*options.seed);
    if (showTitle)
        flow->openTitle();
    return flow;
}
