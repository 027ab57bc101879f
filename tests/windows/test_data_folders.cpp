#include "App.h"
#include "DataFolders.h"
#include "Files.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A program folder usr/bin in a temporary root, with the data files beside
// the program, in the installed data folder, in both or in neither.
struct Layout {
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("usr/bin"));
    QString installed = installedDataFolder(program);
    QString perUser = root.filePath(QStringLiteral("home/.local/share/ZELMORA"));

    Layout(bool dataBeside, bool dataInstalled)
    {
        QDir().mkpath(program);
        if (dataBeside)
            writeBytes(QDir(program).filePath(QStringLiteral("Zelmhelp.hlp")), "help");
        if (dataInstalled) {
            QDir().mkpath(installed);
            writeBytes(QDir(installed).filePath(QStringLiteral("Zelmhelp.hlp")), "help");
        }
    }
};
} // namespace

class TestDataFolders : public QObject {
    Q_OBJECT
private slots:
    void installedDataFolderFollowsTheProgramsPrefix()
    {
        // A path fixed at build time would miss a DESTDIR or a moved install.
        const QString folder = installedDataFolder(QStringLiteral("/opt/some/where/bin"));
        QVERIFY2(folder.startsWith(QStringLiteral("/opt/some/where/")), qPrintable(folder));
        QVERIFY2(folder.endsWith(QStringLiteral("/zelmora")), qPrintable(folder));
    }

    void dataIsReadBesideTheProgramOrWhereItIsInstalled_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("expectInstalled");
        QTest::newRow("build or copied folder") << true << false << false;
        QTest::newRow("installed copy") << false << true << true;
        QTest::newRow("both: the files beside win") << true << true << false;
        QTest::newRow("neither: missing beside the program") << false << false << false;
    }
    void dataIsReadBesideTheProgramOrWhereItIsInstalled()
    {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(bool, expectInstalled);
        Layout layout(beside, installed);
        QCOMPARE(dataFolderFor(layout.program), expectInstalled ? layout.installed : layout.program);
    }

    void rankingStaysBesideAWritableProgramFolderElseGoesToTheUser_data()
    {
        QTest::addColumn<bool>("dataBeside");
        QTest::addColumn<bool>("dataInstalled");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("expectPerUser");
        QTest::newRow("build folder") << true << false << false << false;
        QTest::newRow("build folder made read-only") << true << false << true << true;
        QTest::newRow("installed copy, bin writable") << false << true << false << true;
        QTest::newRow("program alone, as before") << false << false << false << false;
        QTest::newRow("program alone, read-only") << false << false << true << true;
    }
    void rankingStaysBesideAWritableProgramFolderElseGoesToTheUser()
    {
        QFETCH(bool, dataBeside);
        QFETCH(bool, dataInstalled);
        QFETCH(bool, readOnly);
        QFETCH(bool, expectPerUser);
        Layout layout(dataBeside, dataInstalled);
        QFile::Permissions restore = QFile::permissions(layout.program);
        if (readOnly) {
            QFile::setPermissions(layout.program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            if (folderTakesNewFiles(layout.program)) {
                QFile::setPermissions(layout.program, restore);
                QSKIP("the mode bits do not stop this user (root); the read-only case runs on /proc below");
            }
        }
        const QString expected = expectPerUser ? layout.perUser : layout.program;
        // Only named: nothing is made.
        QCOMPARE(rankingFolderFor(layout.program, layout.perUser, MakeFolder::No), expected);
        QVERIFY(!QFileInfo::exists(layout.perUser));
        QCOMPARE(rankingFolderFor(layout.program, layout.perUser, MakeFolder::Yes), expected);
        QCOMPARE(QFileInfo(layout.perUser).isDir(), expectPerUser);
        QFile::setPermissions(layout.program, restore);
    }

    void rankingLeavesAFolderThatTakesNoFilesEvenForRoot()
    {
        QTemporaryDir home;
        const QString perUser = home.filePath(QStringLiteral("data/ZELMORA"));
        QVERIFY(!folderTakesNewFiles(QStringLiteral("/proc")));
        QCOMPARE(rankingFolderFor(QStringLiteral("/proc"), perUser, MakeFolder::Yes), perUser);
        QVERIFY(QFileInfo(perUser).isDir());
    }

    void lookingForWritabilityLeavesNothingBehind()
    {
        QTemporaryDir dir;
        QVERIFY(folderTakesNewFiles(dir.path()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!folderTakesNewFiles(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    }

    void oneFolderGiven()
    {
        QTemporaryDir dir;
        StartOptions options;
        options.folder = dir.path();
        const ProgramSettings s = programSettings(options);
        QCOMPARE(s.folder, dir.path());
        QCOMPARE(s.rankingFolder, dir.path());
        QCOMPARE(s.dialogFolder, dir.path());
        QVERIFY(programSettings({}).folder != dir.path());
    }
};

QTEST_GUILESS_MAIN(TestDataFolders)
#include "test_data_folders.moc"
