/*
 * Builds the greyed text boxes the windows use and fills boxes without needless rewrites.
 */
#include "TextBoxes.h"
#include "Twips.h"
#include <QPlainTextEdit>

QPlainTextEdit *disabledTextBox(QWidget *parent, const QString &name, int left, int top, int width, int height, bool locked)
{
    auto *t = place<QPlainTextEdit>(parent, name, left, top, width, height);
    t->setEnabled(false);
    t->setReadOnly(locked);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->document()->setDocumentMargin(1);
    QPalette pal = t->palette();
    // A style may give disabled boxes a different background; copying the active Base colour
    // prevents that.
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Active, QPalette::Base));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    t->setPalette(pal);
    return t;
}

void showText(QPlainTextEdit *box, const QString &text)
{
    // The box hands back its text with bare "\n", so an unconverted "a\r\nb" would differ on each
    // call and be rewritten.
    const QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (box->toPlainText() != shown)
        box->setPlainText(shown);
}
