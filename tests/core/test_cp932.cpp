/*
 * Checks that text code page 932 cannot hold is refused and that the offending character is named.
 * Each data row goes through both encode and firstUnstorable, which have to agree on the same
 * first character. How such a character is shown to the user is tested apart from that.
 */
#include "Cp932.h"
#include <QTest>

class TestCp932 : public QObject {
    Q_OBJECT
private slots:
    // The first character that cannot be stored, in the order of the text.
    void firstUnstorableInTextOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bad");
        const QChar high(0xD800), low(0xDC00);
        QTest::newRow("storable") << QStringLiteral("名無し様 ﾀﾛｳ\\～") << QString();
        QTest::newRow("a pair is one character") << QStringLiteral("a😀b") << QStringLiteral("😀");
        QTest::newRow("lone high surrogate") << QStringLiteral("名") + high << QString(high);
        QTest::newRow("lone low surrogate") << QString(low) + QStringLiteral("名") << QString(low);
        // The first high has no low after it and is reported alone; the second one and the low
        // form a pair, but that comes later.
        QTest::newRow("high then high") << QString(high) + high + low << QString(high);
        QTest::newRow("a euro sign before a lone surrogate") << QStringLiteral("€") + high << QStringLiteral("€");
        QTest::newRow("a lone surrogate before a euro sign") << QString(low) + QStringLiteral("€") << QString(low);
    }
    void firstUnstorableInTextOrder()
    {
        QFETCH(QString, text);
        QFETCH(QString, bad);
        const cp932::Encoded e = cp932::encode(text);
        QCOMPARE(e.bytes.has_value(), bad.isEmpty());
        QCOMPARE(e.badChar, bad);
        QCOMPARE(cp932::firstUnstorable(text), bad);
    }

    void characterShownWithItsCode()
    {
        QCOMPARE(cp932::characterShown(QStringLiteral("€")), QStringLiteral("「€」（U+20AC）"));
        // The pair D83D DE00 counts as one code point: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
        QCOMPARE(cp932::characterShown(QStringLiteral("😀")), QStringLiteral("「😀」（U+1F600）"));
        QCOMPARE(cp932::characterShown(QString(QChar(0xDBFF))), QStringLiteral("（U+DBFF）"));
    }
};

QTEST_APPLESS_MAIN(TestCp932)
#include "test_cp932.moc"
