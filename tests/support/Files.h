#pragma once
// Reading and writing whole files in tests.
#include <QFile>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// サンプル.txt as an old Japanese Windows names it: code page 932 bytes, not UTF-8.
inline const QByteArray kSampleNameInCp932("\x83\x54\x83\x93\x83\x76\x83\x8b.txt");

// A file named by bytes that need not be UTF-8, made through the system's own
// calls: Qt cannot name such a file, and QTemporaryDir cannot remove what
// Qt does not list, so the file goes when this does.
class FileNamedInBytes {
public:
    FileNamedInBytes(const QString &folder, const QByteArray &name, const QByteArray &content)
        : path_(QFile::encodeName(folder) + '/' + name)
    {
        const int fd = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        made_ = ::write(fd, content.constData(), size_t(content.size())) == content.size();
        ::close(fd);
    }
    ~FileNamedInBytes() { ::unlink(path_.constData()); }
    FileNamedInBytes(const FileNamedInBytes &) = delete;
    FileNamedInBytes &operator=(const FileNamedInBytes &) = delete;

    // False where the file system refuses the name (some take UTF-8 only).
    bool made() const { return made_; }
    const QByteArray &path() const { return path_; }

private:
    QByteArray path_;
    bool made_ = false;
};

// A read or write that must succeed, with its message when it does not.
#define QVERIFY_FILE(expr)                                                                                                 \
    do {                                                                                                                   \
        const auto result_ = (expr);                                                                                       \
        QVERIFY2(result_.ok(), qPrintable(result_.error));                                                                 \
    } while (false)

// Writes fail past a few bytes, as on a full disk, even for root, whom a
// read-only folder does not stop. The program's start-up ignores SIGXFSZ, so
// that such a write fails instead of ending it; the core's tests have no
// program around them and ask for that here.
class WriteLimit {
public:
    enum Signal { AsTheProgramSetsIt, Ignored };
    explicit WriteLimit(rlim_t bytes, Signal signal = AsTheProgramSetsIt)
    {
        if (signal == Ignored)
            oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit r = old_;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~WriteLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        if (oldHandler_ != SIG_ERR)
            std::signal(SIGXFSZ, oldHandler_);
    }
    WriteLimit(const WriteLimit &) = delete;
    WriteLimit &operator=(const WriteLimit &) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_ERR;
};
