/*
 * Checks the look and the words the program must have whatever system it runs on: fonts, Japanese
 * dialogs, built-in pictures and the rules window. The rules are read from a file that the setup
 * copies into the program folder, which is shared by all tests, so a test that changes the folder
 * puts it back. Dialogs block their caller, so what a test does inside one is handed to whenModal
 * before the call that opens it, and the results come back through captured variables. The rules
 * window is looked up afresh by its object name, since it may be closed and built anew.
 */
#include "TitleWindow.h"
#include "TestSupport.h"
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {
// The visible rules window, or null. A hidden one counts as closed, and a window of that name that
// is no text browser also gives null.
QTextBrowser *helpWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Help") && w->isVisible())
            return qobject_cast<QTextBrowser *>(w);
    return nullptr;
}

// How far a character's ink is from mirror symmetry: 0 for a symmetric mark
// such as the yen sign, near 1 for a slanted one such as the backslash.
double asymmetry(QFont font, const QString &text)
{
    font.setPixelSize(48);
    QImage img(64, 64, QImage::Format_Grayscale8);
    img.fill(255);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(img.rect(), Qt::AlignCenter, text);
    p.end();
    // Grey edge pixels from smoothing count as ink only when darker than the middle, so the
    // measure follows the shape of the stroke.
    const auto ink = [&img](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    // Starts as an empty range. If nothing was drawn, right stays -1, the second pass visits no
    // pixel and the result is 1.0, so a blank glyph cannot pass as symmetric.
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (ink(x, y)) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    int inked = 0, unmatched = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = left; x <= right; ++x)
            if (ink(x, y)) {
                ++inked;
                // The mirror axis is the middle of the ink, not of the image, so a glyph drawn off
                // centre is not punished. With ink from column 10 to 20, column 12 is compared
                // with 10 + 20 - 12 = 18.
                unmatched += ink(left + right - x, y) ? 0 : 1;
            }
    return inked ? double(unmatched) / inked : 1.0;
}
} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
    QString helpSource = QStringLiteral(FIXTURES "/../../data/Zelmhelp.hlp");

