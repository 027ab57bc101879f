/*
 * Finds words for why a file operation failed, and for a file above the size limit. failureReason
 * tries its sources from the most exact to the vaguest: errnoWords, deviceWords, the system's text
 * for the number, the device's own text, and last a fixed sentence. The two tables answer with an
 * empty string when they have no words, and that is what moves the search on.
 */
#include "FileErrors.h"
#include <QCoreApplication>
#include <QFileDevice>
#include <cerrno>
#include <cstring>

static QString errnoWords(int e)
{
    switch (e) {
    case EACCES:
    case EPERM: return QCoreApplication::translate("FileErrors", "権限がありません");
    case EROFS: return QCoreApplication::translate("FileErrors", "読み取り専用のファイルシステムです");
    case ENOSPC: return QCoreApplication::translate("FileErrors", "ディスクの空きが足りません");
    case EDQUOT: return QCoreApplication::translate("FileErrors", "ディスクの使用量の上限（クォータ）を超えました");
    case EFBIG: return QCoreApplication::translate("FileErrors", "ファイルの大きさの上限を超えました");
    case ENOENT: return QCoreApplication::translate("FileErrors", "ファイルかフォルダが見つかりません");
    case ENOTDIR: return QCoreApplication::translate("FileErrors", "途中にフォルダでないものがあります");
    case EISDIR: return QCoreApplication::translate("FileErrors", "ファイルではなくフォルダです");
    case ELOOP: return QCoreApplication::translate("FileErrors", "シンボリックリンクがたどりきれません");
    case ENAMETOOLONG: return QCoreApplication::translate("FileErrors", "名前が長すぎます");
    case EIO: return QCoreApplication::translate("FileErrors", "ディスクの読み書きでエラーが起きました");
    case EMFILE:
    case ENFILE: return QCoreApplication::translate("FileErrors", "開いているファイルが多すぎます");
    case EBUSY:
    case ETXTBSY: return QCoreApplication::translate("FileErrors", "ほかのプログラムが使っています");
    case ENXIO:
    case ENODEV: return QCoreApplication::translate("FileErrors", "装置がありません");
    case EPIPE: return QCoreApplication::translate("FileErrors", "読む側が閉じました");
    case EBADF: return QCoreApplication::translate("FileErrors", "書き込み用に開かれていません");
    default:
        // An errno of 0 ends here too, so a failure that left no errno goes on to the device's
        // code.
        return QString();
    }
}

static QString deviceWords(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError: return QCoreApplication::translate("FileErrors", "権限がありません");
    case QFileDevice::ResourceError:
        return QCoreApplication::translate("FileErrors", "ディスクの空きなど、使える資源が足りません");
    case QFileDevice::ReadError: return QCoreApplication::translate("FileErrors", "読み込みに失敗しました");
    case QFileDevice::WriteError: return QCoreApplication::translate("FileErrors", "書き込みに失敗しました");
    case QFileDevice::RenameError:
        return QCoreApplication::translate("FileErrors", "書いたファイルを元の名前に置き換えられませんでした");
    default:
        return QString();
    }
}

QString failureReason(int errorNumber, const QFileDevice *device)
{
    QString words = errnoWords(errorNumber);
    // The device's code is the coarser of the two: for ENOSPC with a WriteError the message names
    // the full disk, not just a failed write.
    if (words.isEmpty() && device)
        words = deviceWords(device->error());
    if (!words.isEmpty())
        return words;
    // A number outside the table, such as EINVAL, still beats the device's text. strerror answers
    // in the locale's encoding, hence fromLocal8Bit.
    if (errorNumber != 0)
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    if (device && !device->errorString().isEmpty())
        return device->errorString();
    return QCoreApplication::translate("FileErrors", "原因はわかりません");
}

QString tooLargeMessage(qint64 limit)
{
    const qint64 mebibyte = 1024 * 1024;
    // Only whole mebibytes are shown as such: 1048576 gives "1 MiB", while 1500000 is written out
    // in bytes.
    const QString size = limit % mebibyte == 0 ? QStringLiteral("%1 MiB").arg(limit / mebibyte)
                                               : QCoreApplication::translate("FileErrors", "%1バイト").arg(limit);
    return QCoreApplication::translate("FileErrors", "ファイルが大きすぎます（%1 まで）。").arg(size);
}
