#include "HelpWindow.h"
#include "Accessibility.h"
#include "Dialogs.h"
#include "FileAccess.h"
#include "Fonts.h"
#include "Language.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>

namespace {
// Side by side in the data folder, one a language, read alike.
QString helpFile(Language language)
{
    return language == Language::English ? QStringLiteral("Zelmhelp_en.hlp") : QStringLiteral("Zelmhelp.hlp");
}
const char *const kLanguage = "zelmoraLanguage";
} // namespace

HelpWindow::HelpWindow(const QString &html, QWidget *parent) : QTextBrowser(parent)
{
    setWindowFlags(Qt::Window);
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("ZELMORA ルール"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setOpenExternalLinks(false);
    setFont(pGothic(10.5));
    setHtml(html);
    // Right of the game's windows, which stand near the top-left corner,
    // and within the screen on a small one.
    QRect r(640, 48, 560, 640);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        r.setSize(r.size().boundedTo(avail.size() - QSize(16, 48)));
        r.moveRight(qMin(r.right(), avail.right() - 8));
        r.moveBottom(qMin(r.bottom(), avail.bottom() - 8));
    }
    setGeometry(r);
    makeAccessible(this);
}

void HelpWindow::showContents()
{
    scrollToAnchor(QStringLiteral("contents"));
    verticalScrollBar()->setValue(0);
}

void HelpWindow::keyPressEvent(QKeyEvent *e)
{
    // Esc puts the rules away, as it does a dialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(e);
}

void showHelp(QPointer<HelpWindow> &help, const QString &folder)
{
    QWidget *modal = QApplication::activeModalWidget();
    const Language language = languageInUse();
    // One opened beside the game cannot be used while a dialog is up; one in
    // the language used before is read again in this one.
    if (help && ((modal && help->parentWidget() != modal) || help->property(kLanguage).toInt() != int(language)))
        delete help.data();
    if (!help) {
        const QString path = QDir(folder).filePath(helpFile(language));
        QByteArray html;
        // Read as any outside file: a FIFO in its place must not hang the game.
        const FileResult read = readWholeFile(path, html);
        if (!read.ok()) {
            const QString why = read.status == FileResult::Missing
                ? QCoreApplication::translate("HelpWindow", "ヘルプファイルが見つかりません。")
                : QCoreApplication::translate("HelpWindow", "ヘルプファイルを開けません。") + read.error;
            showError(QApplication::activeWindow(), why + u'\n' + QDir::toNativeSeparators(path));
            return;
        }
        help = new HelpWindow(QString::fromUtf8(html), modal);
        help->setProperty(kLanguage, int(language));
    }
    help->show();
    help->raise();
    help->activateWindow();
    help->showContents();
}
