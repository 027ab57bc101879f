// The one check of an event table that the game select, the editor's save,
// the balance lab window and --simulate all show.
#include "EventFile.h"
#include "TableCheck.h"
#include "Tables.h"
#include <QTest>

namespace {

// Reads the file anew on each call and hands back a table of the caller's own, so a row can
// overwrite cells without touching the next row. FIXTURES has to be a string literal, since it is
// joined to the path at compile time.
EventTable sampleTable()
{
    return readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
}

// Joins severity and kind into one word pair, such as "warn notANumber". Severities other than
// Refuse come out as "warn", and findingsOfOneCell() relies on the "refuse" prefix to tell whether
// a refusal is expected.
QString described(const TableFinding &f)
{
    return (f.severity == TableFinding::Refuse ? QStringLiteral("refuse ") : QStringLiteral("warn ")) + findingKindName(f.kind);
}

} // namespace

// Each _data() slot fills the rows for the slot of the same name without that suffix, which then
// runs once per row. The rows are the specification: they fix which findings a cell gives, in what
// order, and in which words.
class TestTableCheck : public QObject {
    Q_OBJECT
private slots:
    // One cell of the sample changed: what the check finds there, and nowhere else.
    void findingsOfOneCell_data()
    {
        // Names and types here must match the QFETCH calls in findingsOfOneCell(), and every row
        // streams its values in this order.
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        const QStringList none;
        const QString opening = QStringLiteral("refuse openingNotPositive");
        const QString tooLarge = QStringLiteral("refuse outside32Bits");
        const QString noNumber = QStringLiteral("warn notANumber");
        const QString notAbove0 = QStringLiteral("warn notPositiveOnSquare");
        // Event 0 starts the game: each price a number that rounds above 0.
        QTest::newRow("opening 0") << 0 << 1 << "0" << QStringList{opening};
        QTest::newRow("opening abc") << 0 << 3 << "abc" << QStringList{opening};
        QTest::newRow("opening -1 is a price there") << 0 << 2 << "-1" << QStringList{opening};
        QTest::newRow("opening a half rounds to 0") << 0 << 2 << "0.5" << QStringList{opening};
        QTest::newRow("opening empty") << 0 << 0 << "" << QStringList{opening};
        // The same kind of text is judged by where it stands: on event 0 a number with letters
        // after it is refused, while on a square "12abc" only draws a warning.
        QTest::newRow("opening a number then letters") << 0 << 2 << "12x" << QStringList{opening};
        QTest::newRow("opening full-width digits") << 0 << 3 << "１２" << QStringList{opening};
        // &H10 is hexadecimal 16, a number above 0, so the notation alone is no reason for a
        // finding.
        QTest::newRow("opening hexadecimal") << 0 << 1 << "&H10" << none;
        QTest::newRow("opening blanks inside") << 0 << 2 << " 2 500 " << none;
        QTest::newRow("opening a half rounds to 2") << 0 << 3 << "2.5" << none;
        QTest::newRow("opening beyond 32 bits") << 0 << 3 << "3e9" << QStringList{tooLarge};
        // Two findings on one cell come in a fixed order: the size first, then the price that is
        // missing.
        QTest::newRow("opening beyond 32 bits, no number") << 0 << 1 << "9e99x" << QStringList{tooLarge, opening};
        // Events 1 to 35 are the squares.
        QTest::newRow("square 99999999999") << 12 << 2 << "99999999999" << QStringList{tooLarge};
        // The range has a lower end too: -3000000000 lies under -2147483648. The size is the sole
        // finding, with no second one for not being above 0.
        QTest::newRow("square far below 32 bits") << 8 << 0 << "-3e9" << QStringList{tooLarge};
        // No notPositiveOnSquare here, unlike "abc": a text beyond the range has no value to weigh
        // against 0.
        QTest::newRow("square beyond 32 bits, no number") << 8 << 1 << "9e99x" << QStringList{tooLarge, noNumber};
        QTest::newRow("square abc") << 5 << 3 << "abc" << QStringList{noNumber, notAbove0};
        // The leading 12 counts as the value and is above 0, so the second warning that "abc" gets
        // is absent.
        QTest::newRow("square read in part") << 5 << 0 << "12abc" << QStringList{noNumber};
        QTest::newRow("square full-width digits") << 6 << 1 << "１５０" << QStringList{noNumber, notAbove0};
        QTest::newRow("square empty") << 7 << 2 << "" << QStringList{noNumber, notAbove0};
        QTest::newRow("square 0") << 35 << 3 << "0" << QStringList{notAbove0};
        // -0.6 becomes -1 only by rounding and still gets the warning, whereas "-1" and "-1.0"
        // below are accepted as the mark that keeps the price.
        QTest::newRow("square rounds to -1, a price") << 9 << 1 << "-0.6" << QStringList{notAbove0};
        QTest::newRow("square -1 keeps the price") << 4 << 0 << "-1" << none;
        QTest::newRow("square -1 written otherwise") << 4 << 1 << "-1.0" << none;
        QTest::newRow("square blanks skipped") << 4 << 2 << " 1 50 " << none;
        QTest::newRow("square hexadecimal") << 4 << 3 << "&H10" << none;
        // Event 36 only lends its description to the board.
        QTest::newRow("event 36 never checked, no number") << 36 << 0 << "abc" << none;
        QTest::newRow("event 36 never checked, beyond 32 bits") << 36 << 1 << "99999999999" << none;
    }
    void findingsOfOneCell()
    {
        QFETCH(int, event);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        EventTable t = sampleTable();
        // The untouched sample must give no findings; otherwise one of its own could be taken for
        // the effect of the changed cell.
        QVERIFY(checkTable(t, assetNames()).isEmpty());
        t[event][column] = text;
        // Kept in a named list because firstRefusal() returns a pointer into it, which is compared
        // below with the address of the first element.
        const QList<TableFinding> findings = checkTable(t, assetNames());
        QStringList got;
        for (const TableFinding &f : findings) {
            QCOMPARE(f.event, event);
            QCOMPARE(f.column, column);
            QCOMPARE(f.text, text);
            got << described(f);
        }
        // Compares the whole list, so a missing, extra or reordered finding fails the row.
        QCOMPARE(got, found);
        const bool refused = found.filter(QStringLiteral("refuse")).size() > 0;
        // With warnings alone, or nothing found, firstRefusal() must return null.
        QCOMPARE(firstRefusal(findings) != nullptr, refused);
        if (refused)
            QCOMPARE(firstRefusal(findings), &findings.first());
    }

