/*
 * Gives the windows their common life cycle: a form is built, loaded and shown, and only then do
 * its timers run; closing marks it, stops the timers and lets Qt delete it afterwards. The mark is
 * the dynamic property zelmoraClosed, shared by openedForm, closeEvent, closeForm and findForm,
 * because a closed form still exists until the event loop deletes it. Around this stand the shared
 * game state, fonts, dialogs and the F1 key. A timer scale counts only for timers made after it
 * was set.
 */
#include "Common.h"
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTranslator>
#include <QWindow>

Module1 &game()
{
    // Made at the first call; later calls return the same object.
    static Module1 m;
    return m;
}

Random &rnd()
{
    static Random r;
    return r;
}

QFont vbFont(const QString &family, double points, bool bold, bool italic)
{
    QFont f(family);
    // A point is 1/72 inch, so 9 points give 9 * 96 / 72 = 12 pixels, whatever the screen's own
    // dpi.
    f.setPixelSize(qRound(points * 96.0 / 72.0));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QPlainTextEdit *disabledTextBox(QWidget *parent, const QString &name, int left, int top, int width, int height, bool locked)
{
    auto *t = place<QPlainTextEdit>(parent, name, left, top, width, height);
    t->setEnabled(false);
    t->setReadOnly(locked);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->document()->setDocumentMargin(1);
    QPalette pal = t->palette();
    // Qt paints a disabled box with the Disabled colours, so the Active base is copied there to
    // keep the usual background.
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Active, QPalette::Base));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    t->setPalette(pal);
    return t;
}

void showText(QPlainTextEdit *box, const QString &crlfText)
{
    // toPlainText returns bare line feeds; compared with CR LF, a text of several lines would
    // differ at every call and be set again.
    const QString text = QString(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (box->toPlainText() != text)
        box->setPlainText(text);
}

namespace {
double g_timerScale = 1.0;
int g_beeps = 0;
} // namespace

VbForm::VbForm(const QString &name)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
}

void VbForm::setupWindow(const QString &caption, Border border, bool closeBox, int left, int top, int width, int height)
{
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    if (border == Sizeable)
        flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);
    // Remembered for closeEvent, as the window system can ask for a close without the button.
    userMayClose_ = closeBox;
    if (border == FixedSingle)
        setFixedSize(tw(width), tw(height));
    else
        resize(tw(width), tw(height));
    move(tw(left), tw(top));
}

QTimer *VbForm::makeTimer(const QString &name, int ms)
{
    auto *t = new QTimer(this);
    t->setObjectName(name);
    // At least 1 ms: 20 ms at a scale of 0.01 rounds to 0, and a timer of 0 fires at every pass of
    // the event loop.
    int scaled = qMax(1, qRound(ms * g_timerScale));
    t->setInterval(scaled);
    // Chosen by the unscaled time: 200 ms run at a scale of 0.1 stays coarse.
    t->setTimerType(ms < 100 ? Qt::PreciseTimer : Qt::CoarseTimer);
    timers_.append(t);
    return t;
}

void VbForm::closeEvent(QCloseEvent *e)
{
    // A window without a close box is closed only by the program.
    if (e->spontaneous() && !userMayClose_) {
        // Only a request from the window system is refused; close() called by the program is not
        // spontaneous and passes.
        e->ignore();
        return;
    }
    setProperty("zelmoraClosed", true);
    // A tick must not reach a closed form that still waits for its deletion.
    for (QTimer *t : timers_)
        t->stop();
    QWidget::closeEvent(e);
}

void openedForm(VbForm *f)
{
    f->Form_Load();
    // Form_Load may close its own form; the mark then keeps it from being shown and its timers
    // from starting.
    if (f->property("zelmoraClosed").toBool())
        return;
    f->show();
    for (QTimer *t : f->timers_)
        if (!t->property("zelmoraStopped").toBool())
            t->start();
}

