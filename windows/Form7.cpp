/*
 * Edits the game's event table in place, one row per page. unko copies the row numbered page into
 * the controls and hozon copies the controls back, so page must name the row on screen whenever
 * hozon runs. Turning the page stores the old row before showing the new one. Saving stores the
 * visible row, checks every field for characters the file cannot hold, and only then writes.
 * Loading replaces the table and reopens the editor.
 */
#include "Form7.h"
#include "Cp932.h"
#include "EventFile.h"
#include "Form4.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int kPriceLength = 5;

// A double quote would end its field in the file; the closing curly quote
// reads back as itself, so the text is stored as it is shown.
const QChar kQuote = u'"';
const QChar kStoredQuote = u'\u201D';

// The text box gives line ends as a single \n, while the table keeps \r\n: "a\nb" is stored as
// "a\r\nb". Use it only on text without \r\n, or the \r would be doubled.
QString forTable(const QString &text)
{
    QString s = text;
    s.replace(u'\n', QStringLiteral("\r\n"));
    return s;
}

QString fileNameShown(const QString &path) { return QDir::toNativeSeparators(path); }

} // namespace

Form7::Form7() : VbForm(QStringLiteral("Form7"))
{
    setupWindow(QStringLiteral("イベント発生内容エディタ"), FixedSingle, true, 1425, 1740, 5580, 2310);
    QPixmap none(16, 16);
    none.fill(Qt::transparent);
    setWindowIcon(QIcon(none));

    // The menu bar stands above the client area, as on Windows, so the
    // window grows by its height and the controls sit in a client widget below it.
    menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menu"));
    m1 = menu->addMenu(QStringLiteral("メニュー"));
    m1->setObjectName(QStringLiteral("m1"));
    m2 = m1->addAction(QStringLiteral("セーブ"));
    m2->setObjectName(QStringLiteral("m2"));
    m2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m3 = m1->addAction(QStringLiteral("ロード"));
    m3->setObjectName(QStringLiteral("m3"));
    m3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m4 = m1->addAction(QStringLiteral("やめる"));
    m4->setObjectName(QStringLiteral("m4"));
    m4->setShortcut(QKeySequence(Qt::Key_F2));
    // Asked once the menu has been added, since the hint is worked out from the bar's entries. The
    // same height then moves the client widget down and enlarges the window.
    const int bar = menu->sizeHint().height();
    menu->setGeometry(0, 0, tw(5580), bar);
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(0, bar, tw(5580), tw(2310));
    setFixedSize(tw(5580), tw(2310) + bar);

    HScroll1 = place<QScrollBar>(client, QStringLiteral("HScroll1"), 840, 210, 4635, 330);
    HScroll1->setOrientation(Qt::Horizontal);
    // The value is used directly as the row index, so the table must have rows 0 to 36.
    HScroll1->setRange(0, 36);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    // Set before valueChanged is connected: the handler starts with hozon, which would read
    // controls that do not exist yet.
    HScroll1->setValue(1);

    Label2 = place<QLabel>(client, QStringLiteral("Label2"), 2205, 0, 1695, 225);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setText(QStringLiteral("現在／最大"));

    Label1 = place<QLabel>(client, QStringLiteral("Label1"), -105, 420, 960, 225);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setText(QStringLiteral("内容"));

    Text1 = place<QPlainTextEdit>(client, QStringLiteral("Text1"), 0, 735, 5475, 540);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTabChangesFocus(true);

    static const int panelLeft[kAssets] = {0, 1365, 2730, 4095};
    for (int j = 0; j < kAssets; ++j) {
        const QString ix = QStringLiteral("(%1)").arg(j);
        Picture1[j] = place<QFrame>(client, QStringLiteral("Picture1") + ix, panelLeft[j], 1365, 1380, 855);
        Picture1[j]->setFrameStyle(QFrame::Panel | QFrame::Sunken);

        ndab[j] = place<QLabel>(Picture1[j], QStringLiteral("ndab") + ix, 0, 0, 1380, 225);
        ndab[j]->setAlignment(Qt::AlignCenter);

        Check1[j] = place<QCheckBox>(Picture1[j], QStringLiteral("Check1") + ix, 105, 210, 1275, 225);
        Check1[j]->setText(QStringLiteral("変動しない"));

        kaka[j] = place<QLineEdit>(Picture1[j], QStringLiteral("kaka") + ix, 105, 420, 1065, 330);
        kaka[j]->setAlignment(Qt::AlignCenter);
        kaka[j]->setMaxLength(kPriceLength);

        // toggled also fires when unko changes the tick, so the price box follows the check box in
        // both cases.
        connect(Check1[j], &QCheckBox::toggled, this, [this, j] { Check1_Click(j); });
        QLineEdit *box = kaka[j];
        connect(box, &QLineEdit::textChanged, this, [box](const QString &text) {
            if (!text.contains(kQuote))
                return;
            const int at = box->cursorPosition();
            // setText fires textChanged again, but that inner call finds no quote and returns. One
            // character replaces one, so the saved cursor position still fits; without restoring
            // it the cursor would jump to the end.
            box->setText(QString(text).replace(kQuote, kStoredQuote));
            box->setCursorPosition(at);
        });
    }

    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        QTextDocument *doc = Text1->document();
        // Each hit comes back selected, so insertText replaces just that character and leaves the
        // rest of the document alone. The stored quote does not match the search, so the loop
        // ends.
        for (QTextCursor c = doc->find(QString(kQuote)); !c.isNull(); c = doc->find(QString(kQuote), c))
            c.insertText(QString(kStoredQuote));
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form7::HScroll1_Change);
    connect(m2, &QAction::triggered, this, &Form7::m2_Click);
    connect(m3, &QAction::triggered, this, &Form7::m3_Click);
    connect(m4, &QAction::triggered, this, &Form7::m4_Click);
}

