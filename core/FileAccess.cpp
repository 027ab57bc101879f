#include "FileAccess.h"
#include "Cp932.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace {

// The byte that is not UTF-8 kept at i of a path as text, or -1 for a
// character. The low half of a pair may fall in the same range.
int keptByteAt(const QString &path, qsizetype i)
{
    // A lone U+DC83 gives back byte 0x83. After a high surrogate the same unit is half of a real
    // character, so the answer is -1.
    const char16_t c = path[i].unicode();
    if (c < 0xDC80 || c > 0xDCFF || (i > 0 && path[i - 1].isHighSurrogate()))
        return -1;
    return c - 0xDC00;
}

// The length of the UTF-8 sequence that starts at from, or 0 where none does.
qsizetype utf8SequenceAt(const QByteArray &bytes, qsizetype from)
{
    // The caller must pass an offset inside bytes. Leads 0x80 to 0xC1 and from 0xF5 up start no
    // sequence. E3 81 at the very end gives 0, because E3 asks for 3 bytes and only 2 are left.
    const uchar lead = uchar(bytes[from]);
    const qsizetype length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || from + length > bytes.size())
        return 0;
    // The check refuses what a lead byte alone cannot: an overlong form, a surrogate, past U+10FFFF.
    return QByteArrayView(bytes.constData() + from, length).isValidUtf8() ? length : 0;
}

// A descriptor closed when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // A copy would close the same number twice, and by the second time it might belong to another
    // file.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
};

FileKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    // Nothing is never returned here; kindOf gives it when stat itself fails.
    return FileKind::Special;
}

QString cannotRead(int e)
{
    return QCoreApplication::translate("FileAccess", "ファイルを読めません（%1）。").arg(failureReason(e));
}

// Opens path for reading once stat has said it is a regular file. O_NONBLOCK
// keeps a FIFO put there since the check from blocking; fstat then makes sure
// the file opened is the one that was checked.
FileResult openRegular(const QString &path, Descriptor &d, struct stat &st)
{
    const QByteArray name = nativePath(path);
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT)
            return {FileResult::Missing, QCoreApplication::translate("FileAccess", "ファイルが見つかりません。")};
        return FileResult::failed(cannotRead(errno));
    }
    switch (kindOfMode(st.st_mode)) {
    case FileKind::Folder: return FileResult::failed(QCoreApplication::translate("FileAccess", "ファイルではなくフォルダです。"));
    case FileKind::Special:
        return FileResult::failed(
            QCoreApplication::translate("FileAccess", "ふつうのファイルではありません（名前付きパイプや装置など）。"));
    default:
        break;
    }
    d.fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (d.fd < 0)
        return FileResult::failed(cannotRead(errno));
    struct stat opened {};
    if (::fstat(d.fd, &opened) != 0)
        return FileResult::failed(cannotRead(errno));
    if (!S_ISREG(opened.st_mode) || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino)
        return FileResult::failed(QCoreApplication::translate("FileAccess", "読んでいる間にファイルが置き換えられました。"));
    // From here on st describes the open file, so the size a caller checks is not the one from
    // before the open.
    st = opened;
    return {};
}

// Reads up to size bytes; fewer only at the end of the file.
qint64 readFully(int fd, char *into, qint64 size)
{
    // read may deliver less than asked before the end. Callers take a short count as the end of
    // the file, so partial reads have to be continued here.
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, size_t(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

// Writes all of size bytes; the errno of the write that failed, or 0.
int writeFully(int fd, const char *from, qint64 size)
{
    qint64 put = 0;
    while (put < size) {
        const ssize_t n = ::write(fd, from + put, size_t(size - put));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A write of 0 bytes sets no errno and makes no progress; without this the loop could run
        // forever. It is reported as a full disk.
        if (n == 0)
            return ENOSPC;
        put += n;
    }
    return 0;
}

// The piece size also serves as the end mark: sameBytes and copyToNewFile stop at the first piece
// shorter than this.
constexpr qint64 kPiece = 64 * 1024;

FileStamp stampOfStat(const struct stat &st)
{
    // Seconds and nanoseconds of the change time become one number, 2 s and 5 ns giving
    // 2000000005, so two changes within one second can still differ.
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec,
            qint64(st.st_size)};
}


} // namespace

QString pathFromNative(const QByteArray &native)
{
    if (native.isValidUtf8())
        return QFile::decodeName(native);
    // Only the bytes that fit no sequence are replaced: 61 83 62 becomes "a", U+DC83, "b". A lone
    // low surrogate cannot come from valid UTF-8, so nativePath can tell it from real text.
    QString path;
    qsizetype i = 0;
    while (i < native.size()) {
        const qsizetype length = utf8SequenceAt(native, i);
        if (length > 0)
            path += QString::fromUtf8(native.constData() + i, length);
        else
            path += QChar(char16_t(0xDC00 + uchar(native[i])));
        // A kept byte has length 0 but still uses up one byte; without the minimum of 1 the loop
        // would stand still.
        i += qMax(length, qsizetype(1));
    }
    return path;
}