private slots:
    void initTestCase()
    {
        // QFile::copy does not overwrite, so this also fails if the program folder already holds a
        // file of that name.
        QVERIFY(QFile::copy(helpSource, QDir(programFolder()).filePath(QStringLiteral("Zelmhelp.hlp"))));
    }
    void cleanup() { closeAllForms(); }

    void windowsFontNamesResolveToTheIpaFaces_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::newRow("PGothic 9") << pGothic(9) << "IPAPGothic";
        QTest::newRow("PGothic 15.75 bold") << pGothic(15.75, true) << "IPAPGothic";
        QTest::newRow("PGothic 21.75 bold italic") << pGothic(21.75, true, true) << "IPAPGothic";
        QTest::newRow("PMincho 9") << pMincho(9) << "IPAPMincho";
        QTest::newRow("PMincho 15.75 bold") << pMincho(15.75, true) << "IPAPMincho";
        QTest::newRow("MS PGothic by name") << QFont(QStringLiteral("MS PGothic")) << "IPAPGothic";
        QTest::newRow("MS PMincho by name") << QFont(QStringLiteral("MS PMincho")) << "IPAPMincho";
    }
    void windowsFontNamesResolveToTheIpaFaces()
    {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        // QFontInfo gives the family that was really matched; the QFont itself would just repeat
        // the name asked for.
        QCOMPARE(QFontInfo(font).family(), family);
    }

    void everyWidgetAndDialogDefaultsToPGothic9()
    {
        QCOMPARE(QApplication::font().family(), QStringLiteral("MS PGothic"));
        // 9 points at 96 dots per inch: 9 * 96 / 72 = 12 pixels.
        QCOMPARE(QApplication::font().pixelSize(), 12);
        QLabel label;
        QMessageBox box;
        QFileDialog dialog;
        // The casts give the braced list one element type, without which the loop could not deduce
        // it.
        for (QWidget *w : {static_cast<QWidget *>(&label), static_cast<QWidget *>(&box), static_cast<QWidget *>(&dialog)})
            QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("IPAPGothic"));
    }

    void backslashIsDrawnAsTheYenSign_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("PGothic") << pGothic(9);
        QTest::newRow("PGothic bold") << pGothic(9, true);
        QTest::newRow("PMincho") << pMincho(9);
        QTest::newRow("application default") << QApplication::font();
    }
    void backslashIsDrawnAsTheYenSign()
    {
        QFETCH(QFont, font);
        // The limit of 0.3 leaves room for small differences between the halves; the check below
        // shows that a real backslash scores above 0.6.
        QVERIFY2(asymmetry(font, QStringLiteral("\\")) < 0.3, "U+005C is drawn slanted, as a backslash");
        // The measure itself tells the two marks apart.
        QVERIFY(asymmetry(QFont(QStringLiteral("DejaVu Sans")), QStringLiteral("\\")) > 0.6);
    }

    void messageBoxAnswersInJapanese()
    {
        QString yes, no;
        // Both texts are copied before the answer is given, as the box closes with it. The answer
        // No is what makes askYesNo return false below.
        whenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            yes = box->button(QMessageBox::Yes)->text();
            no = box->button(QMessageBox::No)->text();
            answerMessage(w, QMessageBox::No);
        });
        QVERIFY(!askYesNo(nullptr, QStringLiteral("ほんとに止めていいのね？")));
        // Only the start is compared, so a shortcut letter after the word does no harm.
        QVERIFY2(yes.startsWith(QStringLiteral("はい")), qPrintable(yes));
        QVERIFY2(no.startsWith(QStringLiteral("いいえ")), qPrintable(no));
    }

    void fileDialogSpeaksJapanese_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("accept");
        QTest::newRow("open") << false << "開く";
        QTest::newRow("save") << true << "保存";
    }
    void fileDialogSpeaksJapanese()
    {
        QFETCH(bool, save);
        QFETCH(QString, accept);
        QStringList buttons, labels;
        whenModal([&](QWidget *w) {
            for (auto *b : w->findChildren<QPushButton *>())
                buttons << b->text();
            for (auto *l : w->findChildren<QLabel *>())
                labels << l->text();
            // Cancelling lets chooseFile return, and its result must then be empty. The texts are
            // collected before this, while the dialog still stands.
            cancelDialog(w);
        });
        QString folder = programFolder();
        QVERIFY(chooseFile(nullptr, QStringLiteral("txtﾌｧｲﾙ |*.txt"), save, folder).isEmpty());
        const QString all = buttons.join(u'|');
        QVERIFY2(all.contains(accept) && all.contains(QStringLiteral("キャンセル")), qPrintable(all));
        QVERIFY2(labels.join(u'|').contains(QStringLiteral("ファイル名")), qPrintable(labels.join(u'|')));
    }

    void f1OpensTheRulesAtTheirContents()
    {
        auto *title = openForm<TitleWindow>();
        QTest::keyClick(title, Qt::Key_F1);
        QTextBrowser *help = helpWindow();
        QVERIFY(help);
        QVERIFY(help->toPlainText().startsWith(QStringLiteral("ZELMORA！！ ルールブック")));
        QVERIFY(help->toPlainText().contains(QStringLiteral("目次")));
        QCOMPARE(help->verticalScrollBar()->value(), 0);
        // The game's window is left as it was: still open and still the one findForm knows.
        QCOMPARE(findForm<TitleWindow>(), title);
        QVERIFY(title->isVisible());

        // F1 again, here from the help itself after reading on: the same window, back at the top.
        help->resize(400, 300);
        // The window was made small so that the rules are longer than it and can scroll. The check
        // after this proves that the view did move; otherwise being at 0 after F1 would show
        // nothing.
        help->verticalScrollBar()->setValue(help->verticalScrollBar()->maximum());
        QVERIFY(help->verticalScrollBar()->value() > 0);
        QTest::keyClick(help, Qt::Key_F1);
        QCOMPARE(helpWindow(), help);
        QCOMPARE(help->verticalScrollBar()->value(), 0);
    }

    void contentsLinksReachTheirSections()
    {
        showHelp();
        QTextBrowser *help = helpWindow();
        QVERIFY(help);
        help->resize(400, 300);
        QStringList links, anchors;
        for (QTextBlock b = help->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                // A fragment may carry a link, a section name or neither. Links are kept without
                // their leading #, to match the bare names that anchorNames gives.
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.isAnchor() && f.anchorHref().startsWith(u'#'))
                    links << f.anchorHref().mid(1);
                anchors << f.anchorNames();
            }
        // Without this, rules that had lost all their links would pass the loop below, as it would
        // have nothing to check.
        QVERIFY(links.size() > 5);
        for (const QString &link : std::as_const(links))
            QVERIFY2(anchors.contains(link), qPrintable(QStringLiteral("no section for #") + link));

        // Following the last section's link scrolls down to it, and the contents bring it back.
        help->setSource(QUrl(QStringLiteral("#keys")));
        QVERIFY(help->verticalScrollBar()->value() > 0);
        showHelp();
        QCOMPARE(help->verticalScrollBar()->value(), 0);
    }

    void rulesUseTheGamesOwnWords_data()
    {
        QTest::addColumn<QString>("word");
        // Each row is a label, name, key or number that the text of the rules must contain exactly
        // as written here.
        for (const char *w : {"もういい", "始めるよ", "神経質", "びくびくしがち", "ふつう", "だいたん", "おおざっぱ",
                              "変動しない", "ranking.dat", "Ctrl+S", "Ctrl+L", "F2", "185"})
            QTest::newRow(w) << QString::fromUtf8(w);
    }
    void rulesUseTheGamesOwnWords()
    {
        QFETCH(QString, word);
        showHelp();
        QVERIFY(helpWindow());
        QVERIFY(helpWindow()->toPlainText().contains(word));
    }

    void theTitlesRulesButtonOpensTheHelp()
    {
        auto *title = openForm<TitleWindow>();
        // No rules window may be open yet, or the one found after the click could be an older one.
        QVERIFY(!helpWindow());
        QTest::mouseClick(title->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QVERIFY(helpWindow() && helpWindow()->isVisible());
    }

    void helpOverAFileDialogBelongsToTheDialog()
    {
        // Beside a modal dialog a window takes no input; the dialog's own window does.
        showHelp();
        // Becomes null once that window is destroyed, which tells a window built anew for the
        // dialog from the old one moved there.
        QPointer<QTextBrowser> beside = helpWindow();
        // Stays false if the handler never runs or finds no rules window, so the check at the end
        // fails in those cases too.
        bool ownedByTheDialog = false;
        whenModal([&](QWidget *w) {
            QTest::keyClick(w, Qt::Key_F1);
            QTextBrowser *over = helpWindow();
            // It must be a window of its own and not a panel inside the dialog, have the dialog as
            // its parent so that it takes input and goes with it, and not be modal, so that the
            // dialog can still be used.
            ownedByTheDialog = over && over->isWindow() && over->parentWidget() == w && over->windowModality() == Qt::NonModal;
            cancelDialog(w);
        });
        QString folder = programFolder();
        chooseFile(nullptr, QStringLiteral("txtﾌｧｲﾙ |*.txt"), false, folder);
        QVERIFY(beside.isNull());
        QVERIFY(ownedByTheDialog);
        // It went with the dialog; F1 opens the rules beside the game again.
        showHelp();
        QVERIFY(helpWindow() && !helpWindow()->parentWidget());
    }

    // Esc closes the rules, as the player's key reaches them; over a dialog
    // the dialog stays up.
    void escClosesTheRules_data()
    {
        QTest::addColumn<bool>("overADialog");
        QTest::newRow("beside the game") << false;
        QTest::newRow("over a file dialog") << true;
    }
    void escClosesTheRules()
    {
        QFETCH(bool, overADialog);
        auto *title = openForm<TitleWindow>();
        // The result goes out through a pointer because QVERIFY leaves the lambda with a plain
        // return, which a lambda returning bool could not do. If a check fails early, *closed
        // keeps the caller's false.
        const auto pressEsc = [](QPointer<QTextBrowser> help, bool *closed) {
            QVERIFY(help);
            help->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(help));
            // Sent to the native window and not to the widget, so the key takes the way of a real
            // one, through Qt's own choice of the receiver. The window has to be active for that,
            // hence the wait before it.
            QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
            *closed = QTest::qWaitFor([&] { return help.isNull(); });
        };
        bool closed = false;
        if (overADialog) {
            bool dialogStayed = false;
            whenModal([&](QWidget *w) {
                QTest::keyClick(w, Qt::Key_F1);
                pressEsc(helpWindow(), &closed);
                // Looked at before cancelDialog, which closes the dialog in any case.
                dialogStayed = QApplication::activeModalWidget() == w && w->isVisible();
                cancelDialog(w);
            });
            QString folder = programFolder();
            chooseFile(title, QStringLiteral("txtﾌｧｲﾙ |*.txt"), false, folder);
            QVERIFY(dialogStayed);
        } else {
            showHelp();
            pressEsc(helpWindow(), &closed);
        }
        QVERIFY(closed);
        QVERIFY(!helpWindow());
        QCOMPARE(findForm<TitleWindow>(), title);
    }

    void missingHelpFileIsReportedByName()
    {
        QTemporaryDir empty;
        const QString folder = programFolder();
        // Points the program at a folder without the rules file. The old folder is set again
        // before the first check, because a failing check leaves the test at once and the later
        // tests would then run on the empty folder.
        setProgramFolder(empty.path());
        QString text;
        whenModal([&](QWidget *w) { text = answerMessage(w, QMessageBox::Ok); });
        showHelp();
        setProgramFolder(folder);
        QVERIFY2(text.contains(QStringLiteral("見つかりません")) && text.contains(QStringLiteral("Zelmhelp.hlp")),
                 qPrintable(text));
        QVERIFY(!helpWindow());
    }

    void programStillEndsWithTheLastGameWindowWhileHelpIsOpen()
    {
        auto *title = openForm<TitleWindow>();
        showHelp();
        QPointer<QTextBrowser> help = helpWindow();
        QVERIFY(help);
        // Switched on just for this test and off again before the comparisons, so that a failure
        // cannot leave it on and let a later test's closing window end the application.
        QApplication::setQuitOnLastWindowClosed(true);
        // The close has to happen inside the event loop started below; a quit asked for before
        // exec would not end it.
        QTimer::singleShot(0, title, [title] { closeWindow(title); });
        // Only a safety net: the loop is expected to end at once with 0.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
        const int rc = QCoreApplication::exec();
        QApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(rc, 0);
        // The open rules window must not keep the program alive, and must itself be gone once the
        // loop has ended.
        QVERIFY(help.isNull());
    }

    void picturesAreBuiltIn_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // 0 means that the picture's colours are not checked; any other number asks for a palette
        // image with at most that many entries.
        QTest::addColumn<int>("maxColours");
        QTest::addColumn<bool>("seeThrough");
        QTest::newRow("title") << ":/title.png" << QSize(245, 182) << 16 << false;
        QTest::newRow("board") << ":/board.jpg" << QSize(485, 225) << 0 << false;
        QTest::newRow("icon") << ":/icon.png" << QSize(32, 32) << 16 << true;
        QTest::newRow("token 0") << ":/token0.png" << QSize(32, 32) << 0 << true;
        QTest::newRow("token 1") << ":/token1.png" << QSize(32, 32) << 0 << true;
    }
    void picturesAreBuiltIn()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(int, maxColours);
        QFETCH(bool, seeThrough);
        const QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));
        QCOMPARE(img.size(), size);
        if (maxColours) {
            QCOMPARE(img.format(), QImage::Format_Indexed8);
            QVERIFY(img.colorCount() <= maxColours);
        }
        // A token or icon drawn on an opaque square would hide what lies behind it.
        QCOMPARE(qAlpha(img.pixel(0, 0)) == 0, seeThrough);
    }

    void tokenPosesDiffer()
    {
        // QImage compares the pictures by content. Two that failed to load would be equal, so this
        // also fails if both are absent.
        QVERIFY(QImage(QStringLiteral(":/token0.png")) != QImage(QStringLiteral(":/token1.png")));
    }
};

ZELMORA_TEST_MAIN(TestPlatform)
#include "test_platform.moc"
