#pragma once
#include "FileErrors.h"
#include "FileResult.h"
#include <QByteArray>
#include <QString>

// Reading, comparing and copying files the program did not make: a link is
// followed, only a regular file is opened (a FIFO or a device would block or
// never end), and no file's size decides an allocation beyond the limit.

// A path as text. The system names a file by bytes, and Qt reads them as
// UTF-8: a name that is not (one copied from an old Japanese Windows, in code
// page 932) comes out with U+FFFD and no longer names the file. pathFromNative
// keeps each byte that is not UTF-8 as one of U+DC80 to U+DCFF instead, and
// nativePath, which every function here opens by, gives the bytes back.
QString pathFromNative(const QByteArray &native);
QByteArray nativePath(const QString &path);

// A path for a message: each of its parts as UTF-8, else as code page 932,
// else with the bytes that are neither written as \x83.
QString shownPath(const QString &path);

// The names in folder that are not UTF-8, as pathFromNative gives them: Qt
// lists none of them (nor does its file dialog), and cannot open them.
QStringList namesNotInUtf8(const QString &folder);

enum class FileKind { Nothing, Regular, Folder, Special };

// What stands at path, a link followed; Nothing for a dangling link.
FileKind kindOf(const QString &path);

// The whole of a regular file of at most limit bytes. Missing when nothing
// is there; otherwise a Japanese message for what stands there instead, for
// a file above the limit and for a read that fails.
FileResult readWholeFile(const QString &path, QByteArray &bytes, qint64 limit = kMaxFileSize);

// A file stat calls regular that the system makes up as it is read (in /proc
// or /sys): it says a size of 0 yet gives bytes. Nothing written there is
// kept, and a save cannot put a file in its place.
bool isMadeWhenRead(const QString &path);

// Whether two regular files hold the same bytes, read a piece at a time.
bool sameBytes(const QString &a, const QString &b);

// Copies a regular file to a name where nothing stands yet, never over
// anything, and never more readable than the file it copies; the copy is on
// the disk before it returns.
FileResult copyToNewFile(const QString &from, const QString &to);

// Writes bytes over path atomically: the old file stays as it was unless
// every byte of the new one was written (and synced) under a temporary name
// of this program's own (path, ".zelmora-save-" and six letters or digits),
// which then takes path's place. A full disk or a file size limit leaves no
// cut file in its place.
FileResult saveWholeFile(const QString &path, const QByteArray &bytes);

// Why the program's own files (the ranking, its years, the year kept) are
// not saved at path: a link there would have a save write over whatever it
// points to. Empty when nothing at path is a link.
QString linkNotFollowed(const QString &path);

// Why a file could not be written at path, looked for before writing:
// the system says it only in English, and some causes leave no errno behind.
// Empty when nothing is seen to stop it.
QString whyNotWritable(const QString &path);

// One file at a path, as it stands now: another file, or the same one
// written since, has another stamp. Nothing there has an empty stamp.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 changed = 0; // nanoseconds
    qint64 size = -1;
    bool exists() const { return size >= 0; }
    bool operator==(const FileStamp &) const = default;
};
FileStamp stampOf(const QString &path);

// Removes the lock file at path when it is still the file stamped seen and
// no process holds a lock on it (as QLockFile's holder does, from the
// instant after it made the file). False when it stays.
bool removeUnheldLockFile(const QString &path, const FileStamp &seen);

// Removes what saves of path cut short left beside it: saveWholeFile's
// temporary files, regular files last changed more than minAgeSeconds ago,
// and no other name, so that a user's ranking.dat.Backup stays. Called only
// under the lock of the file's saves, when no other copy writes one.
// Returns how many went.
int removeSaveLeftovers(const QString &path, int minAgeSeconds);
