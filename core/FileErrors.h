#pragma once
#include <QString>

class QFileDevice;

// Why a file could not be read or written, in Japanese words for a message
// box ("権限がありません"): from the errno the failing call left, else from
// the device's error code; the system's own (English) text only when neither
// names a cause it knows.
QString failureReason(int errorNumber, const QFileDevice *device = nullptr);

// The readers' size limit, and what they say of a file above it.
constexpr qint64 kMaxFileSize = 1024 * 1024;
QString tooLargeMessage(qint64 limit = kMaxFileSize);
