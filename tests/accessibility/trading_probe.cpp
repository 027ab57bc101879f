// The program at the first month's trading, as a screen reader meets it: the
// sample table of the language, a pinned seed, everything kept in the folder
// given. It runs until the screen reader's test ends it.
//   trading_probe FOLDER ja|en
#include "App.h"
#include "EventFile.h"
#include "GameFlow.h"
#include "Language.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    StartOptions options;
    options.folder = args[1];
    options.language = args[2] == QLatin1String("en") ? Language::English : Language::Japanese;
    options.muted = true;
    options.seed = 31;
    // A walk of a second or two: long enough to hear its ticks, were they said.
    options.timerScale = 0.2;
    auto flow = startGame(options, false);
    EventTable table;
    const QString sample = QStringLiteral(SAMPLES "/") + (args[2] == QLatin1String("en") ? "sample_en.txt" : "sample.txt");
    if (!readEventFile(sample, table).ok())
        return 1;
    Year &year = flow->year();
    year.startUp();
    year.setTable(table);
    year.newGame(QCoreApplication::translate("GameState", kDefaultPlayerName), 37);
    flow->openTradingPhase();
    return app.exec();
}
