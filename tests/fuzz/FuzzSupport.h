#pragma once
// What every fuzz target shares: a failed property stops the run with a
// message, so libFuzzer keeps the input that broke it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond, what)                                                  \
    do {                                                                        \
        if (!(cond)) {                                                          \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", what,         \
                         __FILE__, __LINE__);                                   \
            std::abort();                                                       \
        }                                                                       \
    } while (0)

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Numbers taken from the input in turn, zeros once it runs out.
class ByteReader {
public:
    ByteReader(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    uint64_t next(int bytes)
    {
        uint64_t v = 0;
        for (int k = 0; k < bytes; ++k)
            v = (v << 8) | (at_ < size_ ? data_[at_++] : 0);
        return v;
    }
    uint8_t byte() { return uint8_t(next(1)); }
    bool empty() const { return at_ >= size_; }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

// One folder for a run's files, removed when the run ends.
inline QTemporaryDir &fuzzFolder()
{
    static QTemporaryDir d;
    return d;
}

// The input as a real file, as the game reads one; its path in the folder.
inline QString inputFile(const QString &name, const QByteArray &bytes)
{
    const QString path = fuzzFolder().filePath(name);
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input file");
    FUZZ_CHECK(f.write(bytes) == bytes.size(), "cannot write the input file");
    return path;
}
