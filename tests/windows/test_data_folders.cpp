/*
 * Checks where the program looks for its data files and where it keeps the ranking, by building
 * small folder trees on disk and asking the lookup functions about them. Layout makes one tree per
 * table row from a set of places, and its folderOf names the folder a test expects. One test runs
 * the built program itself and reads its --where output; the rest call the functions directly. The
 * ranking tests depend on real write permissions, and the temporary folders are removed with their
 * QTemporaryDir.
 */
#include "App.h"
#include "DataFolders.h"
#include "Files.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Where a layout puts the data files.
enum Place { Beside = 1, InBuild = 2, Installed = 4 };

// A program folder usr/bin in a temporary root, with the data files beside
// the program, in a build's data folder inside it, in the installed data
// folder, in some of them or in none.
struct Layout {
    // The members depend on each other in declaration order: program needs root, and the two
    // folders after it need program. Destroying root deletes the whole tree.
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("usr/bin"));
    QString inBuild = buildDataFolder(program);
    QString installed = installedDataFolder(program);
    QString perUser = root.filePath(QStringLiteral("home/.local/share/ZELMORA"));

    // places is a set of Place bits: Beside | InBuild is 3, which holds the bits 1 and 2 but not
    // 4, so two folders get the file. With 0 just the empty program folder is made.
    explicit Layout(int places)
    {
        QDir().mkpath(program);
        for (Place place : {Beside, InBuild, Installed})
            if (places & place) {
                QDir().mkpath(folderOf(place));
                writeBytes(QDir(folderOf(place)).filePath(QStringLiteral("Zelmhelp.hlp")), "help");
            }
    }
    // Takes one place, not a combination: a value other than Beside and InBuild, such as 3, would
    // give the installed folder.
    QString folderOf(Place place) const { return place == Beside ? program : place == InBuild ? inBuild : installed; }
};

