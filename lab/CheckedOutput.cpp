/*
 * Collects bytes in a buffer and writes them to a file descriptor in larger pieces. The first
 * errno is kept in error_, and from then on write, flush and writable all give false, so a caller
 * may write several times and check once at the end. Nothing is flushed on destruction: the caller
 * must call flush.
 */
#include "CheckedOutput.h"
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

CheckedOutput::CheckedOutput(int fd, qsizetype capacity) : fd_(fd), capacity_(capacity) { buffer_.reserve(capacity); }

bool CheckedOutput::writable()
{
    if (failed())
        return false;
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags == -1)
        error_ = errno;
    else if ((flags & O_ACCMODE) == O_RDONLY)
        error_ = EBADF;
    return !failed();
}

bool CheckedOutput::write(QByteArrayView bytes)
{
    if (failed())
        return false;
    if (buffer_.size() + bytes.size() > capacity_ && !flush())
        return false;
    // The buffer is empty by now, so writing past it keeps the bytes in order.
    if (bytes.size() > capacity_)
        return writeOut(bytes.data(), bytes.size());
    buffer_.append(bytes);
    return true;
}

bool CheckedOutput::flush()
{
    if (failed())
        return false;
    const bool ok = writeOut(buffer_.constData(), buffer_.size());
    buffer_.resize(0); // keeps the capacity
    return ok;
}

bool CheckedOutput::writeOut(const char *data, qsizetype size)
{
    // A write may take only part of the bytes, so the loop goes on from where it stopped; an
    // interrupted call is simply tried again.
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size_t(size));
        if (n >= 0) {
            data += n;
            size -= n;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A descriptor left non-blocking by whoever opened it: wait until it takes more.
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, -1);
        } else if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
    return true;
}
