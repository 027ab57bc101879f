#pragma once
// Reading and writing whole files in tests.
#include <QFile>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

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
