#pragma once
// Where the program's files live: the data it reads (the music, the help,
// the sample table) and the folder that keeps ranking.dat.
#include "Language.h"
#include <QString>

// The data folder the install puts beside a program installed in programFolder.
QString installedDataFolder(const QString &programFolder);

// The folder a build fills with the data files, inside the build beside its
// program: the file dialogs start there, among the game's files alone.
QString buildDataFolder(const QString &programFolder);

// programFolder itself when the data files are there (a copied folder), else
// the build's data folder, else the installed data folder when they are
// there, else programFolder, where a missing file is then reported.
QString dataFolderFor(const QString &programFolder);

// Whether a new file can be made in folder, found by making one: neither
// the mode bits nor QFileInfo tell for a read-only mount or an ACL.
bool folderTakesNewFiles(const QString &folder);

enum class MakeFolder { No, Yes };

// programFolder when the program runs with its data beside it or in its
// build's data folder and programFolder takes new files, as a build or a
// copied folder always did; else perUserFolder, made first when asked. An
// installed copy never writes beside itself, even where it could (root, or a
// prefix the player owns).
QString rankingFolderFor(const QString &programFolder, const QString &perUserFolder, MakeFolder make);

// The sample table the data folder holds for language.
QString sampleTableName(Language language);
