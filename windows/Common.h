#pragma once
// What every window shares: twips, controls at twip rectangles, fonts,
// timers, and opening and closing windows in an order that keeps the program alive.
#include "DataFolders.h"
#include "Module1.h"
#include "Random.h"
#include <QApplication>
#include <QFont>
#include <QTimer>
#include <QWidget>
#include <functional>

class QMessageBox;
class QPlainTextEdit;

// The one game state and random source of the running program.
Module1 &game();
Random &rnd();

// 15 twips are one pixel at 96 dpi.
constexpr int tw(int twips) { return (twips >= 0 ? twips + 7 : twips - 7) / 15; }
constexpr int toTwips(int px) { return px * 15; }

// A control with its name, at a twip rectangle of its parent's client area.
template <class W>
W *place(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    W *w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return w;
}

// A multi-line text box as the windows draw one: disabled, no scroll bars,
// a narrow margin, grey text on the usual white.
QPlainTextEdit *disabledTextBox(QWidget *parent, const QString &name, int left, int top, int width, int height, bool locked);
// Shows a text whose line breaks are CR LF. The box is rewritten only when
// its text changes, which keeps the refresh timers nearly free.
void showText(QPlainTextEdit *box, const QString &crlfText);

// Fonts by their Windows names and point sizes; the size is set in pixels at
// 96 dpi so that texts fill their twip rectangles as designed.
QFont vbFont(const QString &family, double points, bool bold = false, bool italic = false);
inline QFont pGothic(double pt, bool bold = false, bool italic = false) { return vbFont(QStringLiteral("MS PGothic"), pt, bold, italic); }
inline QFont pMincho(double pt, bool bold = false) { return vbFont(QStringLiteral("MS PMincho"), pt, bold); }

// Every window: a top-level widget built afresh at each opening.
class VbForm : public QWidget {
    Q_OBJECT
public:
    enum Border { FixedSingle, Sizeable };
    explicit VbForm(const QString &name);

    virtual void Form_Load() {}

protected:
    // Caption, border, close box, design position and client size in twips.
    void setupWindow(const QString &caption, Border border, bool closeBox, int left, int top, int width, int height);
    // A timer that starts when the window opens (precise when under 100 ms).
    QTimer *makeTimer(const QString &name, int ms);
    void closeEvent(QCloseEvent *e) override;

private:
    friend void openedForm(VbForm *);
    bool userMayClose_ = true;
    QList<QTimer *> timers_;
};

// Opens a window: built, loaded, shown, timers running.
void openedForm(VbForm *f);
template <class F>
F *openForm()
{
    F *f = new F;
    openedForm(f);
    return f;
}

// The open instance of a window, or nullptr.
template <class F>
F *findForm()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (F *f = qobject_cast<F *>(w); f && f->isVisible() && !f->property("zelmoraClosed").toBool())
            return f;
    return nullptr;
}

// Runs again once w is first on the screen: a window manager frames a
// window only then, and stacking by frame geometry needs the frame.
void whenOnScreen(QWidget *w, QObject *context, std::function<void()> again);

// Closes a window the program is done with (it is deleted after).
void closeForm(QWidget *f);

// The data folder, where the music, the help and the sample table are
// (DataFolders.h). Tests point it and the ranking folder at a temporary folder.
QString programFolder();
void setProgramFolder(const QString &dir);

// Tests may run every timer faster; the program never does.
void setTimerScale(double scale);

// Ends the program at once: every window closes, nothing is saved.
void endProgram();

// The system beep. beepCount lets tests see it.
void systemBeep();
int beepCount();

// Message boxes with the application title ZELMORA, Qt's own widgets so that
// a test can answer them.
bool askYesNo(QWidget *parent, const QString &text);
void showError(QWidget *parent, const QString &text);

// An open or save file dialog with a filter of the form "name|pattern".
// Returns the chosen file's full path, or an empty text when cancelled.
QString fileDialog(QWidget *parent, const QString &filter, bool save);

// Fonts, translation and default font of the application.
void setupApplication(QApplication &app);

// F1: the rules help.
void showHelp();
