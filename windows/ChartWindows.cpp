#include "ChartWindows.h"
#include "BuildInfo.h"
#include "ChartLibrary.h"
#include "OwnWindowPlace.h"
#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QWidget>

namespace {
QString g_error;

// Beside the program (a build), where the install puts it, and for the tests
// and tools that run from folders of their own inside the build, the build
// folder; never a folder outside both.
QStringList libraryFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{program, QDir::cleanPath(QDir(program).filePath(QStringLiteral(ZELMORA_CHARTS_FROM_PROGRAM)))};
    const QString build = QDir::cleanPath(QStringLiteral(ZELMORA_BUILD_DIR));
    if (QDir::cleanPath(program).startsWith(build + u'/'))
        folders << build;
    return folders;
}

// Loaded once and kept: the windows it made live on after any one of them closes.
ChartLibrary *chartLibrary()
{
    static ChartLibrary *library = nullptr;
    if (library)
        return library;
    QStringList tried;
    for (const QString &dir : libraryFolders()) {
        // The loader adds the "lib" prefix and the ".so" suffix.
        const QString name = QDir(dir).filePath(QStringLiteral("zelmora_charts"));
        QPluginLoader loader(name);
        if (QObject *plugin = loader.instance()) {
            if (auto *charts = qobject_cast<ChartLibrary *>(plugin)) {
                library = charts;
                g_error.clear();
                return library;
            }
            tried << QStringLiteral("%1: not the chart library").arg(loader.fileName());
            loader.unload();
            continue;
        }
        // A file not found leaves the loader without a name to report.
        tried << (loader.fileName().isEmpty() ? QStringLiteral("%1: %2").arg(name, loader.errorString()) : loader.errorString());
    }
    g_error = tried.join(u'\n');
    return nullptr;
}

QWidget *shown(QWidget *w, const QWidget *owner)
{
    if (w) {
        placeOwnWindow(w, owner);
        w->show();
    }
    return w;
}
} // namespace

QWidget *openHistoryWindow(const GameState &state, const QWidget *owner)
{
    ChartLibrary *charts = chartLibrary();
    return charts ? shown(charts->newHistoryWindow(state), owner) : nullptr;
}

void refreshHistoryWindow(QWidget *history)
{
    if (history)
        if (ChartLibrary *charts = chartLibrary())
            charts->refreshHistoryWindow(history);
}

QWidget *openHindsightWindow(const GameState &state, const QString &code, const std::optional<ReviewRequest> &review, bool coached,
                             const RankingPlace *place, const QWidget *owner)
{
    ChartLibrary *charts = chartLibrary();
    return charts ? shown(charts->newHindsightWindow(state, code, review, coached, place), owner) : nullptr;
}

QWidget *openBalanceLab(const EventTable &table, const EventTable &asItWas, const std::array<QString, kAssets> &assetName, const QWidget *owner)
{
    ChartLibrary *charts = chartLibrary();
    return charts ? shown(charts->newBalanceLab(table, asItWas, assetName), owner) : nullptr;
}

QMetaObject::Connection connectGoToEvent(QWidget *lab, const QObject *receiver, std::function<void(int)> goToEvent)
{
    ChartLibrary *charts = lab ? chartLibrary() : nullptr;
    return charts ? charts->connectGoToEvent(lab, receiver, std::move(goToEvent)) : QMetaObject::Connection();
}

QMetaObject::Connection connectYearReviewed(QWidget *hindsight, const QObject *receiver, std::function<void(const ReviewOfYear &)> reviewed)
{
    ChartLibrary *charts = hindsight ? chartLibrary() : nullptr;
    return charts ? charts->connectYearReviewed(hindsight, receiver, std::move(reviewed)) : QMetaObject::Connection();
}

void showEditedTable(QWidget *lab, const EventTable &table, const EventTable &asItWas)
{
    if (ChartLibrary *charts = lab ? chartLibrary() : nullptr)
        charts->showEditedTable(lab, table, asItWas);
}

QString chartLibraryError() { return g_error; }