QByteArray nativePath(const QString &path)
{
    QByteArray native;
    // Start of the text not yet converted. It is converted in runs, not unit by unit, so that
    // surrogate pairs stay together.
    qsizetype run = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const int byte = keptByteAt(path, i);
        if (byte < 0)
            continue;
        native += QStringView(path).mid(run, i - run).toUtf8();
        native += char(byte);
        run = i + 1;
    }
    // Any kept byte sets run to at least 1, so 0 means that there was none and the whole path is
    // ordinary text.
    if (run == 0)
        return QFile::encodeName(path);
    return native + QStringView(path).mid(run).toUtf8();
}

QString shownPath(const QString &path)
{
    const QByteArray native = nativePath(path);
    if (native.isValidUtf8())
        return path;
    // Each part is judged alone, since one folder name may be UTF-8 and the next code page 932.
    // Splitting the bytes at "/" is sound in both, as neither uses 0x2F inside a longer character.
    QStringList parts;
    for (const QByteArray &part : native.split('/')) {
        if (part.isValidUtf8()) {
            parts << QString::fromUtf8(part);
            continue;
        }
        if (const cp932::Decoded d = cp932::decode(part); d.text) {
            parts << *d.text;
            continue;
        }
        // Last resort for a part that is neither: its readable characters stay and byte 0x83
        // appears as \x83. The result is for showing only and does not lead back to the file.
        const QString kept = pathFromNative(part);
        QString shown;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const int byte = keptByteAt(kept, i);
            shown += byte < 0 ? QString(kept[i]) : QStringLiteral("\\x") + QString::number(byte, 16).toUpper();
        }
        parts << shown;
    }
    return parts.join(u'/');
}

QStringList namesNotInUtf8(const QString &folder)
{
    QStringList names;
    DIR *d = ::opendir(nativePath(folder).constData());
    if (!d)
        return names;
    while (const dirent *entry = ::readdir(d)) {
        const QByteArray name(entry->d_name);
        // Kept in the form nativePath reverses, so the caller can open the file by this name.
        if (!name.isValidUtf8())
            names << pathFromNative(name);
    }
    ::closedir(d);
    // readdir promises no order, so sorting makes the list repeatable.
    names.sort();
    return names;
}

FileKind kindOf(const QString &path)
{
    struct stat st {};
    // stat follows links, so a link whose target is gone counts as Nothing, as does any path that
    // stat cannot reach.
    if (::stat(nativePath(path).constData(), &st) != 0)
        return FileKind::Nothing;
    return kindOfMode(st.st_mode);
}