// The folder of one line "key: folder" of --where.
QString whereFolder(const QString &where, const QString &key)
{
    // The separator is part of the match, so a key cannot match a longer one that starts with it.
    // For sample, mid skips 6 + 2 characters and keeps the folder, whatever colons it contains.
    for (const QString &line : where.split(u'\n'))
        if (line.startsWith(key + QStringLiteral(": ")))
            return line.mid(key.size() + 2);
    return {};
}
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

    void dataIsReadBesideTheProgramInTheBuildOrWhereItIsInstalled_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("expected");
        QTest::newRow("copied folder") << int(Beside) << int(Beside);
        QTest::newRow("build") << int(InBuild) << int(InBuild);
        QTest::newRow("installed copy") << int(Installed) << int(Installed);
        QTest::newRow("beside and in the build: the files beside win") << (Beside | InBuild) << int(Beside);
        QTest::newRow("beside and installed: the files beside win") << (Beside | Installed) << int(Beside);
        QTest::newRow("in the build and installed: the build's win") << (InBuild | Installed) << int(InBuild);
        QTest::newRow("none: missing beside the program") << 0 << int(Beside);
    }
    void dataIsReadBesideTheProgramInTheBuildOrWhereItIsInstalled()
    {
        QFETCH(int, places);
        QFETCH(int, expected);
        Layout layout(places);
        QCOMPARE(dataFolderFor(layout.program), layout.folderOf(Place(expected)));
    }

    void aBuildsDialogsStartAmongTheGamesFilesAlone()
    {
        // The build's own program, as ./play.sh starts it: its file dialogs
        // start where it reads the sample table and offer *.txt there. Read in
        // English, whose labels are plain ASCII.
        QProcess zelmora;
        zelmora.start(QStringLiteral(ZELMORA), {QStringLiteral("--where"), QStringLiteral("--lang"), QStringLiteral("en")});
        // False also when the program could not be started, so the exit code below belongs to a
        // run that ended within 30 seconds.
        QVERIFY(zelmora.waitForFinished(30000));
        QCOMPARE(zelmora.exitCode(), 0);
        const QString where = QString::fromUtf8(zelmora.readAllStandardOutput());
        const QDir dialogs(whereFolder(where, QStringLiteral("sample")));
        // CMakeCache.txt lies at the top of a CMake build tree, so finding it would mean the
        // dialogs open among build files.
        QVERIFY2(!QFileInfo::exists(dialogs.filePath(QStringLiteral("CMakeCache.txt"))), qPrintable(where));
        QCOMPARE(dialogs.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("sample.txt"), QStringLiteral("sample_en.txt")}));
        // Its ranking stays beside the program, where a build always kept it.
        QCOMPARE(whereFolder(where, QStringLiteral("ranking")), QFileInfo(QStringLiteral(ZELMORA)).absolutePath());
    }

    void rankingStaysBesideAWritableProgramFolderElseGoesToTheUser_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("expectPerUser");
        QTest::newRow("copied folder") << int(Beside) << false << false;
        QTest::newRow("copied folder made read-only") << int(Beside) << true << true;
        QTest::newRow("build") << int(InBuild) << false << false;
        QTest::newRow("build made read-only") << int(InBuild) << true << true;
        // Installed data sends the ranking to the user's folder even though the program folder
        // could be written.
        QTest::newRow("installed copy, bin writable") << int(Installed) << false << true;
        QTest::newRow("program alone, as before") << 0 << false << false;
        QTest::newRow("program alone, read-only") << 0 << true << true;
    }
    void rankingStaysBesideAWritableProgramFolderElseGoesToTheUser()
    {
        QFETCH(int, places);
        QFETCH(bool, readOnly);
        QFETCH(bool, expectPerUser);
        Layout layout(places);
        QFile::Permissions restore = QFile::permissions(layout.program);
        if (readOnly) {
            QFile::setPermissions(layout.program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            // Root can write despite the mode bits, so the folder is probed first. The permissions
            // go back before QSKIP, which returns at once.
            if (folderTakesNewFiles(layout.program)) {
                QFile::setPermissions(layout.program, restore);
                QSKIP("the mode bits do not stop this user (root); the read-only case runs on /proc below");
            }
        }
        const QString expected = expectPerUser ? layout.perUser : layout.program;
        // Only named: nothing is made.
        QCOMPARE(rankingFolderFor(layout.program, layout.perUser, MakeFolder::No), expected);
        // MakeFolder::No has to run before MakeFolder::Yes, as this check would fail once the
        // folder is made.
        QVERIFY(!QFileInfo::exists(layout.perUser));
        QCOMPARE(rankingFolderFor(layout.program, layout.perUser, MakeFolder::Yes), expected);
        QCOMPARE(QFileInfo(layout.perUser).isDir(), expectPerUser);
        QFile::setPermissions(layout.program, restore);
    }

    void rankingLeavesAFolderThatTakesNoFilesEvenForRoot()
    {
        QTemporaryDir home;
        const QString perUser = home.filePath(QStringLiteral("data/ZELMORA"));
        // /proc accepts no new files, even from root, so this covers the case the mode bits
        // cannot.
        QVERIFY(!folderTakesNewFiles(QStringLiteral("/proc")));
        QCOMPARE(rankingFolderFor(QStringLiteral("/proc"), perUser, MakeFolder::Yes), perUser);
        QVERIFY(QFileInfo(perUser).isDir());
    }

    void lookingForWritabilityLeavesNothingBehind()
    {
        QTemporaryDir dir;
        QVERIFY(folderTakesNewFiles(dir.path()));
        // Hidden entries are listed too, so a leftover probe file with a dot name would show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        // A missing folder counts as not writable and must not be created by the question.
        QVERIFY(!folderTakesNewFiles(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    }

    void oneFolderGiven()
    {
        QTemporaryDir dir;
        StartOptions options;
        // One given folder replaces the data, ranking and dialog folders alike, while default
        // options lead elsewhere.
        options.folder = dir.path();
        const ProgramSettings s = programSettings(options);
        QCOMPARE(s.folder, dir.path());
        QCOMPARE(s.rankingFolder, dir.path());
        QCOMPARE(s.dialogFolder, dir.path());
        QVERIFY(programSettings({}).folder != dir.path());
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestDataFolders)
#include "test_data_folders.moc"