void Form7::Form_Load()
{
    // Matches the scroll bar's starting value, so the first page turn stores into the row that was
    // on screen.
    page = 1;
    for (int j = 0; j < kAssets; ++j)
        ndab[j]->setText(game().assetName[j]);
    unko();
}

void Form7::unko()
{
    const auto &event = game().eventTable[page];
    for (int j = 0; j < kAssets; ++j) {
        Check1[j]->setChecked(false);
        kaka[j]->setEnabled(true);
        // The length limit is for typing only: a longer price read from a
        // file is shown whole, so turning the page does not cut it.
        kaka[j]->setMaxLength(qMax(kPriceLength, int(event[j].size())));
        // setText cuts at the limit, so the limit has to be set first. A price of seven characters
        // raises it to 7 for this page; one of three puts it back to 5.
        kaka[j]->setText(event[j]);
        // Only the exact text "-1" is no change; "-1.0" stays a price here.
        if (event[j] == QStringLiteral("-1")) {
            kaka[j]->setEnabled(false);
            // The marker is not shown as a price: if the author clears the tick, the box starts
            // empty.
            kaka[j]->setText(QString());
            Check1[j]->setChecked(true);
        }
    }
    showText(Text1, event[4]);
}

// A tick wins over the box: with 120 typed and the tick set, "-1" is stored and the 120 is lost. A
// "-1" typed without the tick is stored the same way, so the page comes back ticked.
void Form7::hozon()
{
    auto &event = game().eventTable[page];
    for (int j = 0; j < kAssets; ++j)
        event[j] = Check1[j]->isChecked() ? QStringLiteral("-1") : kaka[j]->text();
    event[4] = forTable(Text1->toPlainText());
}

void Form7::HScroll1_Change()
{
    // Must come before page changes. Going from 3 to 4, the controls still hold event 3 and go to
    // row 3; only then is row 4 shown.
    hozon();
    Label2->setText(QString::number(HScroll1->value()) + QStringLiteral(" ／ 36"));
    page = HScroll1->value();
    unko();
}

void Form7::Check1_Click(int j)
{
    kaka[j]->setEnabled(!Check1[j]->isChecked());
}

void Form7::m2_Click()
{
    // The table otherwise learns of edits only on a page turn, so the visible page is stored
    // first. It stays stored even if the dialog is cancelled.
    hozon();
    const QString path = fileDialog(this, QStringLiteral("txtﾌｧｲﾙ|*.txt"), true);
    if (path.isEmpty())
        return;
    const QString failed = QStringLiteral("「%1」に保存できませんでした。\n").arg(fileNameShown(path));
    // Name the event and the field, so the author can find the character.
    const EventTable &table = game().eventTable;
    // The whole table is checked before the file is written, so a character that cannot be stored
    // leaves the file on disk untouched.
    for (int i = 0; i < kEvents; ++i) {
        for (int j = 0; j < kEventColumns; ++j) {
            const QString bad = cp932::firstUnstorable(table[i][j]);
            if (bad.isEmpty())
                continue;
            const QString field = j < kAssets ? game().assetName[j] : QStringLiteral("内容");
            // toUcs4 joins a surrogate pair into one code point, so the message shows one number;
            // short ones are padded, E9 becoming 00E9.
            const char32_t code = bad.toUcs4().value(0);
            // arg fills the literal before failed is put in front, so a "%1" within the path is
            // left as it is.
            showError(this, failed + QStringLiteral("イベント%1の%2にある文字「%3」（U+%4）はシフトJIS（コードページ932）で書き込めません。")
                                         .arg(i)
                                         .arg(field, bad,
                                              QString::number(uint(code), 16).toUpper().rightJustified(4, u'0')));
            return;
        }
    }
    const FileResult r = writeEventFile(path, table);
    if (!r.ok())
        showError(this, failed + r.error);
}

void Form7::m3_Click()
{
    const QString path = fileDialog(this, QStringLiteral("txtﾌｧｲﾙ |*.txt"), false);
    if (path.isEmpty())
        return;
    // The reader fills the table only when the whole file could be read.
    const FileResult r = readEventFile(path, game().eventTable);
    // hozon is not called here: the controls still show the old page and would overwrite a row
    // just read.
    if (!r.ok()) {
        showError(this, QStringLiteral("「%1」を読み込めませんでした。\n").arg(fileNameShown(path)) + r.error);
        return;
    }
    // Opened before this window closes, as Qt by default quits when the last window closes.
    openForm<Form7>();
    closeForm(this);
}

void Form7::m4_Click()
{
    openForm<Form4>();
    closeForm(this);
}