FileResult readWholeFile(const QString &path, QByteArray &bytes, qint64 limit)
{
    // Emptied first and filled only at the very end, so after a failure the caller never holds
    // part of a file.
    bytes.clear();
    Descriptor d(-1);
    struct stat st {};
    FileResult r = openRegular(path, d, st);
    if (!r.ok())
        return r;
    if (st.st_size > limit)
        return FileResult::failed(tooLargeMessage(limit));
    // The size said is only a first guess (a file in /proc says 0, a file may
    // grow): one byte beyond the limit is enough to know it is too large.
    QByteArray buf(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    // The spare byte lets a file of the stated size end in one pass, with the buffer not quite
    // full. A stated size of 0 starts with 1 byte and doubles to 2, 4, 8 and on, up to limit + 1.
    // A full buffer of that size proves the file too large.
    qint64 got = 0;
    for (;;) {
        const qint64 n = readFully(d.fd, buf.data() + got, buf.size() - got);
        if (n < 0)
            return FileResult::failed(cannotRead(errno));
        got += n;
        if (got < buf.size())
            break;
        if (got > limit)
            return FileResult::failed(tooLargeMessage(limit));
        buf.resize(qsizetype(qMin(limit + 1, qint64(buf.size()) * 2)));
    }
    buf.truncate(qsizetype(got));
    bytes = buf;
    return {};
}

bool isMadeWhenRead(const QString &path)
{
    const QByteArray name = nativePath(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
#ifdef __linux__
    // Known without a read, which some of them answer by giving away what
    // they hold (/proc/kmsg).
    struct statfs fs {};
    if (::statfs(name.constData(), &fs) == 0 && (fs.f_type == PROC_SUPER_MAGIC || fs.f_type == SYSFS_MAGIC))
        return true;
#endif
    // A stated size other than 0 is taken as that of a stored file, so only files that claim to be
    // empty are read below.
    if (st.st_size != 0)
        return false;
    Descriptor d(-1);
    if (!openRegular(path, d, st).ok())
        return false;
    char byte = 0;
    ssize_t n = 0;
    do
        n = ::read(d.fd, &byte, 1);
    while (n < 0 && errno == EINTR);
    // A byte out of a file that claims size 0 means the content is made on reading; a truly empty
    // file gives 0 here.
    return n > 0;
}

bool sameBytes(const QString &a, const QString &b)
{
    Descriptor da(-1), db(-1);
    struct stat sa {}, sb {};
    // False also stands for "could not be compared", so a caller may not take it as proof that the
    // files differ. Unequal sizes settle it without reading.
    if (!openRegular(a, da, sa).ok() || !openRegular(b, db, sb).ok() || sa.st_size != sb.st_size)
        return false;
    QByteArray pa(kPiece, Qt::Uninitialized), pb(kPiece, Qt::Uninitialized);
    for (;;) {
        const qint64 na = readFully(da.fd, pa.data(), kPiece);
        const qint64 nb = readFully(db.fd, pb.data(), kPiece);
        // The test for na < 0 must come before memcmp, where -1 would turn into a huge length. A
        // failed read of b alone is caught by na != nb.
        if (na < 0 || na != nb || std::memcmp(pa.constData(), pb.constData(), size_t(na)) != 0)
            return false;
        // Both pieces are equally short here, so both files ended together.
        if (na < kPiece)
            return true;
    }
}

FileResult copyToNewFile(const QString &from, const QString &to)
{
    Descriptor in(-1);
    struct stat st {};
    FileResult r = openRegular(from, in, st);
    if (!r.ok())
        return r.status == FileResult::Missing ? FileResult::failed(r.error) : r;
    const QByteArray target = nativePath(to);
    // O_EXCL follows no link at the new name; the mode is the kept file's at most.
    Descriptor out(::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, st.st_mode & 0666));
    if (out.fd < 0)
        return FileResult::failed(QCoreApplication::translate("FileAccess", "書き込めません（%1）。").arg(failureReason(errno)));
    QByteArray piece(kPiece, Qt::Uninitialized);
    FileResult failed;
    for (;;) {
        const qint64 n = readFully(in.fd, piece.data(), kPiece);
        if (n < 0) {
            failed = FileResult::failed(cannotRead(errno));
            break;
        }
        int error = n > 0 ? writeFully(out.fd, piece.constData(), n) : 0;
        if (error == 0 && n < kPiece && ::fsync(out.fd) != 0)
            error = errno;
        if (error != 0)
            failed = FileResult::failed(
                QCoreApplication::translate("FileAccess", "書き込めません（%1）。").arg(failureReason(error)));
        if (error != 0 || n < kPiece)
            break;
    }
    if (!failed.ok())
        ::unlink(target.constData());
    return failed;
}

namespace {
// The temporary files of this program's saves: the file's name, this mark
// and six letters or digits. No other program makes such a name, so the
// clean-up never takes a file of the user's for one of ours.
const QString kSaveMark = QStringLiteral(".zelmora-save-");
constexpr int kSaveLetters = 6;

bool isSaveLetter(QChar c) { return c.unicode() < 0x80 && std::isalnum(c.unicode()); }

QString shortWrite(int error)
{
    return QCoreApplication::translate("FileAccess", "書き込めません（途中までしか書けませんでした。%1）。")
        .arg(error ? failureReason(error) : QCoreApplication::translate("FileAccess", "ディスクの空きが足りない可能性があります"));
}
} // namespace

FileResult saveWholeFile(const QString &path, const QByteArray &bytes)
{
    if (const QString why = whyNotWritable(path); !why.isEmpty())
        return FileResult::failed(why);
    // A link is written through, to the file it names.
    const QFileInfo target(path);
    const QString file = target.isSymLink() && target.exists() ? target.canonicalFilePath() : target.absoluteFilePath();
    const QByteArray final = nativePath(file);
    // The new file is as readable as the one it replaces, or as the umask makes a new one.
    struct stat was {};
    const bool replaces = ::stat(final.constData(), &was) == 0;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temporary;
    int fd = -1;
    int error = 0;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        QString name = file + kSaveMark;
        for (int k = 0; k < kSaveLetters; ++k)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
        temporary = nativePath(name);
        errno = 0;
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        error = errno;
        if (fd < 0 && error != EEXIST)
            break;
    }
    if (fd < 0)
        return FileResult::failed(QCoreApplication::translate("FileAccess", "書き込めません（%1）。").arg(failureReason(error)));
    Descriptor out(fd);
    if (replaces)
        ::fchmod(fd, was.st_mode & 07777);
    // Every byte on the disk before the name changes: a full disk or a file
    // size limit leaves the old file in place, never a cut one.
    error = writeFully(fd, bytes.constData(), bytes.size());
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error == 0) {
        out.fd = -1;
        if (::close(fd) != 0)
            error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.constData());
        return FileResult::failed(shortWrite(error));
    }
    if (::rename(temporary.constData(), final.constData()) != 0) {
        error = errno;
        ::unlink(temporary.constData());
        return FileResult::failed(QCoreApplication::translate("FileAccess", "書き込めません（%1）。").arg(failureReason(error)));
    }
    return {};
}