namespace {
// Waits for the first exposure of one window, has again_ run once and deletes itself. The context
// owns it, so it ends with the context; window_ turns null if the window goes first.
class OnScreen : public QObject {
public:
    OnScreen(QWindow *w, QObject *context, std::function<void()> again)
        : QObject(context), window_(w), again_(std::move(again))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Expose also comes when a window gets hidden, hence the isExposed test.
        if (o == window_ && e->type() == QEvent::Expose && window_->isExposed()) {
            window_->removeEventFilter(this);
            // After the window manager's frame has reached us too.
            QTimer::singleShot(0, parent(), again_);
            // Not a plain delete, since this still runs inside the object's own event filter.
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWindow> window_;
    std::function<void()> again_;
};
} // namespace

void whenOnScreen(QWidget *w, QObject *context, std::function<void()> again)
{
    if (!w)
        return;
    // winId makes the native window; before that windowHandle can be null.
    w->winId();
    QWindow *window = w->windowHandle();
    // A window already exposed gets no call, so a callback that comes through here again does not
    // wait a second time.
    if (window && !window->isExposed())
        new OnScreen(window, context, std::move(again));
}

void closeForm(QWidget *f)
{
    if (!f)
        return;
    // Marked before the close, so that findForm passes over the form even while the close has to
    // wait for a dialog.
    f->setProperty("zelmoraClosed", true);
    // A window whose own dialog is still open goes when the dialog does:
    // deleting it now would pull the dialog from under its event loop (the
    // board closes the market window after the last walk, END box or not).
    for (QWidget *w = QApplication::activeModalWidget(); w; w = w->parentWidget()) {
        if (w == f) {
            // Guards the time between the dialog's end and the delayed close, in which the form
            // may already be deleted.
            QPointer<QWidget> later(f);
            QObject::connect(QApplication::activeModalWidget(), &QObject::destroyed, f, [later] {
                if (later)
                    QTimer::singleShot(0, later, [later] { later->close(); });
            });
            return;
        }
    }
    f->close();
}

QString programFolder()
{
    return dataFolder();
}

void setProgramFolder(const QString &dir) { useOneFolderForAll(dir); }

void setTimerScale(double scale) { g_timerScale = scale; }

void endProgram()
{
    // A window may refuse here, so the forms still in the list then go through closeForm, which
    // also waits for an open dialog. exit(0) takes effect once control is back in the event loop.
    QApplication::closeAllWindows();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<VbForm *>(w))
            closeForm(w);
    QCoreApplication::exit(0);
}

void systemBeep()
{
    ++g_beeps;
    QApplication::beep();
}

int beepCount() { return g_beeps; }

bool askYesNo(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ZELMORA"), text, QMessageBox::Yes | QMessageBox::No, parent);
    // No, Escape and the close box all count as no.
    return box.exec() == QMessageBox::Yes;
}

void showError(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("ZELMORA"), text, QMessageBox::Ok, parent);
    box.exec();
}

QString fileDialog(QWidget *parent, const QString &filter, bool save)
{
    // "txtﾌｧｲﾙ |*.txt" becomes Qt's "txtﾌｧｲﾙ (*.txt)".
    const qsizetype bar = filter.indexOf(u'|');
    // Without a bar indexOf gives -1, and left(-1) and mid(0) both return the whole filter:
    // "*.txt" becomes "*.txt (*.txt)".
    const QString name = filter.left(bar).trimmed();
    const QString pattern = filter.mid(bar + 1);
    // Starts where the last file was chosen, at first beside the program where sample.txt is.
    static QString lastFolder;
    QFileDialog dlg(parent, QString(), lastFolder.isEmpty() ? programFolder() : lastFolder);
    dlg.setObjectName(QStringLiteral("DA"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setNameFilter(name + QStringLiteral(" (") + pattern + u')');
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an ending, such as "table", comes back as "table.txt".
    if (save)
        dlg.setDefaultSuffix(QStringLiteral("txt"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    // Reached only with a file chosen, so a cancelled dialog leaves the folder as it was.
    lastFolder = dlg.directory().absolutePath();
    return dlg.selectedFiles().first();
}

namespace {
// F1 in any window.
class HelpKey : public QObject {
public:
    using QObject::QObject;
    // Installed on the application, the filter meets a key press at the QWindow and then at the
    // widget. isWidgetType lets only the widget's count, and returning true ends it there, so
    // parent widgets do not open the help again.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F1 && o->isWidgetType()) {
            showHelp();
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};
} // namespace

void setupApplication(QApplication &app)
{
    app.setApplicationName(QStringLiteral("ZELMORA"));
    // The pictures live in this static library; without a reference the linker drops them.
    Q_INIT_RESOURCE(assets);
    // The Windows fonts the windows ask for, and faces that draw U+005C as the yen sign.
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PMincho"), QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho"));
    app.setFont(pGothic(9));

    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto *qt = new QTranslator(&app);
    // If the load fails, the translator stays uninstalled and Qt's own texts keep their built-in
    // English.
    if (qt->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);

    app.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    app.installEventFilter(new HelpKey(&app));
}
