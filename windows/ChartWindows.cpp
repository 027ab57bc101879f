#include "ChartWindows.h"
#include "BuildInfo.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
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

QLibrary *chartLibrary()
{
    static QLibrary *library = nullptr;
    if (library)
        return library;
    QStringList tried;
    for (const QString &dir : libraryFolders()) {
        auto *lib = new QLibrary(QDir(dir).filePath(QStringLiteral("zelmora_charts")));
        if (lib->load()) {
            library = lib;
            g_error.clear();
            return library;
        }
        tried << lib->errorString();
        delete lib;
    }
    g_error = tried.join(u'\n');
    return nullptr;
}

template <class... Args>
QWidget *open(const char *entry, const Args &...args)
{
    using Opener = QWidget *(*)(const Args &...);
    QLibrary *lib = chartLibrary();
    if (!lib)
        return nullptr;
    auto opener = reinterpret_cast<Opener>(lib->resolve(entry));
    if (!opener) {
        g_error = lib->errorString();
        return nullptr;
    }
    QWidget *w = opener(args...);
    w->show();
    return w;
}
} // namespace

QWidget *openHistoryWindow(const GameState &state) { return open("zelmoraOpenHistoryWindow", state); }

void refreshHistoryWindow(QWidget *history)
{
    if (history)
        QMetaObject::invokeMethod(history, "refresh");
}

QWidget *openHindsightWindow(const GameState &state) { return open("zelmoraOpenHindsightWindow", state); }

QWidget *openBalanceLab(const EventTable &table, const std::array<QString, kAssets> &assetName)
{
    return open("zelmoraOpenBalanceLab", table, assetName);
}

QString chartLibraryError() { return g_error; }
