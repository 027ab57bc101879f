#include "DataFolders.h"
#include "BuildInfo.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// The help stands for all the data files: they are installed and copied together.
bool holdsData(const QString &folder) { return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Zelmhelp.hlp"))); }
} // namespace

QString installedDataFolder(const QString &programFolder)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(ZELMORA_DATA_FROM_PROGRAM)));
}

QString dataFolderFor(const QString &programFolder)
{
    if (holdsData(programFolder))
        return programFolder;
    const QString installed = installedDataFolder(programFolder);
    return holdsData(installed) ? installed : programFolder;
}

bool folderTakesNewFiles(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".zelmora-XXXXXX")));
    return probe.open();
}

QString rankingFolderFor(const QString &programFolder, const QString &perUserFolder, MakeFolder make)
{
    if ((dataFolderFor(programFolder) == programFolder && folderTakesNewFiles(programFolder)) || perUserFolder.isEmpty())
        return programFolder;
    if (make == MakeFolder::Yes)
        QDir().mkpath(perUserFolder);
    return perUserFolder;
}
