/*
 * Ends a game: settles it, shows one column per player with the winner and the playing time, and
 * enters the result in the ranking file. All of this happens in Form_Load, so each load settles
 * and records again; the button only leads back to Form4.
 */
#include "Form8.h"
#include "Form4.h"
#include "Ranking.h"
#include "Settlement.h"
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

Form8::Form8() : VbForm(QStringLiteral("Form8"))
{
    setupWindow(QStringLiteral("決算！！"), Sizeable, true, 1425, 1455, 7140, 5295);
    // No window icon: a blank one, or the application's icon would show.
    QPixmap blank(16, 16);
    // A new pixmap has undefined pixels until it is filled.
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));

    const int left[4] = {0, 1785, 3570, 5355};
    for (int i = 0; i < 4; ++i)
        KLL[i] = place<QPlainTextEdit>(this, QStringLiteral("KLL(%1)").arg(i), left[i], 0, 1800, 3270);

    Label1 = place<QLabel>(this, QStringLiteral("Label1"), 315, 3360, 6525, 1380);
    Label1->setFont(pGothic(12, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);

    Label2 = place<QLabel>(this, QStringLiteral("Label2"), 105, 4935, 2325, 330);
    Label2->setFont(pGothic(12, true));

    Command1 = place<QPushButton>(this, QStringLiteral("Command1"), 2730, 4935, 2010, 330);
    Command1->setText(QStringLiteral("Ｔｈｅ　Ｅｎｄ"));

    connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
}

void Form8::Form_Load()
{
    Module1 &m = game();
    const Settlement s = settle(m);
    for (int i = 0; i < 4; ++i)
        showText(KLL[i], s.column[i]);
    // The winner text breaks its lines with the game's own crlf string, which is turned into the
    // plain \n for the label. The replacement works on a copy.
    Label1->setText(QString(winnerText(m, s.winner)).replace(m.crlf, QStringLiteral("\n")));
    Label2->setText(playTimeText(m));

    const QString path = rankingFolder() + QStringLiteral("/ranking.dat");
    QString err;
    if (!rnki(m, path, QDate::currentDate(), &err)) {
        // The save is atomic, so the old ranking is still there. Tell the
        // player once the settlement is on the screen.
        const QString text = QStringLiteral("ランキングを %1 に保存できませんでした。\n%2").arg(QDir::toNativeSeparators(path), err);
        // A zero delay waits until control is back in the event loop. The message is captured by
        // value because err is gone by then, and with this as context the call is dropped if the
        // form is deleted first.
        QTimer::singleShot(0, this, [this, text] { showError(this, text); });
    }
}

void Form8::Command1_Click()
{
    openForm<Form4>();
    closeForm(this);
}
