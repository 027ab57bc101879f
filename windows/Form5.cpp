#include "Form5.h"
#include "Cp932.h"
#include "EventFile.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form6.h"
#include "Ranking.h"
#include "Text.h"
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QValidator>

namespace {

// The ranking file stores the name between double quotes in code page 932,
// so a quote or a character outside it could not be read back.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        if (input.contains(u'"') || !cp932::firstUnstorable(input).isEmpty())
            return Invalid;
        return Acceptable;
    }
};

} // namespace

Form5::Form5() : VbForm(QStringLiteral("Form5"))
{
    setupWindow(QStringLiteral("選んでください"), FixedSingle, false, 1425, 1455, 6270, 2850);

    Label1 = place<QLabel>(this, QStringLiteral("Label1"), 105, 105, 5895, 435);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(pMincho(15.75, true));
    Label1->setText(QStringLiteral("ＧＡＭＥ　　ＳＥＬＥＣＴ"));

    Label2 = place<QLabel>(this, QStringLiteral("Label2"), 105, 525, 3375, 225);
    Label2->setFont(pGothic(9.75, true));
    Label2->setText(QStringLiteral("スタート時の資金設定"));

    Label3 = place<QLabel>(this, QStringLiteral("Label3"), 3570, 525, 2430, 225);
    Label3->setText(QStringLiteral("100000円～1000000円"));

    HScroll1 = place<QScrollBar>(this, QStringLiteral("HScroll1"), 105, 735, 5895, 330);
    HScroll1->setOrientation(Qt::Horizontal);
    HScroll1->setRange(10, 100);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->setValue(10);

    Label4 = place<QLabel>(this, QStringLiteral("Label4"), 210, 1155, 5790, 330);
    Label4->setFont(pGothic(11.25, true));
    Label4->setText(QStringLiteral("固定ルール：プレイヤーは4人です（あなた＆ＣＯＰ3人）"));

    Text1 = place<QPlainTextEdit>(this, QStringLiteral("Text1"), 210, 1470, 5790, 855);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Label5 = place<QLabel>(this, QStringLiteral("Label5"), 210, 2520, 1590, 225);
    Label5->setText(QStringLiteral("名前を決めるべし→"));

    Text2 = place<QLineEdit>(this, QStringLiteral("Text2"), 2100, 2415, 855, 330);
    Text2->setMaxLength(8);
    Text2->setValidator(new NameValidator(Text2));
    Text2->setText(QStringLiteral("名無し様"));

    Command1 = place<QPushButton>(this, QStringLiteral("Command1"), 3885, 2415, 2115, 330);
    Command1->setText(QStringLiteral("始めるよ"));
    // No game without an event table read whole.
    Command1->setEnabled(false);

    Timer1 = makeTimer(QStringLiteral("Timer1"), 1);

    connect(Timer1, &QTimer::timeout, this, &Form5::Timer1_Timer);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form5::HScroll1_Change);
    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
}

void Form5::Form_Load()
{
    game().startMoney = HScroll1->value();
    // A missing or empty file is an empty ranking; a damaged one shows what
    // could be read, and is kept as ranking.dat.bak before the next save.
    readRanking(rankingFolder(MakeFolder::No) + QStringLiteral("/ranking.dat"), game().ranking);

    QString text = QStringLiteral("金の王者 ランキング ＢＥＳＴ30") + game().crlf;
    for (int k = 0; k < 30; ++k)
        text += str(k + 1) + QStringLiteral("位") + game().ranking[k] + game().crlf;
    showText(Text1, text);
}

void Form5::Timer1_Timer()
{
    // Stopped first: the dialog's own event loop would tick it again.
    Timer1->stop();
    for (;;) {
        const QString path = fileDialog(this, QStringLiteral("txtﾌｧｲﾙ |*.txt"), false);
        if (path.isEmpty()) {
            openForm<Form4>();
            closeForm(this);
            return;
        }
        const QString reason = readEvents(path);
        if (reason.isEmpty()) {
            Command1->setEnabled(true);
            return;
        }
        showError(this, QStringLiteral("イベントファイル「%1」は使えません。\n%2")
                            .arg(QDir::toNativeSeparators(path), reason));
    }
}

QString Form5::readEvents(const QString &path)
{
    // The game's table changes only once the whole file has been read and checked.
    EventTable table = game().eventTable;
    const FileResult r = readEventFile(path, table);
    if (!r.ok)
        return r.error;
    const QString unplayable = unplayablePrice(table, game().assetName);
    if (!unplayable.isEmpty())
        return unplayable;
    game().eventTable = table;
    return QString();
}

void Form5::HScroll1_Change(int value)
{
    game().startMoney = value;
    Label3->setText(str(qint64(value) * 10000) + u'\\');
}

void Form5::Command1_Click()
{
    // Enabled once an event table was read whole.
    if (!Command1->isEnabled())
        return;
    game().startMoney = HScroll1->value();
    game().newGame(Text2->text(), rnd());
    openForm<Form6>();
    openForm<Form3>();
    openForm<Form2>();
    closeForm(this);
}
