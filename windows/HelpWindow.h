#pragma once
#include <QPointer>
#include <QTextBrowser>

// The rules, beside the game's windows. It is no game window, and it does
// not count as an open window when the last game window closes: the
// program still ends then.
class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    HelpWindow(const QString &html, QWidget *parent);
    void showContents();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

// F1: shows the rules at their contents, opening them from the help file in
// folder when help is not open. Over a modal dialog the rules open as that
// dialog's own window, so that they can be scrolled and closed while it is up.
void showHelp(QPointer<HelpWindow> &help, const QString &folder);
