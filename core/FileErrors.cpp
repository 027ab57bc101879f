#include "FileErrors.h"
#include <QFileDevice>
#include <cerrno>
#include <cstring>

static QString errnoWords(int e)
{
    switch (e) {
    case EACCES:
    case EPERM:
        return QStringLiteral("権限がありません");
    case EROFS:
        return QStringLiteral("読み取り専用のファイルシステムです");
    case ENOSPC:
        return QStringLiteral("ディスクの空きが足りません");
    case EDQUOT:
        return QStringLiteral("ディスクの使用量の上限（クォータ）を超えました");
    case EFBIG:
        return QStringLiteral("ファイルの大きさの上限を超えました");
    case ENOENT:
        return QStringLiteral("ファイルかフォルダが見つかりません");
    case ENOTDIR:
        return QStringLiteral("途中にフォルダでないものがあります");
    case EISDIR:
        return QStringLiteral("ファイルではなくフォルダです");
    case ELOOP:
        return QStringLiteral("シンボリックリンクがたどりきれません");
    case ENAMETOOLONG:
        return QStringLiteral("名前が長すぎます");
    case EIO:
        return QStringLiteral("ディスクの読み書きでエラーが起きました");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("開いているファイルが多すぎます");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("ほかのプログラムが使っています");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("装置がありません");
    case EPIPE:
        return QStringLiteral("読む側が閉じました");
    case EBADF:
        return QStringLiteral("書き込み用に開かれていません");
    default:
        return QString();
    }
}

static QString deviceWords(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("権限がありません");
    case QFileDevice::ResourceError:
        return QStringLiteral("ディスクの空きなど、使える資源が足りません");
    case QFileDevice::ReadError:
        return QStringLiteral("読み込みに失敗しました");
    case QFileDevice::WriteError:
        return QStringLiteral("書き込みに失敗しました");
    case QFileDevice::RenameError:
        return QStringLiteral("書いたファイルを元の名前に置き換えられませんでした");
    default:
        return QString();
    }
}

QString failureReason(int errorNumber, const QFileDevice *device)
{
    QString words = errnoWords(errorNumber);
    if (words.isEmpty() && device)
        words = deviceWords(device->error());
    if (!words.isEmpty())
        return words;
    if (errorNumber != 0)
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    if (device && !device->errorString().isEmpty())
        return device->errorString();
    return QStringLiteral("原因はわかりません");
}

QString tooLargeMessage(qint64 limit)
{
    const qint64 mebibyte = 1024 * 1024;
    const QString size = limit % mebibyte == 0 ? QStringLiteral("%1 MiB").arg(limit / mebibyte)
                                               : QStringLiteral("%1バイト").arg(limit);
    return QStringLiteral("ファイルが大きすぎます（%1 まで）。").arg(size);
}