    // The refusals keep the words the game select has always shown.
    void messagesSayWhereAndWhy_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("opening 0") << 0 << 1 << "0"
                                   << QStringList{QStringLiteral("最初の値段（イベント0）のＡ株が「0」です。\n最初の値段には0より大きい数が要ります。")};
        QTest::newRow("opening abc") << 0 << 3 << "abc"
                                     << QStringList{QStringLiteral("最初の値段（イベント0）のＣ株が「abc」です。\n最初の値段には0より大きい数が要ります。")};
        // 3000000000 is above 2147483647, the largest signed 32-bit value.
        QTest::newRow("beyond 32 bits") << 12 << 2 << "3000000000" << QStringList{QStringLiteral("イベント12のＢ株の値「3000000000」は大きすぎます。")};
        QTest::newRow("read in part") << 7 << 0 << "12x"
                                      << QStringList{QStringLiteral("イベント7の\\$為替の値「12x」は数ではありません（ゲームでは12として読みます）。")};
        // One cell, two messages: the text is no number, and the 0 it is read as is not above 0.
        QTest::newRow("abc on a square")
            << 4 << 2 << "abc"
            << QStringList{QStringLiteral("イベント4のＢ株の値「abc」は数ではありません（ゲームでは0として読みます）。"),
                           QStringLiteral("イベント4のＢ株の値「abc」：このマスで値段が0になり、0より大きくありません。")};
        // The second message leaves out the bracketed "read as" part, as there is no value to
        // name.
        QTest::newRow("no number, no reading")
            << 8 << 1 << "9e99x"
            << QStringList{QStringLiteral("イベント8のＡ株の値「9e99x」は大きすぎます。"), QStringLiteral("イベント8のＡ株の値「9e99x」は数ではありません。")};
        // A message quotes a cell's first 40 characters, and control characters as text.
        QTest::newRow("a million digits") << 12 << 2 << QString(1000000, u'9')
                                          << QStringList{QStringLiteral("イベント12のＢ株の値「") + QString(40, u'9') + QStringLiteral("…」は大きすぎます。")};
        // The doubled backslashes in the expected text stand for visible characters: the NUL must
        // appear as the four characters \x00, not as itself.
        QTest::newRow("a NUL and an escape")
            << 0 << 1 << QStringLiteral("1") + QChar(u'\0') + QStringLiteral("\x1b[2J")
            << QStringList{QStringLiteral("最初の値段（イベント0）のＡ株が「1\\x00\\x1B[2J」です。\n最初の値段には0より大きい数が要ります。")};
    }
    void messagesSayWhereAndWhy()
    {
        QFETCH(int, event);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QStringList, messages);
        EventTable t = sampleTable();
        t[event][column] = text;
        QStringList got;
        for (const TableFinding &f : checkTable(t, assetNames()))
            got << f.message;
        // Messages are compared in full and in order, so a change of wording has to be made here
        // as well.
        QCOMPARE(got, messages);
    }

    // Refusals first, then warnings, each by event and column: the editor's
    // question, which shows the first ten, and the game select name the same.
    void refusalsComeFirst()
    {
        EventTable t = sampleTable();
        // What a fresh editor saves: every price the no-change mark.
        for (auto &event : t)
            for (int j = 0; j < kAssets; ++j)
                event[j] = QStringLiteral("-1");
        // Set after the loop, which would overwrite them. The two warnings stand at events 4 and
        // 20, before the refusal at event 30, so a list in plain table order would fail.
        t[4][2] = QStringLiteral("abc");
        t[20][1] = QStringLiteral("0");
        t[30][3] = QStringLiteral("99999999999");
        QStringList got;
        for (const TableFinding &f : checkTable(t, assetNames()))
            got << QStringLiteral("%1 %2 %3").arg(described(f)).arg(f.event).arg(f.column);
        // The mark that keeps a price is refused four times on event 0, where there is no earlier
        // price to keep, yet passes on the squares. The outer parentheses keep the macro from
        // splitting the list at its commas.
        QCOMPARE(got, (QStringList{
                          "refuse openingNotPositive 0 0",
                          "refuse openingNotPositive 0 1",
                          "refuse openingNotPositive 0 2",
                          "refuse openingNotPositive 0 3",
                          "refuse outside32Bits 30 3",
                          "warn notANumber 4 2",
                          "warn notPositiveOnSquare 4 2",
                          "warn notPositiveOnSquare 20 1",
                      }));
    }
};

// Runs the slots without creating an application object, so nothing tested here may depend on one.
QTEST_APPLESS_MAIN(TestTableCheck)
#include "test_table_check.moc"
