#include "EventFile.h"
#include "Files.h"
#include "RefusedTables.h"
#include "TradeWindow.h"
#include "TitleWindow.h"
#include "GameSelectWindow.h"
#include "EditorWindow.h"
#include "TestSupport.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Answers every modal dialog while a command runs: each file dialog with the
// next scripted answer (cancel when none is left), every question with the
// button given (Yes unless told) after noting its text, and any other
// message box with OK after noting its text. The
// answer runs from the event loop, not from the polling timer, so a dialog
// it opens in turn (the overwrite question) is seen by the next poll.
class Dialogs : public QObject {
public:
    using Answer = std::function<void(QFileDialog *)>;

    // Create the object before the command that opens the dialogs and keep it alive until they are
    // closed. The command's own modal loop keeps the timer firing. The answers are used up in the
    // order the file dialogs appear, so an unexpected dialog takes the answer meant for the next
    // one.
    explicit Dialogs(QList<Answer> answers = {}, QMessageBox::StandardButton question = QMessageBox::Yes)
        : answers_(std::move(answers)), question_(question)
    {
        connect(&timer_, &QTimer::timeout, this, &Dialogs::poll);
        timer_.start(20);
    }

    QStringList messages;
    QStringList questions;
    QList<QFileDialog::AcceptMode> fileDialogs;
    QStringList filters;
    QStringList folders;

private:
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        for (const QPointer<QWidget> &h : handled_)
            if (h == w)
                return;
        handled_.append(w);
        if (auto *d = qobject_cast<QFileDialog *>(w)) {
            fileDialogs.append(d->acceptMode());
            filters.append(d->nameFilters().join(u';'));
            folders.append(d->directory().absolutePath());
            Answer a = answers_.isEmpty() ? Answer(cancel) : answers_.takeFirst();
            QPointer<QFileDialog> p(d);
            QMetaObject::invokeMethod(this, [p, a] { if (p) a(p); }, Qt::QueuedConnection);
        } else if (auto *b = qobject_cast<QMessageBox *>(w)) {
            QPointer<QMessageBox> p(b);
            const bool question = b->button(QMessageBox::Yes) != nullptr;
            (question ? questions : messages).append(b->text());
            const QMessageBox::StandardButton answer = question ? question_ : QMessageBox::Ok;
            QMetaObject::invokeMethod(this, [p, answer] {
                if (p && p->button(answer))
                    p->button(answer)->click();
            }, Qt::QueuedConnection);
        }
    }

    // Goes through the QDialog base, as the other answers do: QFileDialog makes accept() and
    // done() protected, while the public base versions still dispatch to the override.
    static void cancel(QFileDialog *d) { static_cast<QDialog *>(d)->reject(); }

    QTimer timer_;
    QList<Answer> answers_;
    QMessageBox::StandardButton question_;
    QList<QPointer<QWidget>> handled_;
};

// The path is captured by value because the answer runs later from the event loop, when a
// temporary passed in here no longer exists.
Dialogs::Answer choose(const QString &path)
{
    // selectFile() leaves the name box alone while it has the focus, which
    // it has once the dialog is active; type the name as a player would.
    return [path](QFileDialog *d) {
        // This is the object name inside Qt's own widget-based file dialog. A native platform
        // dialog has no such child, and the check would fail there.
        auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        // Runs the dialog's own acceptance, including its question about overwriting an existing
        // file, which poll() then answers as any other question.
        static_cast<QDialog *>(d)->accept();
    };
}

// Hands back a path the dialog itself would not accept (a folder).
Dialogs::Answer force(const QString &path)
{
    return [path](QFileDialog *d) {
        auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        // Calling done() directly skips the checks in accept(). Given an existing folder, accept()
        // would not hand the path back to the caller.
        static_cast<QDialog *>(d)->done(QDialog::Accepted);
    };
}

// Types text as a player does: Latin-1 keys one by one, anything else
// committed by the input method, as Japanese arrives.
void typeText(QWidget *w, const QString &text)
{
    // The index is advanced inside the body because one step may use up two code units.
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        // Only code units below 0x80 are sent as key presses. An é, 0xE9, is already committed
        // through the input method like Japanese text.
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            ++i;
            continue;
        }
        // A surrogate pair has to be committed whole: 😀 is U+1F600, stored as D83D DE00, so n is 2
        // and both halves arrive together. Split, they would reach the widget as two broken
        // characters.
        const qsizetype n = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QInputMethodEvent e;
        e.setCommitString(text.mid(i, n));
        // The event is sent straight to the widget and handled before the call returns, so the
        // text is there for the next character and focus plays no part.
        QApplication::sendEvent(w, &e);
        i += n;
    }
}

// A thin handle on an open editor that does not own the window. Each accessor looks its control up
// by object name on every call and gives null when there is none. After a load or a close the
// pointer is stale, so tests keep a QPointer beside it or build a new Editor from findForm().
struct Editor {
    EditorWindow *f;
    QScrollBar *slider() const { return f->findChild<QScrollBar *>(QStringLiteral("HScroll1")); }
    QLabel *counter() const { return f->findChild<QLabel *>(QStringLiteral("Label2")); }
    QPlainTextEdit *text() const { return f->findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }
    QCheckBox *check(int j) const { return f->findChild<QCheckBox *>(QStringLiteral("Check1(%1)").arg(j)); }
    QLineEdit *price(int j) const { return f->findChild<QLineEdit *>(QStringLiteral("kaka(%1)").arg(j)); }
    QAction *action(const char *name) const { return f->findChild<QAction *>(QString::fromLatin1(name)); }
    // Replaces the whole price by key presses, so the box's length limit and character handling
    // apply as they do for a player. The box must be enabled, which means its tick is off: a
    // disabled widget ignores keys. An empty string just clears the box.
    void typePrice(int j, const QString &s) const
    {
        price(j)->selectAll();
        QTest::keyClick(price(j), Qt::Key_Delete);
        typeText(price(j), s);
    }
};

Editor openEditor()
{
    return Editor{openForm<EditorWindow>()};
}

// A file that cannot be opened gives the same empty result as an empty file, so compare only
// against contents known not to be empty.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares the raw strings, not their numeric values, so "-1" and "-1.0" count as different. It
// stops at the first difference and writes its place to where, which is left alone when the tables
// match.
bool sameTable(const EventTable &a, const EventTable &b, QString *where)
{
    for (int i = 0; i < kEvents; ++i)
        for (int j = 0; j < kEventColumns; ++j)
            if (a[i][j] != b[i][j]) {
                *where = QStringLiteral("event %1 column %2: %3 vs %4").arg(i).arg(j).arg(a[i][j], b[i][j]);
                return false;
            }
    return true;
}

