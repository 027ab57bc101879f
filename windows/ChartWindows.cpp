#include "ChartWindows.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QWidget>

namespace {
using Opener = QWidget *(*)(const GameState &);

QString g_error;

// Beside the program first; then the build folder, for the tests and tools
// that run from folders of their own.
QLibrary *chartLibrary()
{
    static QLibrary *library = nullptr;
    if (library)
        return library;
    QStringList tried;
    for (const QString &dir : {QCoreApplication::applicationDirPath(), QStringLiteral(ZELMORA_CHARTS_DIR)}) {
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

QWidget *open(const char *entry, const GameState &state)
{
    QLibrary *lib = chartLibrary();
    if (!lib)
        return nullptr;
    auto opener = reinterpret_cast<Opener>(lib->resolve(entry));
    if (!opener) {
        g_error = lib->errorString();
        return nullptr;
    }
    QWidget *w = opener(state);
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

QString chartLibraryError() { return g_error; }
