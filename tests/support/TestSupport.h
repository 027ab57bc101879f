#pragma once
// Shared by the window tests: the application set up as the program does,
// a temporary program folder, and answering modal dialogs from a timer.
#include "Common.h"
#include "Form4.h"
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Runs answer(dialog) on the next modal dialog that appears, polling every 20 ms.
inline void whenModal(std::function<void(QWidget *)> answer, int timeoutMs = 10000)
{
    // Owned by the application, so a watch still waiting when the test ends is freed with it.
    auto *t = new QTimer(QCoreApplication::instance());
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, elapsed, answer, timeoutMs] {
        *elapsed += 20;
        if (QWidget *w = QApplication::activeModalWidget()) {
            t->stop();
            t->deleteLater();
            answer(w);
        } else if (*elapsed > timeoutMs) {
            t->stop();
            t->deleteLater();
        }
    });
    t->start(20);
}

// Picks path in a file dialog and accepts it (accept() is protected in QFileDialog).
// selectFile() leaves the name box alone while it has focus, so type into it.
inline void chooseFile(QWidget *w, const QString &path)
{
    auto *dlg = qobject_cast<QFileDialog *>(w);
    QVERIFY2(dlg, "expected a file dialog");
    if (QWidget *f = dlg->focusWidget())
        f->clearFocus();
    if (auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    else
        dlg->selectFile(path);
    static_cast<QDialog *>(dlg)->accept();
}

inline void cancelDialog(QWidget *w) { static_cast<QDialog *>(w)->reject(); }

// Clicks the button of a message box with the given role and returns its text.
inline QString answerMessage(QWidget *w, QMessageBox::StandardButton button)
{
    auto *box = qobject_cast<QMessageBox *>(w);
    if (!box)
        return QString();
    QString text = box->text();
    box->button(button)->click();
    return text;
}

// Closes every top-level window the test left behind.
inline void closeAllForms()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            closeForm(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A QApplication set up as main() does, for QTEST_MAIN-style tests.
#define ZELMORA_TEST_MAIN(TestObject)                                                   \
    int main(int argc, char *argv[])                                                    \
    {                                                                                   \
        QApplication app(argc, argv);                                                   \
        setupApplication(app);                                                          \
        app.setQuitOnLastWindowClosed(false);                                           \
        QTemporaryDir dir;                                                              \
        setProgramFolder(dir.path());                                                   \
        TestObject tc;                                                                  \
        return QTest::qExec(&tc, argc, argv);                                           \
    }

// The driver that a replayed game needs: where a game starts, the game's
// state and its random source. Everything else is found by object name.
inline void openTitleWindow() { openForm<Form4>(); }
inline auto &gameState() { return game(); }
inline void pinSeed(std::uint64_t seed) { rnd().pin(seed); }

// The visible top-level window with this object name, or nullptr.
inline QWidget *topWindow(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name) && !w->property("zelmoraClosed").toBool())
            return w;
    return nullptr;
}
