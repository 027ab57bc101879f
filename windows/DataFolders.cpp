/*
 * Finds the folder the data files are read from and the folder the ranking goes to, both starting
 * from the program's own folder. The second choice rests on the first: with installed data the
 * ranking goes to the per-user folder.
 */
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

QString buildDataFolder(const QString &programFolder)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(ZELMORA_DATA_IN_BUILD)));
}

QString dataFolderFor(const QString &programFolder)
{
    // The order decides when several folders hold the help: a copy beside the program wins over
    // the build's, and that over the installed one.
    for (const QString &folder : {programFolder, buildDataFolder(programFolder), installedDataFolder(programFolder)})
        if (holdsData(folder))
            return folder;
    return programFolder;
}

bool folderTakesNewFiles(const QString &folder)
{
    // Creating a real file tests the folder itself; the probe is deleted when it goes out of
    // scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".zelmora-XXXXXX")));
    return probe.open();
}

QString rankingFolderFor(const QString &programFolder, const QString &perUserFolder, MakeFolder make)
{
    const bool installed = dataFolderFor(programFolder) == installedDataFolder(programFolder);
    // An installed program never probes its folder, as && stops first. Without a per-user folder
    // the program's own is returned, even if it takes no files.
    if ((!installed && folderTakesNewFiles(programFolder)) || perUserFolder.isEmpty())
        return programFolder;
    if (make == MakeFolder::Yes)
        QDir().mkpath(perUserFolder);
    return perUserFolder;
}

QString sampleTableName(Language language)
{
    return language == Language::English ? QStringLiteral("sample_en.txt") : QStringLiteral("sample.txt");
}
