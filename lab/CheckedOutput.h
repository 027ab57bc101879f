#pragma once
// Bytes to a file descriptor through a bounded buffer, every write checked:
// a result that never arrives must not pass for one that did.
#include <QByteArray>
#include <QByteArrayView>

class CheckedOutput {
public:
    // The buffer is written out whenever it would grow past capacity bytes.
    explicit CheckedOutput(int fd, qsizetype capacity = 64 * 1024);
    CheckedOutput(const CheckedOutput &) = delete;
    CheckedOutput &operator=(const CheckedOutput &) = delete;

    // Whether fd is open for writing at all: a closed standard output
    // otherwise shows only at the first write, after the work.
    bool writable();

    // Both give false once any write has failed; nothing is written after it.
    bool write(QByteArrayView bytes);
    bool flush();

    bool failed() const { return error_ != 0; }
    // The errno of the first failure.
    int error() const { return error_; }

private:
    bool writeOut(const char *data, qsizetype size);

    int fd_;
    qsizetype capacity_;
    QByteArray buffer_;
    int error_ = 0;
};