QString linkNotFollowed(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return QString();
    return QCoreApplication::translate("FileAccess",
        "%1 は %2 へのリンクです。リンクの先に書き込むと別のファイルを書きかえてしまうため、保存しません。"
        "リンクを消すか、名前を変えてください。")
        .arg(info.fileName(), QDir::toNativeSeparators(info.symLinkTarget()));
}

QString whyNotWritable(const QString &path)
{
    // An empty result means that no obstacle was found, not that the write will succeed: things
    // may change before the file is opened.
    const QFileInfo target(path);
    // A link is written through, as QSaveFile does.
    const QString file = target.isSymLink() && target.exists() ? target.canonicalFilePath() : target.absoluteFilePath();
    switch (kindOf(file)) {
    case FileKind::Folder: return QCoreApplication::translate("FileAccess", "書き込めません（同じ名前のフォルダがあります）。");
    case FileKind::Special:
        // Never renamed over: a device or a FIFO is no file of ours.
        return QCoreApplication::translate(
            "FileAccess", "書き込めません（ふつうのファイルではありません。名前付きパイプや装置など）。");
    case FileKind::Regular:
        if (isMadeWhenRead(file))
            return QCoreApplication::translate(
                "FileAccess", "書き込めません（システムが読むたびに内容を作る特別なファイルで、置き換えられません）。");
        if (::access(nativePath(file).constData(), W_OK) != 0)
            return QCoreApplication::translate("FileAccess", "書き込めません（%1）。").arg(failureReason(errno));
        break;
    // A new file needs no check of its own; the folder decides.
    case FileKind::Nothing:
        break;
    }
    const QString folder = QFileInfo(file).absolutePath();
    switch (kindOf(folder)) {
    case FileKind::Nothing:
        return QCoreApplication::translate("FileAccess", "書き込めません（保存先のフォルダが見つかりません）。");
    case FileKind::Folder:
        break;
    default: return QCoreApplication::translate("FileAccess", "書き込めません（保存先がフォルダではありません）。");
    }
    // Saving makes a temporary file beside the target and renames it into place, so the folder has
    // to allow new entries even when the file itself is writable.
    if (::access(nativePath(folder).constData(), W_OK | X_OK) != 0)
        return QCoreApplication::translate("FileAccess", "書き込めません（%1）。").arg(failureReason(errno));
    return QString();
}

FileStamp stampOf(const QString &path)
{
    struct stat st {};
    // A path that cannot be reached gives the default stamp instead of an error.
    if (::stat(nativePath(path).constData(), &st) != 0)
        return {};
    return stampOfStat(st);
}

bool removeUnheldLockFile(const QString &path, const FileStamp &seen)
{
    const QByteArray name = nativePath(path);
    Descriptor d(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (d.fd < 0)
        return false;
    // Held here, the file cannot be removed by anyone else who checks for a
    // holder first (QLockFile does): the name stays the file checked until
    // it is unlinked.
    if (::flock(d.fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat st {};
    // Two checks, both under the lock: the open file must be the one seen earlier, and the name
    // must still lead to it. If another process put a new lock file there after the open, the
    // second check fails and the new file stays.
    if (::fstat(d.fd, &st) != 0 || !(stampOfStat(st) == seen) || !(stampOf(path) == seen))
        return false;
    // The lock is held until d closes on return, after the name is gone.
    return ::unlink(name.constData()) == 0;
}

int removeSaveLeftovers(const QString &path, int minAgeSeconds)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QString prefix = target.fileName() + kSaveMark;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    int removed = 0;
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!name.startsWith(prefix) || name.size() != prefix.size() + kSaveLetters)
            continue;
        const QStringView rest = QStringView(name).mid(prefix.size());
        if (!std::all_of(rest.begin(), rest.end(), isSaveLetter))
            continue;
        const QByteArray file = nativePath(folder.filePath(name));
        struct stat st {};
        if (::lstat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode) || now - qint64(st.st_mtime) <= minAgeSeconds)
            continue;
        if (::unlink(file.constData()) == 0)
            ++removed;
    }
    return removed;
}