// A macro and not a function, so that a failing QVERIFY2 returns from the test itself and reports
// the line of the test. The do/while makes it a single statement that can follow an if without
// braces.
#define COMPARE_TABLES(a, b)                                                                                     \
    do {                                                                                                       \
        QString where;                                                                                         \
        QVERIFY2(sameTable(a, b, &where), qPrintable(where));                                                  \
    } while (false)

// A table with something of everything a file may hold.
EventTable richTable()
{
    // Columns 0 to 3 hold the prices of the four assets and column 4 the description. Rows not set
    // below keep "-1", no change, for every price and have no text.
    EventTable t;
    for (auto &e : t)
        e = {QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"), QString()};
    // The description ends in a line break, which would be lost if the saver or the editor trimmed
    // the text.
    t[0] = {QStringLiteral("150"), QStringLiteral("5000"), QStringLiteral("2500"), QStringLiteral("500"),
            QStringLiteral("始まり\r\n二行目\r\n")};
    // Here "-1.0" must survive as a price, unlike the exact "-1" beside it. The text mixes
    // half-width kana, a backslash and a wide tilde, characters that are easily altered on the way
    // through code page 932.
    t[1] = {QStringLiteral("-1.0"), QStringLiteral("4800"), QStringLiteral("-1"), QStringLiteral("99999"),
            QStringLiteral("ﾊﾝｶｸ と \\ と～")};
    // An empty price, a zero and a fraction must each come back as written, and the description
    // starts with two blank lines that must not be skipped.
    t[2] = {QStringLiteral(""), QStringLiteral("0"), QStringLiteral("1.5"), QStringLiteral("-1"),
            QStringLiteral("\r\n\r\n空行だけの前置き")};
    // Spaces at both ends must survive the file and the text box.
    t[17] = {QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("3000"), QStringLiteral("-1"),
             QStringLiteral("  前後に空白  ")};
    // Row 36 is the last page the slider reaches, so a loop that stops one short would show up
    // here.
    t[36] = {QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"),
             QStringLiteral("最後のマス")};
    return t;
}

} // namespace

