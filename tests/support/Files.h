#pragma once
// Reading and writing whole files in tests.
#include <QFile>
#include <QTest>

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
