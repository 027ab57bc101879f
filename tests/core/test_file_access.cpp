/*
 * Tests reading, saving, copying and naming files against a real file system, with FIFOs, links,
 * /proc files, missing permissions and size limits among the cases. Most tests build their files
 * in a temporary folder, make one call and check both the result and what is left on disk.
 * Failures are compared down to the Japanese message the player sees. Cases that rest on
 * permission bits or on unusual file names are skipped where the system does not enforce or accept
 * them.
 */
#include "FileAccess.h"
#include "Fields.h"
#include "Files.h"
#include "HostileFiles.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A message for the player holds no English: a run of Latin letters may only
// be a name the program itself writes.
static bool japaneseOnly(const QString &message)
{
    // Runs of one or two letters pass. "MiB" is three and would match, so the caller takes it out
    // of the message first.
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{3,}"));
    return !message.contains(words);
}

// Whether this user is stopped by permission bits (root is not).
static bool permissionsStop(const QString &folder)
{
    // Finds out by trying: it takes the write bit off the folder and creates a file there. The old
    // permissions are put back before returning.
    QFile::Permissions was = QFile::permissions(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    const bool stopped = !probe.open(QIODevice::WriteOnly);
    // The probe must go, or a later listing of the folder would count it as a leftover.
    if (!stopped)
        probe.remove();
    QFile::setPermissions(folder, was);
    return stopped;
}

// The member dir is one folder for the whole run, so tests that use it need file names of their
// own. Tests that list a folder or change its permissions make a separate one instead.
class TestFileAccess : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // A save replaces the file whole, as readable as it was (a new one as the
    // umask makes it), through a link to the file it names, and leaves no
    // temporary file of its own beside it.
    void aSaveKeepsTheFilesPermissionsAndLeavesNothingBehind()
    {
        // A folder of its own, because the last check counts everything in it.
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        writeBytes(path, "old");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY_FILE(saveWholeFile(path, "new"));
        QCOMPARE(bytesOf(path), QByteArray("new"));
        // Qt reports the owner's bits a second time as the current user's, so both sets are
        // expected. The mask 0x7777 covers owner, user, group and others.
        QCOMPARE(QFile::permissions(path) & 0x7777, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        const QString fresh = folder.filePath("fresh.dat");
        // With umask 022 a new file goes from 0666 to 0644: read and write for the owner, read for
        // the rest. The umask belongs to the whole process, so the old one is put back after the
        // save.
        const mode_t mask = ::umask(022);
        QVERIFY_FILE(saveWholeFile(fresh, "x"));
        ::umask(mask);
        QCOMPARE(QFile::permissions(fresh) & 0x0777, QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
        const QString link = folder.filePath("link.dat");
        QVERIFY(QFile::link(path, link));
        QVERIFY_FILE(saveWholeFile(link, "through"));
        // The link must still be a link, with the new bytes in the file it names; a rename onto
        // the link's own name would have replaced it.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(bytesOf(path), QByteArray("through"));
        // The three are ranking.dat, fresh.dat and link.dat. Hidden entries are listed too, so a
        // leftover whose name starts with a dot would make a fourth.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
    }

    void readerTakesOnlyARegularFileWithinTheLimit_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : kHostileKinds)
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void readerTakesOnlyARegularFileWithinTheLimit()
    {
        QFETCH(QString, kind);
        const QString path = hostileName(QDir(dir.path()), kind);
        QVERIFY(makeHostile(kind, path));
        // Filled beforehand, so that the check for empty below proves a failed read clears the
        // buffer.
        QByteArray bytes("left over");
        // A FIFO nobody writes to would block an open or a read forever.
        const FileResult r = readWholeFile(path, bytes);
        QCOMPARE(r.status, FileResult::Failed);
        QVERIFY2(r.error.contains(hostileReason(kind)), qPrintable(r.error));
        QVERIFY(japaneseOnly(QString(r.error).remove(QStringLiteral("MiB"))));
        QVERIFY(bytes.isEmpty());
    }

    void readerLimitIsExact()
    {
        const QString path = dir.filePath("exact");
        {
            // The inner block closes the file, which writes out what QFile still buffers, before
            // it is read back.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(QByteArray(kMaxFileSize, 'x')), kMaxFileSize);
        }
        QByteArray bytes;
        QVERIFY_FILE(readWholeFile(path, bytes));
        QCOMPARE(bytes.size(), kMaxFileSize);
        // The same file is one byte over this limit: a size equal to the limit passes, one more
        // fails.
        QCOMPARE(readWholeFile(path, bytes, kMaxFileSize - 1).error, tooLargeMessage(kMaxFileSize - 1));
    }

    // Files in /proc say a size of 0: what is read counts, not what is said.
    void readerTrustsNoSaidSize()
    {
        QByteArray bytes;
        QVERIFY_FILE(readWholeFile(QStringLiteral("/proc/self/status"), bytes));
        QVERIFY(bytes.contains("Pid:"));
        // The limit has to stop the read itself here, since the reported size of 0 is below 16.
        // The buffer still holds the first read and must come back empty.
        const FileResult r = readWholeFile(QStringLiteral("/proc/self/status"), bytes, 16);
        QCOMPARE(r.error, tooLargeMessage(16));
        QVERIFY(bytes.isEmpty());
    }

    // What no save can replace, though stat calls it a regular file.
    void filesMadeUpAsTheyAreReadAreKnown_data()
    {
        // A path starting with "link:" asks for a link to the rest, one starting with a slash is
        // used as it stands, and any other is a name in a fresh folder.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("madeUp");
        QTest::newRow("/proc/cpuinfo") << "/proc/cpuinfo" << true;
        QTest::newRow("a link to /proc/self/status") << "link:/proc/self/status" << true;
        // Its size is 0, as /proc files report theirs, so size alone cannot tell the two apart.
        QTest::newRow("an empty file") << "empty" << false;
        QTest::newRow("a file with bytes") << "bytes" << false;
        QTest::newRow("/dev/null") << "/dev/null" << false;
        QTest::newRow("a folder") << "/proc" << false;
        QTest::newRow("nothing") << "nothing" << false;
    }
    void filesMadeUpAsTheyAreReadAreKnown()
    {
        QFETCH(QString, path);
        QFETCH(bool, madeUp);
        QTemporaryDir folder;
        if (path.startsWith("link:")) {
            // mid(5) drops the five characters of "link:", so "link:/proc/self/status" leaves
            // "/proc/self/status".
            QVERIFY(QFile::link(path.mid(5), folder.filePath("link")));
            path = folder.filePath("link");
        } else if (!path.startsWith(u'/')) {
            const QString name = folder.filePath(path);
            // "nothing" is never created; "empty" is created and gets no bytes.
            if (path != "nothing") {
                QFile f(name);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(path == "bytes" ? "abc" : "");
            }
            path = name;
        }
        QCOMPARE(isMadeWhenRead(path), madeUp);
    }

    void readerLinkIsFollowedAndMissingIsMissing()
    {
        const QString target = dir.filePath("target");
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("abc");
        f.close();
        const QString link = dir.filePath("link");
        QVERIFY(QFile::link(target, link));
        QByteArray bytes;
        QVERIFY_FILE(readWholeFile(link, bytes));
        QCOMPARE(bytes, QByteArray("abc"));

        // A link whose target does not exist gives the same status and message as a name that does
        // not exist.
        const QString dangling = dir.filePath("dangling");
        QVERIFY(QFile::link(dir.filePath("nowhere"), dangling));
        for (const QString &path : {dangling, dir.filePath("nothing")}) {
            const FileResult r = readWholeFile(path, bytes);
            QCOMPARE(r.status, FileResult::Missing);
            QCOMPARE(r.error, QStringLiteral("ファイルが見つかりません。"));
        }
    }

    // A name is bytes: text made of them gives the same bytes back, and a
    // message shows it as UTF-8, else as code page 932, else byte by byte.
    void pathsKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("native");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("/tmp/events.txt") << QStringLiteral("/tmp/events.txt");
        QTest::newRow("UTF-8") << QByteArray("/tmp/サンプル.txt") << QStringLiteral("/tmp/サンプル.txt");
        QTest::newRow("code page 932") << "/tmp/" + kSampleNameInCp932 << QStringLiteral("/tmp/サンプル.txt");
        // The folder is UTF-8 and the name is not, so no single decoding fits the whole path; its
        // parts have to be decoded separately.
        QTest::newRow("code page 932 in a UTF-8 folder") << "/tmp/表/" + kSampleNameInCp932 << QStringLiteral("/tmp/表/サンプル.txt");
        // 0x5C is the second byte of ソ: the name has no folder in it.
        QTest::newRow("code page 932 with 0x5C") << QByteArray("\x83\x5C.txt") << QStringLiteral("ソ.txt");
        // In code page 932, 0xE9 starts a two-byte character, but the dot after it cannot be a
        // second byte. Neither decoding fits, and the byte is shown as an escape.
        QTest::newRow("neither") << QByteArray("caf\xE9.txt") << QStringLiteral("caf\\xE9.txt");
        // The first four bytes are U+10080, which takes two UTF-16 units in a QString. Even in the
        // byte by byte form valid UTF-8 stays readable, and just the stray 0x80 is escaped.
        QTest::newRow("a pair in UTF-8, then a bad byte") << QByteArray("\xF0\x90\x82\x80\x80") << QStringLiteral("\U00010080\\x80");
        // Bytes of 0xA1 to 0xDF are half-width katakana in code page 932.
        QTest::newRow("an overlong slash") << QByteArray("a\xC0\xAF" "b") << QStringLiteral("aﾀｯb");
        // These bytes would encode U+D800, half of a surrogate pair, which UTF-8 does not allow;
        // all three are escaped.
        QTest::newRow("a surrogate in UTF-8") << QByteArray("\xED\xA0\x80") << QStringLiteral("\\xED\\xA0\\x80");
        QTest::newRow("UTF-8 and a stray byte") << QByteArray("表\xFF") << QStringLiteral("表\\xFF");
    }
    void pathsKeepTheirBytes()
    {
        QFETCH(QByteArray, native);
        QFETCH(QString, shown);
        const QString path = pathFromNative(native);
        // The round trip must hold for invalid names too, while the shown text is for reading and
        // need not lead back to the bytes.
        QCOMPARE(nativePath(path), native);
        QCOMPARE(shownPath(path), shown);
    }

    // Qt alone lists no such file and reads it as missing; by its bytes it is read.
    void aNameNotInUtf8IsReadByItsBytes()
    {
        QTemporaryDir folder;
        const FileNamedInBytes file(folder.path(), kSampleNameInCp932, "abc");
        if (!file.made())
            QSKIP("this file system takes no name that is not UTF-8");
        // A neighbour with a plain name: namesNotInUtf8 has to leave it out and return exactly one
        // entry.
        writeBytes(folder.filePath("plain.txt"), "def");
        QVERIFY(!QDir(folder.path()).entryList(QDir::Files).contains(shownPath(pathFromNative(kSampleNameInCp932))));
        QCOMPARE(namesNotInUtf8(folder.path()), QStringList{pathFromNative(kSampleNameInCp932)});
        QByteArray bytes;
        // QFile::decodeName loses the bytes that are not UTF-8, so the resulting path names no
        // existing file.
        QCOMPARE(readWholeFile(QFile::decodeName(file.path()), bytes).status, FileResult::Missing);
        QVERIFY_FILE(readWholeFile(pathFromNative(file.path()), bytes));
        QCOMPARE(bytes, QByteArray("abc"));
    }

    void unreadableFileIsSaidInJapanese()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("secret");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        // Write permission alone is left, so opening the file for reading is refused.
        QFile::setPermissions(path, QFile::WriteOwner);
        QByteArray bytes;
        const FileResult r = readWholeFile(path, bytes);
        // Root reads the file in spite of its bits; the result of the read decides whether to
        // skip.
        if (r.ok())
            QSKIP("permission bits do not stop this user (root)");
        QCOMPARE(r.error, QStringLiteral("ファイルを読めません（権限がありません）。"));
    }

    // The shared writer of both file formats, each cause in Japanese words.
    void writerSaysWhyInJapanese_data()
    {
        // Picks the branch in the test below; a cause without a branch of its own is handed to
        // makeHostile as the kind to create.
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("message");
        const QString limit = QStringLiteral("書き込めません（途中までしか書けませんでした。ファイルの大きさの上限を超えました）。");
        QTest::newRow("read-only folder") << "readonly folder" << QStringLiteral("書き込めません（権限がありません）。");
        QTest::newRow("read-only file") << "readonly file" << QStringLiteral("書き込めません（権限がありません）。");
        QTest::newRow("file size limit, as a full disk") << "fsize" << limit;
        QTest::newRow("missing folder") << "no folder"
                                        << QStringLiteral("書き込めません（保存先のフォルダが見つかりません）。");
        QTest::newRow("a folder in place of the file")
            << "folder" << QStringLiteral("書き込めません（同じ名前のフォルダがあります）。");
        QTest::newRow("a FIFO in place of the file")
            << "fifo" << QStringLiteral("書き込めません（ふつうのファイルではありません。名前付きパイプや装置など）。");
        QTest::newRow("a link to a file the system makes up as it is read")
            << "link to /proc/cpuinfo"
            << QStringLiteral("書き込めません（システムが読むたびに内容を作る特別なファイルで、置き換えられません）。");
        QTest::newRow("a file in place of the folder")
            << "file as folder" << QStringLiteral("書き込めません（保存先がフォルダではありません）。");
    }
    void writerSaysWhyInJapanese()
    {
        QFETCH(QString, cause);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QString path = folder.filePath("out.txt");
        // The content out.txt has before the save; a failed save must leave it byte for byte.
        const QByteArray old("\"old\"\r\n");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        // 40 fields of four characters make 160 characters, well past the limit of 64 used for
        // "fsize".
        const QStringList fields(40, QStringLiteral("新しい欄"));
        FileResult r;
        if (cause == "readonly folder" || cause == "readonly file") {
            if (!permissionsStop(folder.path()))
                QSKIP("permission bits do not stop this user (root)");
            // Renaming over a file needs write permission on the folder, not on the file. The
            // read-only file in a writable folder thus shows that the file's own bits are heeded
            // as well.
            const QString target = cause == "readonly folder" ? folder.path() : path;
            const QFile::Permissions was = QFile::permissions(target);
            // The execute bit stays, because a folder without it cannot be entered and the file
            // inside could not be reached.
            QFile::setPermissions(target, QFile::ReadOwner | QFile::ExeOwner);
            r = fields::save(path, fields);
            // Put back before the checks below, and so that the temporary folder can be removed at
            // the end.
            QFile::setPermissions(target, was);
        } else if (cause == "fsize") {
            // Writing past a file size limit raises SIGXFSZ, which ends the process by default;
            // the write returns an error instead when that signal is ignored.
            WriteLimit limit(64, WriteLimit::Ignored);
            r = fields::save(path, fields);
        } else if (cause == "no folder") {
            r = fields::save(folder.filePath("gone/out.txt"), fields);
            // Saving must not create the missing folder on its way to failing.
            QVERIFY(!QFileInfo::exists(folder.filePath("gone")));
        } else if (cause == "file as folder") {
            // Here out.txt, a plain file, stands where a folder is needed; path still names it, so
            // its old content is checked below.
            r = fields::save(path + QStringLiteral("/out.txt"), fields);
        } else {
            path = hostileName(QDir(folder.path()), cause);
            QVERIFY(makeHostile(cause, path));
            // Noted before the save, to show afterwards that what stood at the path was not
            // replaced by a plain file.
            const FileKind was = kindOf(path);
            const bool link = QFileInfo(path).isSymLink();
            r = fields::save(path, fields);
            // Never renamed over.
            QCOMPARE(kindOf(path), was);
            QCOMPARE(QFileInfo(path).isSymLink(), link);
        }
        QCOMPARE(r.status, FileResult::Failed);
        QCOMPARE(r.error, message);
        // Leaves out the paths made by makeHostile: opening a FIFO for reading would wait for a
        // writer.
        if (path.endsWith("out.txt")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), old);
        }
        // No temporary file is left beside it.
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(name == QStringLiteral("out.txt") || path.endsWith(name), qPrintable(name));
    }

    void copyIsNewAndWhole()
    {
        const QString from = dir.filePath("original");
        QByteArray content;
        // 7 and 256 share no factor, so the bytes run through all 256 values, zero and line ends
        // included, before they repeat.
        for (int i = 0; i < 200000; ++i)
            content += char(i * 7);
        {
            QFile f(from);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QString to = dir.filePath("copy");
        QVERIFY_FILE(copyToNewFile(from, to));
        QVERIFY(sameBytes(from, to));
        // Never over anything that stands there.
        QVERIFY(!copyToNewFile(from, to).ok());
        QFile f(to);
        // ReadWrite keeps the content, where WriteOnly alone would empty the file.
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Byte 150000 is 144 (1,050,000 modulo 256) and becomes 120, the letter x. The size stays
        // the same, so the comparison has to read this far to see the difference.
        f.seek(150000);
        f.write("x");
        f.close();
        QVERIFY(!sameBytes(from, to));
        const QString fifo = dir.filePath("copy fifo");
        QVERIFY(makeHostile("fifo", fifo));
        // The FIFO has no writer, so both calls must answer without waiting for bytes from it.
        QVERIFY(!sameBytes(from, fifo));
        QVERIFY(!copyToNewFile(fifo, dir.filePath("from fifo")).ok());
    }
};

// Runs the tests without creating an application object. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestFileAccess)
#include "test_file_access.moc"
