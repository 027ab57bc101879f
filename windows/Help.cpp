#include "Common.h"
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

namespace {
const QString helpFile = QStringLiteral("Zelmhelp.hlp");

// The rules, beside the game's windows. It is no VbForm, so findForm never
// sees it, and it does not count as an open window when the last game window
// closes: the program still ends then.
class HelpWindow : public QTextBrowser {
public:
    explicit HelpWindow(const QString &html)
    {
        setObjectName(QStringLiteral("Help"));
        setWindowTitle(QStringLiteral("ZELMORA ルール"));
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
    }

    void toContents()
    {
        scrollToAnchor(QStringLiteral("contents"));
        verticalScrollBar()->setValue(0);
    }
};

QPointer<HelpWindow> g_help;
} // namespace

void showHelp()
{
    if (!g_help) {
        const QString path = QDir(programFolder()).filePath(helpFile);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            const QString why = f.exists() ? QStringLiteral("ヘルプファイルを開けません。")
                                           : QStringLiteral("ヘルプファイルが見つかりません。");
            showError(QApplication::activeWindow(), why + u'\n' + QDir::toNativeSeparators(path));
            return;
        }
        g_help = new HelpWindow(QString::fromUtf8(f.readAll()));
        // Left open at the end, it goes with the program instead of leaking.
        static const QMetaObject::Connection atQuit =
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { delete g_help.data(); });
    }
    g_help->show();
    g_help->raise();
    g_help->activateWindow();
    g_help->toContents();
}
