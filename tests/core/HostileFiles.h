#pragma once
// What a careless or hostile user may leave where the game expects one of its
// files: each made at a path by name, for the rows of a table.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>

// "folder", "fifo", "link to /dev/zero" (or to any other path), "1 MiB and a
// byte", "100 MB" (a sparse file: the size is said, no disk is used). False
// when it cannot be made.
inline bool makeHostile(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    if (kind.startsWith(QLatin1String("link to ")))
        return QFile::link(kind.mid(8), path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (kind == QLatin1String("1 MiB and a byte"))
        return f.write(QByteArray(1024 * 1024 + 1, ',')) == 1024 * 1024 + 1;
    if (kind == QLatin1String("100 MB"))
        return f.resize(100 * 1000 * 1000);
    return false;
}

// The message each reader gives for it, or a part of it.
inline QString hostileReason(const QString &kind)
{
    if (kind == QLatin1String("folder"))
        return QStringLiteral("フォルダ");
    if (kind == QLatin1String("fifo") || kind == QLatin1String("link to /dev/zero"))
        return QStringLiteral("ふつうのファイルではありません");
    return QStringLiteral("ファイルが大きすぎます（1 MiB まで）。");
}

// A file name for kind in folder.
inline QString hostileName(const QDir &folder, QString kind) { return folder.filePath(kind.replace(u'/', u'_')); }

inline const char *const kHostileKinds[] = {"folder", "fifo", "link to /dev/zero", "1 MiB and a byte", "100 MB"};
