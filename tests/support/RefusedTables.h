#pragma once
// The shipped sample with one opening price no game can start from, as a
// table's author may write it. Every caller of the table's check refuses it
// with the same reason, the one the game select gives after the file's name.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>

inline void addRefusedTableRows()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Ａ株 opening 0") << 1 << QStringLiteral("0")
                                 << QStringLiteral("最初の値段（イベント0）のＡ株が「0」です。\n最初の値段には0より大きい数が要ります。");
    QTest::newRow("Ｃ株 opening abc") << 3 << QStringLiteral("abc")
                                   << QStringLiteral("最初の値段（イベント0）のＣ株が「abc」です。\n最初の値段には0より大きい数が要ります。");
}

// The sample file's bytes with event 0's price of one column replaced: its
// first four lines are those prices, one quoted field each.
inline QByteArray withOpeningPrice(const QByteArray &sample, int column, const QString &text)
{
    QList<QByteArray> lines = sample.split('\n');
    lines[column] = '"' + text.toLatin1() + "\"\r";
    return lines.join('\n');
}