class TestEditorWindow : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // startUp() comes first and the descriptions are cleared after it. Tests rely on a newly
        // turned page having an empty text box, whatever text the test before left in the table.
        year().startUp();
        arrangeTable([](EventTable &t) {
            for (auto &e : t)
                e[4].clear();
        });
    }
    // Runs after a failed test too, so a window left open cannot be picked up by findForm() in the
    // next one.
    void cleanup() { closeAllForms(); }

    void showsItsControlsWhereDesigned()
    {
        Editor e = openEditor();
        EditorWindow *f = e.f;
        QCOMPARE(f->windowTitle(), QStringLiteral("イベント発生内容エディタ"));
        QVERIFY(f->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(f->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f->pos(), QPoint(95, 116));
        // The client area is the designed size; the menu bar stands above it.
        auto *bar = f->findChild<QMenuBar *>();
        QVERIFY(bar);
        QVERIFY(bar->height() > 0);
        QCOMPARE(bar->geometry().top(), 0);
        // Equal minimum and maximum sizes mean the window cannot be resized. The menu bar's height
        // depends on the style and font, so it is measured, not written as a number.
        QCOMPARE(f->minimumSize(), QSize(372, 154 + bar->height()));
        QCOMPARE(f->maximumSize(), f->minimumSize());
        const QImage icon = f->windowIcon().pixmap(16, 16).toImage();
        QVERIFY(!icon.isNull());
        // The window carries an icon that exists but is wholly transparent: every pixel has alpha
        // 0.
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                QCOMPARE(qAlpha(icon.pixel(x, y)), 0);

        struct Row { QString name; QRect rect; };
        // Positions are relative to each control's parent. That is why ndab(2) sits at 0,0: it
        // lies inside one of the Picture1 frames, not in the corner of the client area.
        const Row rows[] = {
            {QStringLiteral("HScroll1"), QRect(56, 14, 309, 22)},
            {QStringLiteral("Label2"), QRect(147, 0, 113, 15)},
            {QStringLiteral("Label1"), QRect(-7, 28, 64, 15)},
            {QStringLiteral("Text1"), QRect(0, 49, 365, 36)},
            {QStringLiteral("Picture1(0)"), QRect(0, 91, 92, 57)},
            {QStringLiteral("Picture1(1)"), QRect(91, 91, 92, 57)},
            {QStringLiteral("Picture1(2)"), QRect(182, 91, 92, 57)},
            {QStringLiteral("Picture1(3)"), QRect(273, 91, 92, 57)},
            {QStringLiteral("ndab(2)"), QRect(0, 0, 92, 15)},
            {QStringLiteral("Check1(2)"), QRect(7, 14, 85, 15)},
            {QStringLiteral("kaka(2)"), QRect(7, 28, 71, 22)},
        };
        auto *client = f->findChild<QWidget *>(QStringLiteral("client"));
        QVERIFY(client);
        QCOMPARE(client->geometry(), QRect(0, bar->height(), 372, 154));
        for (const Row &r : rows) {
            auto *w = f->findChild<QWidget *>(r.name);
            QVERIFY2(w, qPrintable(r.name));
            QCOMPARE(w->geometry(), r.rect);
            QVERIFY(w->parentWidget() == client || w->parentWidget()->objectName().startsWith(QStringLiteral("Picture1")));
        }

        QCOMPARE(e.slider()->minimum(), 0);
        QCOMPARE(e.slider()->maximum(), 36);
        QCOMPARE(e.slider()->value(), 1);
        QCOMPARE(e.slider()->singleStep(), 1);
        QCOMPARE(e.slider()->pageStep(), 1);
        QCOMPARE(e.slider()->orientation(), Qt::Horizontal);
        // A fresh editor is already on page 1, yet the counter shows this caption; the numbers
        // appear once the slider has moved.
        QCOMPARE(e.counter()->text(), QStringLiteral("現在／最大"));
        QCOMPARE(f->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("内容"));
        QCOMPARE(e.text()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(e.text()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(f->page(), 1);
        for (int j = 0; j < kAssets; ++j) {
            QCOMPARE(f->findChild<QLabel *>(QStringLiteral("ndab(%1)").arg(j))->text(), game().assetName[j]);
            QCOMPARE(e.check(j)->text(), QStringLiteral("変動しない"));
            QCOMPARE(e.price(j)->maxLength(), 5);
            // The alignment value also carries vertical flags, so only the horizontal part is
            // compared.
            QCOMPARE(e.price(j)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }

        auto *m1 = f->findChild<QMenu *>(QStringLiteral("m1"));
        QVERIFY(m1);
        QCOMPARE(m1->title(), QStringLiteral("メニュー"));
        struct Command { const char *name; QString text; QKeySequence key; };
        const Command commands[] = {
            {"m2", QStringLiteral("セーブ"), QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"m3", QStringLiteral("ロード"), QKeySequence(Qt::CTRL | Qt::Key_L)},
            {"m4", QStringLiteral("やめる"), QKeySequence(Qt::Key_F2)},
        };
        // The menu holds just these three commands in this order. The balanceLab action used
        // further down is found on the window, not in this menu.
        QCOMPARE(m1->actions().size(), 3);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(m1->actions().at(k)->objectName(), QString::fromLatin1(commands[k].name));
            QCOMPARE(m1->actions().at(k)->text(), commands[k].text);
            QCOMPARE(m1->actions().at(k)->shortcut(), commands[k].key);
        }
    }

    // Through the native window, as the window manager's close box does it.
    void closeBoxClosesTheEditor()
    {
        // Guarded because closing may delete the window, and the last check accepts either a
        // deleted or a hidden one.
        QPointer<EditorWindow> f = openEditor().f;
        // windowHandle() is only usable once the native window exists, so wait until it is on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->windowHandle()->close();
        QTRY_VERIFY(!f || !f->isVisible());
    }

    void leavingWithUnsavedEditsAsksFirst_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("edited");
        // The answer is stored as a plain int so that 0 can stand for no question; the real
        // buttons are converted back where they are used.
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("stays");
        QTest::addColumn<bool>("saved");
        QTest::newRow("F2, nothing changed") << false << false << 0 << false << false;
        QTest::newRow("F2, yes saves and leaves") << false << true << int(QMessageBox::Yes) << false << true;
        QTest::newRow("F2, no leaves unsaved") << false << true << int(QMessageBox::No) << false << false;
        QTest::newRow("F2, cancel stays") << false << true << int(QMessageBox::Cancel) << true << false;
        QTest::newRow("close box, nothing changed") << true << false << 0 << false << false;
        QTest::newRow("close box, yes saves and closes") << true << true << int(QMessageBox::Yes) << false << true;
        QTest::newRow("close box, no closes unsaved") << true << true << int(QMessageBox::No) << false << false;
        QTest::newRow("close box, cancel stays") << true << true << int(QMessageBox::Cancel) << true << false;
    }
    void leavingWithUnsavedEditsAsksFirst()
    {
        QFETCH(bool, closeBox);
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(bool, stays);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath("events.txt");
        // Opening prices a game can start with: the save asks nothing else.
        arrangeTable([&](EventTable &t) { t[0] = {"150", "5000", "2500", "500", QString()}; });
        Editor e = openEditor();
        QPointer<EditorWindow> f = e.f;
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Typed on the page shown, never turned: still an edit.
        if (edited)
            typeText(e.text(), QStringLiteral("新しい説明"));
        QString asked;
        // whenModal() is armed before the window is told to leave, because that call does not
        // return while the question is open. The handler for the file dialog is armed inside it,
        // before Yes is clicked, since the click is what leads to the save dialog.
        if (answer)
            whenModal([&](QWidget *w) {
                if (answer == QMessageBox::Yes)
                    whenModal([&](QWidget *d) { chooseFile(d, path); });
                asked = answerMessage(w, QMessageBox::StandardButton(answer));
            });
        if (closeBox)
            f->windowHandle()->close();
        else
            e.action("m4")->trigger();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // When no question is expected, asked is never assigned and compares equal to the empty
        // string, so a box nobody planned for cannot pass unnoticed as an answer.
        QCOMPARE(asked, answer ? QStringLiteral("変更を保存しますか？") : QString());
        if (stays) {
            QVERIFY(f && f->isVisible());
        } else {
            QTRY_VERIFY(!f || !f->isVisible());
        }
        QCOMPARE(QFile::exists(path), saved);
        if (saved) {
            EventTable back;
            QVERIFY_FILE(readEventFile(path, back));
            // The editor opens on page 1, so the typed text belongs to event 1. Finding it in the
            // file shows that the save commits the page on display without a page turn.
            QCOMPARE(back[1][4], QStringLiteral("新しい説明"));
        }
        // Leaving by F2 goes back to the title; the close box ends the program.
        QCOMPARE(findForm<TitleWindow>() != nullptr, !stays && !closeBox);
    }

    // Ctrl+L puts a file's table in place of the one shown: unsaved edits are
    // asked about first, as on leaving. Cancel, or no file after all, keeps
    // the editor, its edits and the balance lab beside it as they were.
    void loadingOverUnsavedEditsAsksFirst_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("fileChosen");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("nothing changed, loads") << false << 0 << true << false << true;
        QTest::newRow("yes saves, then loads") << true << int(QMessageBox::Yes) << true << true << true;
        QTest::newRow("no loads unsaved") << true << int(QMessageBox::No) << true << false << true;
        QTest::newRow("no, then no file, keeps the edits") << true << int(QMessageBox::No) << false << false << false;
        QTest::newRow("cancel keeps the edits") << true << int(QMessageBox::Cancel) << false << false << false;
    }
    void loadingOverUnsavedEditsAsksFirst()
    {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(bool, fileChosen);
        QFETCH(bool, saved);
        QFETCH(bool, loaded);
        QTemporaryDir dir;
        const QString savePath = dir.filePath(QStringLiteral("edited.txt"));
        const QString loadPath = dir.filePath(QStringLiteral("other.txt"));
        QVERIFY_FILE(writeEventFile(loadPath, richTable()));
        // Opening prices a game can start with: the save asks nothing else.
        arrangeTable([&](EventTable &t) { t[0] = {"150", "5000", "2500", "500", QString()}; });
        Editor e = openEditor();
        QPointer<EditorWindow> f = e.f;
        e.action("balanceLab")->trigger();
        QPointer<QWidget> lab;
        // The lab is searched for by object name among the visible top-level windows, as it is not
        // a child form the Editor handle knows.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("BalanceLab") && w->isVisible())
                lab = w;
        QVERIFY(lab);
        // The lab may have taken the activation when it opened, and the Ctrl+L shortcut needs the
        // editor to be the active window.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        if (edited)
            typeText(e.text(), QStringLiteral("新しい説明"));
        // Each file answered only in the dialog meant for it, cancelled in any other.
        const auto inDialog = [](QFileDialog::AcceptMode mode, const QString &path) -> Dialogs::Answer {
            // Checks the dialog's mode before using the path. If the save and open dialogs came in
            // the wrong order, both would be cancelled and the checks on files and tables would
            // fail, instead of a file being overwritten by mistake.
            return [mode, path](QFileDialog *d) {
                if (d->acceptMode() == mode)
                    choose(path)(d);
                else
                    static_cast<QDialog *>(d)->reject();
            };
        };
        // The list must follow the order of the dialogs: save first, then open. In the row without
        // a chosen file the list stays empty and the open dialog falls to the default cancel.
        QList<Dialogs::Answer> files;
        if (answer == QMessageBox::Yes)
            files << inDialog(QFileDialog::AcceptSave, savePath);
        if (fileChosen)
            files << inDialog(QFileDialog::AcceptOpen, loadPath);
        Dialogs d(files, answer ? QMessageBox::StandardButton(answer) : QMessageBox::Yes);
        QTest::keyClick(e.text(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(d.questions, answer ? QStringList{QStringLiteral("変更を保存しますか？")} : QStringList());
        QCOMPARE(d.messages, QStringList());
        // Yes leads to a save dialog and then an open dialog, No or no edits to the open dialog
        // alone, and Cancel to none at all.
        QList<QFileDialog::AcceptMode> dialogs;
        if (answer == QMessageBox::Yes)
            dialogs << QFileDialog::AcceptSave;
        if (answer != QMessageBox::Cancel)
            dialogs << QFileDialog::AcceptOpen;
        QCOMPARE(d.fileDialogs, dialogs);
        QCOMPARE(QFile::exists(savePath), saved);
        if (saved) {
            EventTable back;
            QVERIFY_FILE(readEventFile(savePath, back));
            QCOMPARE(back[1][4], QStringLiteral("新しい説明"));
        }
        if (loaded) {
            // A successful load closes this editor and opens a new one, so the old pointer turning
            // null is part of the result. It is awaited because the deletion happens from the
            // event loop.
            QTRY_VERIFY(!f);
            Editor again{findForm<EditorWindow>()};
            QVERIFY(again.f);
            QCOMPARE(again.text()->toPlainText(), QStringLiteral("ﾊﾝｶｸ と \\ と～"));
            COMPARE_TABLES(shownTable(), richTable());
            // The lab went with the table it was checking.
            QTRY_VERIFY(!lab);
        } else {
            QCOMPARE(findForm<EditorWindow>(), f.data());
            QCOMPARE(f->page(), 1);
            QCOMPARE(e.text()->toPlainText(), QStringLiteral("新しい説明"));
            QVERIFY(lab && lab->isVisible());
        }
    }

    void saveWarnsOfPricesThatWouldPlayOddly_data()
    {
        QTest::addColumn<QString>("opening");  // event 0's Ａ株
        QTest::addColumn<QString>("price");    // event 4's Ｂ株
        // The text is a fragment looked for inside the question, so the rows do not depend on its
        // full wording.
        QTest::addColumn<QString>("warning");  // empty: saved without a question
        QTest::addColumn<int>("answer");
        QTest::newRow("fine") << "5000" << "2400" << "" << 0;
        QTest::newRow("fresh opening -1, saved anyway") << "-1" << "2400" << "イベント0" << int(QMessageBox::Yes);
        QTest::newRow("a word for a price, not saved") << "5000" << "abc" << "イベント4のＢ株の値「abc」" << int(QMessageBox::No);
        QTest::newRow("0 on a square, saved anyway") << "5000" << "0" << "イベント4のＢ株の値「0」" << int(QMessageBox::Yes);
    }
    void saveWarnsOfPricesThatWouldPlayOddly()
    {
        QFETCH(QString, opening);
        QFETCH(QString, price);
        QFETCH(QString, warning);
        QFETCH(int, answer);
        arrangeTable([&](EventTable &t) { t[0] = {"150", opening, "2500", "500", QString()}; });
        // Column 2 is Ｂ株 and row 4 is an ordinary square. The opening prices in row 0 and the
        // prices on squares are thus put to the test separately.
        arrangeTable([&](EventTable &t) { t[4][2] = price; });
        QTemporaryDir dir;
        const QString path = dir.filePath("events.txt");
        Editor e = openEditor();
        QString asked;
        // With a warning the question comes first and the file dialog only after Yes. Without one
        // the file dialog is the first modal window, so it is answered directly.
        if (answer)
            whenModal([&](QWidget *w) {
                if (answer == QMessageBox::Yes)
                    whenModal([&](QWidget *d) { chooseFile(d, path); });
                asked = answerMessage(w, QMessageBox::StandardButton(answer));
            });
        else
            whenModal([&](QWidget *d) { chooseFile(d, path); });
        e.action("m2")->trigger();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(warning.isEmpty() ? asked.isEmpty() : asked.contains(warning), qPrintable(asked));
        // The row without a question has answer 0, which also differs from No, so a file is
        // expected there too; only No leaves none behind.
        QCOMPARE(QFile::exists(path), answer != QMessageBox::No);
    }

    // Saved only once the author has heard what the game select would say.
    void saveNamesWhatTheGameWouldRefuse_data() { addRefusedTableRows(); }
    void saveNamesWhatTheGameWouldRefuse()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString source = dir.filePath("source.txt");
        // The source is the sample file with a single opening price replaced, so the reason in the
        // question can come from that one column alone.
        writeBytes(source, withOpeningPrice(bytesOf(FIXTURES "/../../data/sample.txt"), column, text));
        EventTable table;
        QVERIFY_FILE(readEventFile(source, table));
        // The table is read from the file and handed to the editor, not typed, so values a price
        // box would cut or reject can be tested as well.
        year().setTable(table);
        const QString path = dir.filePath("events.txt");
        Editor e = openEditor();
        QString asked;
        whenModal([&](QWidget *w) {
            whenModal([&](QWidget *d) { chooseFile(d, path); });
            asked = answerMessage(w, QMessageBox::Yes);
        });
        e.action("m2")->trigger();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(asked.startsWith(QStringLiteral("この内容のファイルでは、ゲームを始められません。\n\n") + reason + u'\n'), qPrintable(asked));
        // Yes saves the table even though a game would refuse it, and reading, editing and writing
        // it gives back the source byte for byte.
        QCOMPARE(bytesOf(path), bytesOf(source));
    }

    void pageShowsPriceOrTick_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("shown");
        // Only the exact string "-1" becomes a tick. " -1" and "-1.0" are shown as prices, because
        // treating them as no change would rewrite the table when the page is turned.
        QTest::newRow("no change") << "-1" << true << "";
        QTest::newRow("-1.0 is a price here") << "-1.0" << false << "-1.0";
        QTest::newRow("blank before -1") << " -1" << false << " -1";
        QTest::newRow("price") << "150" << false << "150";
        QTest::newRow("empty") << "" << false << "";
        // The five-character limit holds for typing only. A longer stored price is shown whole;
        // cut to "12345" it would be damaged by merely visiting the page.
        QTest::newRow("longer than the box allows") << "1234567" << false << "1234567";
    }
    void pageShowsPriceOrTick()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        QFETCH(QString, shown);
        arrangeTable([&](EventTable &t) { t[5][2] = stored; });
        Editor e = openEditor();
        e.slider()->setValue(5);
        QCOMPARE(e.check(2)->isChecked(), ticked);
        QCOMPARE(e.price(2)->isEnabled(), !ticked);
        QCOMPARE(e.price(2)->text(), shown);
        // Turning the page away and back leaves the field as it was.
        e.slider()->setValue(6);
        // Turning away writes the controls of page 5 back to the table, so this round trip catches
        // any value that the display alters.
        e.slider()->setValue(5);
        QCOMPARE(shownTable()[5][2], stored);
        QCOMPARE(e.price(2)->text(), shown);
    }

    void typedPriceComesBackAsStored_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-1 becomes a tick") << "-1" << "-1" << true << "";
        QTest::newRow("-1.0 stays") << "-1.0" << "-1.0" << false << "-1.0";
        QTest::newRow("price") << "12000" << "12000" << false << "12000";
        // The sixth key press is dropped by the box, so "123456" is stored as "12345".
        QTest::newRow("six characters are cut to five") << "123456" << "12345" << false << "12345";
        // An emptied box is stored as an empty string, not as "-1": no change is only ever said by
        // the tick or by typing -1.
        QTest::newRow("emptied") << "" << "" << false << "";
    }
    void typedPriceComesBackAsStored()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        QFETCH(QString, shown);
        // The field starts with a real price so that its box is enabled and can be typed into.
        arrangeTable([&](EventTable &t) { t[3][1] = QStringLiteral("700"); });
        Editor e = openEditor();
        e.slider()->setValue(3);
        e.typePrice(1, typed);
        e.slider()->setValue(4);
        QCOMPARE(shownTable()[3][1], stored);
        e.slider()->setValue(3);
        QCOMPARE(e.check(1)->isChecked(), ticked);
        QCOMPARE(e.price(1)->isEnabled(), !ticked);
        QCOMPARE(e.price(1)->text(), shown);
    }

    void tickDecidesWhatIsStored_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("stored");
        QTest::newRow("price ticked") << "500" << "-1";
        QTest::newRow("-1.0 ticked") << "-1.0" << "-1";
        QTest::newRow("empty ticked") << "" << "-1";
        // Unticking does not bring back a price. The field becomes empty until something is typed,
        // and an empty string is what gets stored.
        QTest::newRow("no change unticked") << "-1" << "";
    }
    void tickDecidesWhatIsStored()
    {
        QFETCH(QString, before);
        QFETCH(QString, stored);
        arrangeTable([&](EventTable &t) { t[8][3] = before; });
        Editor e = openEditor();
        e.slider()->setValue(8);
        const bool wasTicked = e.check(3)->isChecked();
        QTest::mouseClick(e.check(3), Qt::LeftButton);
        QCOMPARE(e.check(3)->isChecked(), !wasTicked);
        // The box is enabled exactly when the tick is off, so after the click its state equals the
        // tick before it.
        QCOMPARE(e.price(3)->isEnabled(), wasTicked);
        e.slider()->setValue(9);
        QCOMPARE(shownTable()[8][3], stored);
    }

    void sliderCommitsTheOldPageFirst_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("opening prices, page 0") << 0 << 1;
        QTest::newRow("a square") << 12 << 11;
        // Goes from one end of the range to the other, so the old page must be remembered and
        // cannot be worked out from the new one as its neighbour.
        QTest::newRow("last page") << 36 << 0;
    }
    void sliderCommitsTheOldPageFirst()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        Editor e = openEditor();
        e.slider()->setValue(from);
        QCOMPARE(e.f->page(), from);
        QCOMPARE(e.counter()->text(), QString::number(from) + QStringLiteral(" ／ 36"));
        // The prices start at "-1", so this click takes the tick off and enables the box; typing
        // before it would go nowhere.
        QTest::mouseClick(e.check(0), Qt::LeftButton);
        e.typePrice(0, QStringLiteral("123"));
        typeText(e.text(), QStringLiteral("一行目"));
        QTest::keyClick(e.text(), Qt::Key_Return);
        typeText(e.text(), QStringLiteral("二行目"));
        e.slider()->setValue(to);
        QCOMPARE(e.counter()->text(), QString::number(to) + QStringLiteral(" ／ 36"));
        QCOMPARE(shownTable()[from][0], QStringLiteral("123"));
        QCOMPARE(shownTable()[from][1], QStringLiteral("-1"));
        // Line breaks are CR LF in the table but a lone LF in the text box. The same text is
        // therefore expected with \r\n here and with \n once the page is shown again.
        QCOMPARE(shownTable()[from][4], QStringLiteral("一行目\r\n二行目"));
        // The new page's description is empty, so the old text left the box and did not carry over
        // into the wrong event.
        QCOMPARE(e.text()->toPlainText(), QString());
        e.slider()->setValue(from);
        QCOMPARE(e.text()->toPlainText(), QStringLiteral("一行目\n二行目"));
        QCOMPARE(e.price(0)->text(), QStringLiteral("123"));
    }

    // Ctrl+Z, from inside the field typed in, takes back one field's typing
    // at a time, on the page it was typed on, until the table is as loaded;
    // typing put back by hand is no change of its own, and there is nothing
    // more to undo after the first.
    void ctrlZUndoesOneFieldsTypingAtATime()
    {
        arrangeTable([](EventTable &t) {
            t[3] = {"-1", "700", "-1", "900", "三つ目"};
            t[9] = {"110", "-1", "-1", "-1", "九つ目"};
        });
        Editor e = openEditor();
        e.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.f));
        QSignalSpy edited(e.f, &EditorWindow::tableEdited);
        const EventTable loaded = year().table();
        auto shown = [&] { return edited.last().at(0).value<EventTable>(); };
        e.slider()->setValue(3);
        e.typePrice(1, QStringLiteral("750"));
        e.typePrice(1, QStringLiteral("7500")); // the same field: the same change
        EventTable afterPrice = loaded;
        afterPrice[3][1] = QStringLiteral("7500");
        COMPARE_TABLES(shown(), afterPrice);
        QTest::mouseClick(e.check(0), Qt::LeftButton);
        QTest::mouseClick(e.check(0), Qt::LeftButton); // ticked and unticked: nothing changed
        e.text()->setFocus();
        typeText(e.text(), QStringLiteral("追記"));
        e.slider()->setValue(9);
        e.typePrice(0, QStringLiteral("55"));

        QTest::keyClick(e.price(0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.f->page(), 9);
        QCOMPARE(e.price(0)->text(), QStringLiteral("110"));
        QTest::keyClick(e.price(0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.f->page(), 3);
        QCOMPARE(e.text()->toPlainText(), QStringLiteral("三つ目"));
        QCOMPARE(e.price(1)->text(), QStringLiteral("7500"));
        // The tick's two clicks undo nothing: the price's typing goes next.
        QTest::keyClick(e.text(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.price(1)->text(), QStringLiteral("700"));
        COMPARE_TABLES(shown(), loaded);
        e.slider()->setValue(1);
        COMPARE_TABLES(e.f->document(), loaded);
        QVERIFY(!e.f->canUndo());
        const qsizetype told = edited.size();
        QTest::keyClick(e.text(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edited.size(), told);
        QCOMPARE(e.f->page(), 1);
    }

    // A proposal's edits go in as one change, on the page of its first
    // square; edits made from other prices than the table holds go in not
    // at all.
    void editsGoInAsOneChange()
    {
        arrangeTable([](EventTable &t) {
            t[4] = {"130", "-1", "2600", "-1", QString()};
            t[20] = {"-1", "900", "-1", "480", QString()};
        });
        Editor e = openEditor();
        const EventTable loaded = year().table();
        QVERIFY(!e.f->applyEdits({{4, 2, QStringLiteral("2600"), QStringLiteral("5200")}, {20, 3, QStringLiteral("999"), QStringLiteral("60")}}));
        COMPARE_TABLES(e.f->document(), loaded);
        QVERIFY(!e.f->canUndo());
        QVERIFY(e.f->applyEdits({{4, 2, QStringLiteral("2600"), QStringLiteral("5200")}, {20, 3, QStringLiteral("480"), QStringLiteral("60")}}));
        QCOMPARE(e.f->page(), 4);
        QCOMPARE(e.price(2)->text(), QStringLiteral("5200"));
        EventTable applied = loaded;
        applied[4][2] = QStringLiteral("5200");
        applied[20][3] = QStringLiteral("60");
        COMPARE_TABLES(e.f->document(), applied);
        e.slider()->setValue(30);
        QVERIFY(e.f->undo());
        QCOMPARE(e.f->page(), 4);
        QCOMPARE(e.price(2)->text(), QStringLiteral("2600"));
        COMPARE_TABLES(e.f->document(), loaded);
        QVERIFY(!e.f->undo());
    }

    void saveAndLoadGiveBackEveryField()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("events.txt"));
        year().setTable(richTable());
        EventTable expected = richTable();
        Editor e = openEditor();
        // Every page passes through the controls on its way to the file.
        for (int p = 0; p <= 36; ++p)
            e.slider()->setValue(p);
        // The page shown is committed by the save itself.
        e.slider()->setValue(0);
        e.typePrice(3, QStringLiteral("450"));
        QTest::mouseClick(e.check(1), Qt::LeftButton);
        expected[0][3] = QStringLiteral("450");
        expected[0][1] = QStringLiteral("-1");
        {
            Dialogs d({choose(path)});
            e.action("m2")->trigger();
            QCOMPARE(d.fileDialogs, QList<QFileDialog::AcceptMode>{QFileDialog::AcceptSave});
            QCOMPARE(d.filters, QStringList{QStringLiteral("txtﾌｧｲﾙ (*.txt)")});
            QCOMPARE(d.messages, QStringList());
        }
        EventTable read;
        QVERIFY(readEventFile(path, read).ok());
        COMPARE_TABLES(read, expected);

        // Load over a page edited and not yet saved, the edit thrown away.
        QPointer<EditorWindow> old = e.f;
        e.slider()->setValue(17);
        e.typePrice(2, QStringLiteral("777"));
        QCOMPARE(e.price(2)->text(), QStringLiteral("777"));
        {
            Dialogs d({choose(path)}, QMessageBox::No);
            e.action("m3")->trigger();
            QCOMPARE(d.questions, QStringList{QStringLiteral("変更を保存しますか？")});
            QCOMPARE(d.fileDialogs, QList<QFileDialog::AcceptMode>{QFileDialog::AcceptOpen});
            QCOMPARE(d.filters, QStringList{QStringLiteral("txtﾌｧｲﾙ (*.txt)")});
            QCOMPARE(d.messages, QStringList());
        }
        COMPARE_TABLES(shownTable(), expected);
        QTRY_VERIFY(!old);
        Editor again{findForm<EditorWindow>()};
        QVERIFY(again.f);
        QCOMPARE(again.f->page(), 1);
        QCOMPARE(again.slider()->value(), 1);
        QCOMPARE(again.counter()->text(), QStringLiteral("現在／最大"));
        QCOMPARE(again.text()->toPlainText(), QStringLiteral("ﾊﾝｶｸ と \\ と～"));
        QCOMPARE(again.price(0)->text(), QStringLiteral("-1.0"));
        QVERIFY(again.check(2)->isChecked());
        // The editor opened afresh starts its dialog where the last one was left.
        {
            Dialogs d;
            again.action("m3")->trigger();
            QCOMPARE(d.folders.value(0), QDir(dir.path()).absolutePath());
        }
    }

    void typedQuoteIsStoredAsShown_data()
    {
        QTest::addColumn<bool>("inDescription");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A typed ASCII double quote turns into the full-width ” at once, in the text box as well
        // as in the price box, so the text on the screen is the text that reaches the file.
        QTest::newRow("description") << true << "彼は\"はい\"と" << "彼は”はい”と";
        QTest::newRow("price box") << false << "1\"2" << "1”2";
    }
    void typedQuoteIsStoredAsShown()
    {
        QFETCH(bool, inDescription);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quotes.txt"));
        // An empty price leaves the tick off on page 1, the page shown first, so the price box can
        // be typed into straight away.
        arrangeTable([&](EventTable &t) { t[1][0] = QString(); });
        Editor e = openEditor();
        if (inDescription)
            typeText(e.text(), typed);
        else
            typeText(e.price(0), typed);
        QCOMPARE(inDescription ? e.text()->toPlainText() : e.price(0)->text(), shown);
        // Page 0 has no opening prices, so the save asks before it writes. The default Yes lets it
        // go on, and only messages is checked.
        Dialogs d({choose(path)});
        e.action("m2")->trigger();
        QCOMPARE(d.messages, QStringList());
        EventTable read;
        QVERIFY(readEventFile(path, read).ok());
        QCOMPARE(read[1][inDescription ? 4 : 0], shown);
    }

    void cancelledDialogChangesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("question"); // the answer to the question before the dialog
        QTest::addColumn<int>("dialog");
        // Page 0 has no prices: the save warns, and Yes saves all the same.
        QTest::newRow("save") << "m2" << int(QMessageBox::Yes) << int(QFileDialog::AcceptSave);
        QTest::newRow("load, the edits not to be saved") << "m3" << int(QMessageBox::No) << int(QFileDialog::AcceptOpen);
    }
    void cancelledDialogChangesNothing()
    {
        QFETCH(QString, command);
        QFETCH(int, question);
        QFETCH(int, dialog);
        // Where a file title alone would land.
        QTemporaryDir dir;
        const QString cwd = QDir::currentPath();
        // A file saved under a bare name would land in the current folder. Pointing that at an
        // empty temporary folder makes any stray file visible.
        QDir::setCurrent(dir.path());
        arrangeTable([&](EventTable &t) { t[2][4] = QStringLiteral("元の説明"); });
        Editor e = openEditor();
        e.slider()->setValue(2);
        // Moves the cursor to the end of the text; without it the typed characters would go in
        // front of the stored description.
        QTest::keyClick(e.text(), Qt::Key_End, Qt::ControlModifier);
        typeText(e.text(), QStringLiteral("追記"));
        const EventTable before = shownTable();
        Dialogs d({}, QMessageBox::StandardButton(question));
        e.action(qPrintable(command))->trigger();
        QCOMPARE(d.fileDialogs, QList<QFileDialog::AcceptMode>{QFileDialog::AcceptMode(dialog)});
        QCOMPARE(d.messages, QStringList());
        // The listing is taken before the current folder is put back and is compared afterwards.
        const QStringList left = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QDir::setCurrent(cwd);
        QCOMPARE(left, QStringList());
        QCOMPARE(findForm<EditorWindow>(), e.f);
        QCOMPARE(e.f->page(), 2);
        QCOMPARE(e.text()->toPlainText(), QStringLiteral("元の説明追記"));
        // Asked of the load only. A save commits the page on display itself, so after a save
        // command the table may differ from the earlier copy.
        if (command == QStringLiteral("m3"))
            COMPARE_TABLES(shownTable(), before);
    }

    void failedLoadKeepsTableAndWindow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // A full file has 37 events of 5 fields, 185 in all, so one short is 184, and the message
        // must name the number found.
        QTest::newRow("one field short") << "events_short.txt" << "184";
        QTest::newRow("not code page 932") << "editor_not_cp932.txt" << "シフトJIS";
        QTest::newRow("empty") << "editor_empty.txt" << "空のファイル";
        QTest::newRow("quote never closed") << "editor_unclosed.txt" << "閉じていない";
    }
    void failedLoadKeepsTableAndWindow()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        const QString path = QStringLiteral(FIXTURES "/") + file;
        year().setTable(richTable());
        Editor e = openEditor();
        e.slider()->setValue(17);
        // Left uncommitted on purpose: a failed load must keep not only the table but also what is
        // typed in the controls of the page.
        e.typePrice(2, QStringLiteral("42"));
        const EventTable before = shownTable();
        Dialogs d({choose(path)}, QMessageBox::No);
        e.action("m3")->trigger();
        QCOMPARE(d.questions, QStringList{QStringLiteral("変更を保存しますか？")});
        QCOMPARE(d.messages.size(), 1);
        // The message shows the path in the platform's own notation, so the expected path is
        // converted in the same way.
        QVERIFY2(d.messages.first().contains(QDir::toNativeSeparators(path)), qPrintable(d.messages.first()));
        QVERIFY2(d.messages.first().contains(reason), qPrintable(d.messages.first()));
        COMPARE_TABLES(shownTable(), before);
        QCOMPARE(findForm<EditorWindow>(), e.f);
        QCOMPARE(e.f->page(), 17);
        QCOMPARE(e.slider()->value(), 17);
        QCOMPARE(e.price(2)->text(), QStringLiteral("42"));
        QCOMPARE(e.text()->toPlainText(), QStringLiteral("  前後に空白  "));
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("folderAtTarget");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QStringList>("reason");
        QTest::newRow("folder missing") << "none/events.txt" << false << "" << "" << QStringList{"書き込めません"};
        QTest::newRow("a folder at the name") << "events.txt" << true << "" << "" << QStringList{"書き込めません"};
        // The message has to name the event, the field, the character and its code point, so that
        // the author can find it: é is U+00E9.
        QTest::newRow("character not in code page 932")
            << "events.txt" << false << "café" << "" << QStringList{"イベント7の内容", "「é」", "U+00E9"};
        QTest::newRow("emoji in a price box")
            << "events.txt" << false << "" << "1😀" << QStringList{"イベント7のＢ株", "「😀」", "U+1F600"};
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, folderAtTarget);
        QFETCH(QString, description);
        QFETCH(QString, price);
        QFETCH(QStringList, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(target);
        const QString old = dir.filePath(QStringLiteral("events.txt"));
        const QByteArray oldBytes("\"old\"\r\n");
        if (folderAtTarget) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("events.txt")));
            // The file inside keeps the folder from being empty, and its bytes show afterwards
            // whether the save touched it.
            QFile f(old + QStringLiteral("/inside.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(oldBytes);
        } else {
            QFile f(old);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(oldBytes);
        }
        // Gives page 7 a real price in column 2, so its box is enabled for the row that types an
        // emoji there.
        arrangeTable([&](EventTable &t) { t[7][2] = QStringLiteral("100"); });
        Editor e = openEditor();
        e.slider()->setValue(7);
        typeText(e.text(), description);
        if (!price.isEmpty())
            e.typePrice(2, price);
        // A folder has to be forced through, as the dialog would not return it. For the existing
        // file choose() is enough, and the overwrite question gets the default Yes.
        Dialogs d({folderAtTarget ? force(path) : choose(path)});
        e.action("m2")->trigger();
        QCOMPARE(d.messages.size(), 1);
        QVERIFY2(d.messages.first().contains(QDir::toNativeSeparators(path)), qPrintable(d.messages.first()));
        for (const QString &r : reason)
            QVERIFY2(d.messages.first().contains(r), qPrintable(d.messages.first()));
        if (folderAtTarget) {
            QVERIFY(QFileInfo(old).isDir());
            QCOMPARE(contents(old + QStringLiteral("/inside.txt")), oldBytes);
        } else {
            QCOMPARE(contents(old), oldBytes);
        }
        // Nothing else was left in the folder (no half-written temporary file).
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"events.txt"});
        QCOMPARE(findForm<EditorWindow>(), e.f);
    }

    void shortcutsRunTheMenuCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("dialog"); // -1: none, back to the title
        QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << int(Qt::ControlModifier) << int(QFileDialog::AcceptSave);
        QTest::newRow("Ctrl+L loads") << int(Qt::Key_L) << int(Qt::ControlModifier) << int(QFileDialog::AcceptOpen);
        QTest::newRow("F2 quits") << int(Qt::Key_F2) << int(Qt::NoModifier) << -1;
    }
    void shortcutsRunTheMenuCommands()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, dialog);
        Editor e = openEditor();
        QPointer<EditorWindow> f = e.f;
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // No answers are scripted, so any file dialog is recorded and cancelled. That is enough to
        // tell which command the key ran.
        Dialogs d;
        // From inside the description box, where the typing happens.
        QTest::keyClick(e.text(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (dialog < 0) {
            // F2 on an untouched editor opens no file dialog and goes straight back to the title,
            // and the editor window is then deleted.
            QCOMPARE(d.fileDialogs.size(), 0);
            QVERIFY(findForm<TitleWindow>());
            QTRY_VERIFY(!f);
        } else {
            QCOMPARE(d.fileDialogs, QList<QFileDialog::AcceptMode>{QFileDialog::AcceptMode(dialog)});
            QCOMPARE(findForm<EditorWindow>(), f.data());
        }
    }

    // The title's load resets the prices but keeps the descriptions; the page
    // shown when quitting is not committed.
    void editorFromTheTitleAndBack()
    {
        auto *title = openForm<TitleWindow>();
        QPointer<TitleWindow> t(title);
        QTest::mouseClick(title->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
        Editor e{findForm<EditorWindow>()};
        QVERIFY(e.f);
        // The title is deleted from the event loop after the editor has opened, so its end is
        // awaited.
        QTRY_VERIFY(!t);
        QCOMPARE(e.f->page(), 1);
        for (int j = 0; j < kAssets; ++j) {
            QVERIFY(e.check(j)->isChecked());
            QVERIFY(!e.price(j)->isEnabled());
            QCOMPARE(e.price(j)->text(), QString());
        }
        QTest::mouseClick(e.check(0), Qt::LeftButton);
        e.typePrice(0, QStringLiteral("130"));
        typeText(e.text(), QStringLiteral("残る説明"));
        // Turning to page 2 commits the price and text of page 1. What is typed next stays in the
        // controls and is the part that must be lost.
        e.slider()->setValue(2);
        typeText(e.text(), QStringLiteral("消える説明"));
        QPointer<EditorWindow> editor = e.f;
        QString asked;
        whenModal([&](QWidget *w) { asked = answerMessage(w, QMessageBox::No); });
        e.action("m4")->trigger();
        QCOMPARE(asked, QStringLiteral("変更を保存しますか？"));
        auto *back = findForm<TitleWindow>();
        QVERIFY(back);
        QTRY_VERIFY(!editor);
        // The price 130 was committed to the table, yet it is gone here: going back to the title
        // resets every price to "-1", while the committed description below stays.
        for (const auto &ev : shownTable())
            for (int j = 0; j < kAssets; ++j)
                QCOMPARE(ev[j], QStringLiteral("-1"));
        QCOMPARE(shownTable()[1][4], QStringLiteral("残る説明"));
        QCOMPARE(shownTable()[2][4], QString());

        QTest::mouseClick(back->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
        Editor e2{findForm<EditorWindow>()};
        QVERIFY(e2.f);
        QCOMPARE(e2.text()->toPlainText(), QStringLiteral("残る説明"));
        // The price typed in the first visit was reset, so its tick is on again although the
        // description of the same page came back.
        QVERIFY(e2.check(0)->isChecked());
    }

    // What the editor saved is what the next game reads and plays.
    void savedFileStartsTheNextGame()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mine.txt"));
        Editor e = openEditor();
        e.slider()->setValue(0);
        const QString opening[kAssets] = {QStringLiteral("110"), QStringLiteral("6000"), QStringLiteral("2.5"), QStringLiteral("520")};
        // Each price starts as no change, so every box needs its tick taken off before it can be
        // typed into.
        for (int j = 0; j < kAssets; ++j) {
            QTest::mouseClick(e.check(j), Qt::LeftButton);
            e.typePrice(j, opening[j]);
        }
        typeText(e.text(), QStringLiteral("開幕"));
        // Leaving page 0 commits the opening prices and text; page 35 is then filled in and left
        // for the save to commit.
        e.slider()->setValue(35);
        QTest::mouseClick(e.check(3), Qt::LeftButton);
        e.typePrice(3, QStringLiteral("480"));
        typeText(e.text(), QStringLiteral("三十五"));
        QTest::keyClick(e.text(), Qt::Key_Return);
        typeText(e.text(), QStringLiteral("二行目"));
        // Built before the save, when the text and price of page 35 are still only in the
        // controls, so these are written into the expected copy by hand. The line break is written
        // as CR LF, the form the table uses.
        const EventTable edited = [&] {
            EventTable t = shownTable();
            for (int j = 0; j < kAssets; ++j)
                t[0][j] = opening[j];
            t[0][4] = QStringLiteral("開幕");
            t[35][3] = QStringLiteral("480");
            t[35][4] = QStringLiteral("三十五\r\n二行目");
            return t;
        }();
        {
            Dialogs d({choose(path)});
            e.action("m2")->trigger();
            QCOMPARE(d.messages, QStringList());
        }
        // Nothing is ready to answer a question here. The save has just taken in every edit, so
        // leaving must not ask.
        e.action("m4")->trigger();
        auto *title = findForm<TitleWindow>();
        QVERIFY(title);

        // The next game: the title's start button, the saved file chosen in the game select window.
        Dialogs d({choose(path)});
        QTest::mouseClick(title->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
        auto *select = findForm<GameSelectWindow>();
        QVERIFY(select);
        auto *start = select->findChild<QPushButton *>(QStringLiteral("Command1"));
        // The start button is enabled only once a file has been read, so waiting for it also waits
        // for the file dialog to be answered.
        QTRY_VERIFY(start->isEnabled());
        QCOMPARE(d.messages, QStringList());
        COMPARE_TABLES(shownTable(), edited);
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY(findForm<TradeWindow>());
        // The price "2.5" is kept as written in the file and the table but starts the game as the
        // whole number 2.
        const int prices[kAssets] = {110, 6000, 2, 520};
        for (int j = 0; j < kAssets; ++j)
            QCOMPARE(game().price[j][0], prices[j]);
        QCOMPARE(game().playerMoney[0], 100000);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included below
// it; without that its meta-object code would be missing and the slots could not be run as tests.
ZELMORA_TEST_MAIN(TestEditorWindow)
#include "test_editor_window.moc"
