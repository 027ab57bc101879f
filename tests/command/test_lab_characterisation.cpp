// The balance lab's games held against games it played before: every game's
// seed, totals and winner, for tables that reach the rules' edges (prices of
// 0 and below, fractions, text read as 0, prices near the 32-bit limit) and
// for a human who trades nothing or holds one asset. Keys added to a line
// later do not matter; a game that plays differently does.
//   ZELMORA_WRITE_RECORD=1 test_lab_characterisation   writes the record anew
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

QByteArray perGameLines(const QString &table, const QString &policy)
{
    QProcess p;
    p.start(QStringLiteral(ZELMORA), {QStringLiteral("--simulate"), table, QStringLiteral("--games"), QStringLiteral("2000"),
                                      QStringLiteral("--policy"), policy, QStringLiteral("--per-game"), QStringLiteral("--json")});
    if (!p.waitForFinished(100000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    QByteArray lines;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("{\"game\""))
            lines += line + '\n';
    return lines;
}

// The fields a game is judged by, in a fixed order.
QString gameOf(const QByteArray &line)
{
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    QStringList totals;
    for (const QJsonValue v : o.value("totals").toArray())
        totals << QString::number(v.toInteger());
    return QStringLiteral("game %1 seed %2 totals %3 winner %4")
        .arg(o.value("game").toInteger())
        .arg(o.value("seed").toInteger())
        .arg(totals.join(u' '))
        .arg(o.value("winner").toInteger());
}

} // namespace

class TestLabCharacterisation : public QObject {
    Q_OBJECT
private slots:
    void gamesPlayAsRecorded_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("record");
        const QString lab = QStringLiteral(FIXTURES "/lab/");
        const QStringList tables{QStringLiteral(SAMPLE), lab + "events_rough.txt", lab + "events_steep.txt"};
        const QStringList names{"sample", "rough", "steep"};
        for (int t = 0; t < 3; ++t)
            for (const char *policy : {"yen", "hold:2"}) {
                const QString p = QString::fromLatin1(policy);
                QTest::addRow("%s %s", qPrintable(names[t]), policy)
                    << tables[t] << p << lab + QStringLiteral("per_game_%1_%2.jsonl").arg(names[t], QString(p).remove(u':'));
            }
    }
    void gamesPlayAsRecorded()
    {
        QFETCH(QString, table);
        QFETCH(QString, policy);
        QFETCH(QString, record);
        const QByteArray got = perGameLines(table, policy);
        QVERIFY2(!got.isEmpty(), "the lab did not run");
        QFile f(record);
        if (qEnvironmentVariableIsSet("ZELMORA_WRITE_RECORD")) {
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(got);
            QSKIP("record written");
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> expected = f.readAll().split('\n');
        const QList<QByteArray> lines = got.split('\n');
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype k = 0; k < lines.size(); ++k)
            if (!expected[k].isEmpty())
                QCOMPARE(gameOf(lines[k]), gameOf(expected[k]));
    }
};

QTEST_APPLESS_MAIN(TestLabCharacterisation)
#include "test_lab_characterisation.moc"
