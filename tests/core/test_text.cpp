/*
 * Pins down how text becomes numbers and how numbers and dates become text. numericValue takes the
 * longest number at the start of a text and falls back to 0, while isNumber tells whether that
 * reading uses up the whole text. roundToInt then brings a double into 32 bits or reports that it
 * does not fit. The remaining tests cover floorOf and the output of whole numbers, dates and
 * times.
 */
#include "Text.h"
#include <QTest>
#include <cmath>

class TestText : public QObject {
    Q_OBJECT
private slots:
    void numericReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "150" << 150.0;
        QTest::newRow("negative") << "-1" << -1.0;
        QTest::newRow("minus one point zero") << "-1.0" << -1.0;
        QTest::newRow("fraction") << "1.5" << 1.5;
        // Empty text and text without a number both give 0, so the value alone can't be told from
        // a real 0; isNumber makes that difference.
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("stops at other char") << "12abc" << 12.0;
        QTest::newRow("ranking entry stops at slash") << " 3000000/100000の時/名無し様" << 3000000.0;
        QTest::newRow("negative ranking entry") << "-2500/100000の時/x" << -2500.0;
        // Blanks, tabs and line feeds are skipped even between digits, but a carriage return ends
        // the number, as a later row shows.
        QTest::newRow("blanks inside digits") << "1 2\t3\n4" << 1234.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("exponent") << "1.5E3" << 1500.0;
        QTest::newRow("lower exponent with sign") << "25e-1" << 2.5;
        // An E without digits behind it is dropped and the 3 before it stands. isNumber calls the
        // same text false, because the E is left over.
        QTest::newRow("exponent without digits") << "3E" << 3.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        // Hexadecimal: 1 * 16 + 15 = 31. The octal row works alike with 1 * 8 + 7 = 15, and an 8
        // ends an octal number.
        QTest::newRow("hex") << "&H1F" << 31.0;
        QTest::newRow("hex lower") << "&hff" << 255.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("octal stops at 8") << "&O18" << 1.0;
        // Without H or O after the ampersand nothing is read, although digits follow.
        QTest::newRow("ampersand alone") << "&12" << 0.0;
        QTest::newRow("full-width digits are no number") << "１２" << 0.0;
        QTest::newRow("carriage return ends the number") << "12\r3" << 12.0;
        // The value is beyond 32 bits and must come back whole, since the range is checked later,
        // in roundToInt.
        QTest::newRow("huge") << "99999999999" << 99999999999.0;
    }
    void numericReading()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(numericValue(text), value);
    }

    // The same reading, taking the whole text.
    void isNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("plain") << "150" << true;
        QTest::newRow("no-change mark") << "-1" << true;
        QTest::newRow("minus one point zero") << "-1.0" << true;
        QTest::newRow("blanks anywhere") << " 1 2\t3\n" << true;
        QTest::newRow("leading point") << ".5" << true;
        QTest::newRow("trailing point") << "5." << true;
        QTest::newRow("exponent") << "2.5E3" << true;
        // D marks an exponent just as E does, in either case.
        QTest::newRow("D exponent with sign") << "1d-2" << true;
        QTest::newRow("hex") << "&H1F" << true;
        QTest::newRow("octal") << "&o17" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("letters after digits") << "12x" << false;
        QTest::newRow("exponent without digits") << "3E" << false;
        QTest::newRow("sign alone") << "-" << false;
        QTest::newRow("point alone") << "." << false;
        QTest::newRow("ampersand prefix alone") << "&H" << false;
        QTest::newRow("octal stops at 8") << "&O18" << false;
        QTest::newRow("carriage return") << "12\r" << false;
        QTest::newRow("full-width digits") << "１２" << false;
        // The minus sign ends the first number, so the rest is left over.
        QTest::newRow("two numbers") << "1-2" << false;
    }
    void isNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        // The leading colons are needed: inside the class the plain name would find this slot
        // instead of the function under test.
        QCOMPARE(::isNumber(text), number);
    }

    void roundingHalvesToEven_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("result");
        QTest::newRow("2.5 gives 2") << 2.5 << true << 2;
        QTest::newRow("3.5 gives 4") << 3.5 << true << 4;
        QTest::newRow("1.5 gives 2") << 1.5 << true << 2;
        QTest::newRow("-2.5 gives -2") << -2.5 << true << -2;
        QTest::newRow("-1.4 gives -1") << -1.4 << true << -1;
        QTest::newRow("2.6 gives 3") << 2.6 << true << 3;
        QTest::newRow("top of range") << 2147483647.0 << true << 2147483647;
        // The lowest int still fits. It is written as a long long and converted, because
        // 2147483648 without its sign is too large for an int.
        QTest::newRow("bottom of range") << -2147483648.0 << true << int(-2147483648LL);
        // Half to even would give 2147483648, one more than an int can hold, so there is no
        // result.
        QTest::newRow("just above range") << 2147483647.5 << false << 0;
        QTest::newRow("far above range") << 1e12 << false << 0;
        QTest::newRow("infinity") << double(INFINITY) << false << 0;
    }
    void roundingHalvesToEven()
    {
        QFETCH(double, x);
        QFETCH(bool, fits);
        QFETCH(int, result);
        // The result is empty when x does not fit, so it is dereferenced in fitting rows alone;
        // the 0 in the other rows is never compared.
        auto r = roundToInt(x);
        QCOMPARE(bool(r), fits);
        if (fits)
            QCOMPARE(*r, result);
    }

    // Rounds towards minus infinity: -0.5 gives -1, where a cast to int would give 0.
    void intIsFloor()
    {
        QCOMPARE(floorOf(3.99), 3.0);
        QCOMPARE(floorOf(-0.5), -1.0);
        QCOMPARE(floorOf(5.0), 5.0);
    }

    // The last value needs more than 32 bits, and the digits come without group separators.
    void decimalText()
    {
        QCOMPARE(decimal(0), QStringLiteral("0"));
        QCOMPARE(decimal(-150), QStringLiteral("-150"));
        QCOMPARE(decimal(99999000000LL), QStringLiteral("99999000000"));
    }

    // Month, day, minutes and seconds are padded to two digits, the hour is not.
    void japaneseDateAndTime()
    {
        QCOMPARE(shortDate(QDate(1999, 3, 5)), QStringLiteral("1999/03/05"));
        QCOMPARE(timeOfDay(QTime(9, 5, 7)), QStringLiteral("9:05:07"));
    }
};

QTEST_APPLESS_MAIN(TestText)
#include "test_text.moc"
