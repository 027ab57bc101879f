#include "EditorWindow.h"
#include "Dialogs.h"
#include "EventFile.h"
#include "TableCheck.h"
#include "TextBoxes.h"
#include "Twips.h"
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

constexpr int kPriceLength = 5;

// A double quote would end its field in the file; the closing curly quote
// reads back as itself, so the text is stored as it is shown.
const QChar kQuote = u'"';
const QChar kStoredQuote = u'\u201D';

// The reverse of what showText does: "a\nb" becomes "a\r\nb". Without it a description of several
// lines would differ from kept_ though nobody had edited it.
QString forTable(const QString &text)
{
    QString s = text;
    s.replace(u'\n', QStringLiteral("\r\n"));
    return s;
}

QString fileNameShown(const QString &path) { return QDir::toNativeSeparators(path); }

// The changes Ctrl+Z can put back; the oldest go first.
constexpr std::size_t kMostUndoable = 100;
// The fields a change is typed in: the prices, the no change boxes, the description.
constexpr int kDescriptionField = 2 * kAssets;

// A field keeps no undo of its own: Ctrl+Z in it is the editor's, which
// knows of the page and of a proposal applied.
class UndoIsTheEditors : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(e)->matches(QKeySequence::Undo)) {
            e->ignore();
            return true;
        }
        return false;
    }
};

} // namespace

EditorWindow::EditorWindow(const EventTable &table, const std::array<QString, kAssets> &assetName, double timerScale,
                           const QString &dialogFolder)
    : GameWindow(QStringLiteral("Form7"), timerScale), document_(table), assetName_(assetName), dialogFolder_(dialogFolder)
{
    setupWindow(tr("イベント発生内容エディタ"), FixedSingle, true, 1425, 1740, 5580, 2310);
    QPixmap none(16, 16);
    none.fill(Qt::transparent);
    setWindowIcon(QIcon(none));

    // The menu bar stands above the client area, as on Windows, so the
    // window grows by its height and the controls sit in a client widget below it.
    menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menu"));
    fileMenu = menu->addMenu(tr("メニュー"));
    fileMenu->setObjectName(QStringLiteral("m1"));
    saveAction = fileMenu->addAction(tr("セーブ"));
    saveAction->setObjectName(QStringLiteral("m2"));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    loadAction = fileMenu->addAction(tr("ロード"));
    loadAction->setObjectName(QStringLiteral("m3"));
    loadAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    leaveAction = fileMenu->addAction(tr("やめる"));
    leaveAction->setObjectName(QStringLiteral("m4"));
    leaveAction->setShortcut(QKeySequence(Qt::Key_F2));
    // A menu of its own beside the designed one.
    checkMenu = menu->addMenu(tr("検証"));
    checkMenu->setObjectName(QStringLiteral("checkMenu"));
    labAction = checkMenu->addAction(tr("バランス検証"));
    labAction->setObjectName(QStringLiteral("balanceLab"));
    labAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    const int bar = menu->sizeHint().height();
    menu->setGeometry(0, 0, tw(5580), bar);
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(0, bar, tw(5580), tw(2310));
    setFixedSize(tw(5580), tw(2310) + bar);

    pageSlider = place<QScrollBar>(client, QStringLiteral("HScroll1"), 840, 210, 4635, 330);
    pageSlider->setOrientation(Qt::Horizontal);
    pageSlider->setRange(0, kEvents - 1);
    pageSlider->setSingleStep(1);
    pageSlider->setPageStep(1);
    pageSlider->setValue(1);

    pageLabel = place<QLabel>(client, QStringLiteral("Label2"), 2205, 0, 1695, 225);
    pageLabel->setAlignment(Qt::AlignCenter);
    pageLabel->setText(tr("現在／最大"));

    descriptionLabel = place<QLabel>(client, QStringLiteral("Label1"), -105, 420, 960, 225);
    descriptionLabel->setAlignment(Qt::AlignCenter);
    descriptionLabel->setText(tr("内容"));

    descriptionBox = place<QPlainTextEdit>(client, QStringLiteral("Text1"), 0, 735, 5475, 540);
    descriptionBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    descriptionBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    descriptionBox->setTabChangesFocus(true);

    static const int panelLeft[kAssets] = {0, 1365, 2730, 4095};
    for (int j = 0; j < kAssets; ++j) {
        const QString ix = QStringLiteral("(%1)").arg(j);
        assetPanels[j] = place<QFrame>(client, QStringLiteral("Picture1") + ix, panelLeft[j], 1365, 1380, 855);
        assetPanels[j]->setFrameStyle(QFrame::Panel | QFrame::Sunken);

        assetLabels[j] = place<QLabel>(assetPanels[j], QStringLiteral("ndab") + ix, 0, 0, 1380, 225);
        assetLabels[j]->setAlignment(Qt::AlignCenter);

        noChangeBoxes[j] = place<QCheckBox>(assetPanels[j], QStringLiteral("Check1") + ix, 105, 210, 1275, 225);
        noChangeBoxes[j]->setText(tr("変動しない"));

        priceBoxes[j] = place<QLineEdit>(assetPanels[j], QStringLiteral("kaka") + ix, 105, 420, 1065, 330);
        priceBoxes[j]->setAlignment(Qt::AlignCenter);
        priceBoxes[j]->setMaxLength(kPriceLength);

        connect(noChangeBoxes[j], &QCheckBox::toggled, this, [this, j] {
            onNoChangeToggled(j);
            noteTyped(kAssets + j);
        });
        connect(priceBoxes[j], &QLineEdit::textChanged, this, [this, j] { noteTyped(j); });
        QLineEdit *box = priceBoxes[j];
        connect(box, &QLineEdit::textChanged, this, [box](const QString &text) {
            if (!text.contains(kQuote))
                return;
            const int at = box->cursorPosition();
            box->setText(QString(text).replace(kQuote, kStoredQuote));
            box->setCursorPosition(at);
        });
    }

    connect(descriptionBox, &QPlainTextEdit::textChanged, this, [this] {
        QTextDocument *doc = descriptionBox->document();
        for (QTextCursor c = doc->find(QString(kQuote)); !c.isNull(); c = doc->find(QString(kQuote), c))
            c.insertText(QString(kStoredQuote));
        noteTyped(kDescriptionField);
    });
    // A key of its own, no menu entry: the designed menu stays as it is.
    undoAction = new QAction(this);
    undoAction->setObjectName(QStringLiteral("undo"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    addAction(undoAction);
    connect(undoAction, &QAction::triggered, this, &EditorWindow::undo);
    auto *undoFilter = new UndoIsTheEditors(this);
    descriptionBox->installEventFilter(undoFilter);
    for (QLineEdit *box : priceBoxes)
        box->installEventFilter(undoFilter);
    connect(pageSlider, &QScrollBar::valueChanged, this, &EditorWindow::onPageChanged);
    connect(saveAction, &QAction::triggered, this, &EditorWindow::onSave);
    connect(loadAction, &QAction::triggered, this, &EditorWindow::onLoad);
    connect(leaveAction, &QAction::triggered, this, &EditorWindow::onLeave);
    connect(labAction, &QAction::triggered, this, [this] { emit balanceLabRequested(shownTable(), kept_); });
}

void EditorWindow::load()
{
    page_ = 1;
    kept_ = document_;
    undoable_.clear();
    for (int j = 0; j < kAssets; ++j)
        assetLabels[j]->setText(assetName_[j]);
    showPage();
}

void EditorWindow::showPage()
{
    const QScopedValueRollback showing(showingPage_, true);
    const auto &event = document_[page_];
    for (int j = 0; j < kAssets; ++j) {
        noChangeBoxes[j]->setChecked(false);
        priceBoxes[j]->setEnabled(true);
        // The length limit is for typing only: a longer price read from a
        // file is shown whole, so turning the page does not cut it.
        priceBoxes[j]->setMaxLength(qMax(kPriceLength, int(event[j].size())));
        priceBoxes[j]->setText(event[j]);
        // Only the exact text "-1" is no change; "-1.0" stays a price here.
        if (event[j] == noChangeMark()) {
            priceBoxes[j]->setEnabled(false);
            priceBoxes[j]->setText(QString());
            noChangeBoxes[j]->setChecked(true);
        }
    }
    showText(descriptionBox, event[kDescriptionColumn]);
    shownBefore_ = shownTable();
    typingIn_ = -1;
}

// Writes into the table it is given, at page_, so the caller chooses between changing the real
// table and a copy.
void EditorWindow::keepPage(EventTable &table) const
{
    auto &event = table[page_];
    // A ticked box wins over whatever text its field still holds.
    for (int j = 0; j < kAssets; ++j)
        event[j] = noChangeBoxes[j]->isChecked() ? noChangeMark() : priceBoxes[j]->text();
    event[kDescriptionColumn] = forTable(descriptionBox->toPlainText());
}

EventTable EditorWindow::shownTable() const
{
    EventTable shown = document_;
    keepPage(shown);
    return shown;
}

void EditorWindow::tellEdited()
{
    if (!showingPage_)
        emit tableEdited(shownTable(), kept_);
}

void EditorWindow::noteTyped(int field)
{
    if (showingPage_)
        return;
    if (field != typingIn_) {
        undoable_.push_back({shownBefore_, page_});
        if (undoable_.size() > kMostUndoable)
            undoable_.erase(undoable_.begin());
        typingIn_ = field;
    }
    shownBefore_ = shownTable();
    tellEdited();
}

bool EditorWindow::applyEdits(const std::vector<PriceEdit> &edits)
{
    keepPage();
    for (const PriceEdit &e : edits)
        if (e.square < 1 || e.square >= kEvents || e.asset < 0 || e.asset >= kAssets
            || document_[size_t(e.square)][size_t(e.asset)] != e.before)
            return false;
    if (edits.empty())
        return false;
    showEventPage(edits.front().square);
    undoable_.push_back({document_, page_});
    if (undoable_.size() > kMostUndoable)
        undoable_.erase(undoable_.begin());
    for (const PriceEdit &e : edits)
        document_[size_t(e.square)][size_t(e.asset)] = e.after;
    showPage();
    tellEdited();
    return true;
}

bool EditorWindow::canUndo() const
{
    const EventTable shown = shownTable();
    return std::any_of(undoable_.begin(), undoable_.end(), [&](const Change &c) { return c.table != shown; });
}

bool EditorWindow::undo()
{
    keepPage();
    // Typing put back by hand leaves its change undoing nothing: it goes with the one before.
    while (!undoable_.empty() && undoable_.back().table == document_)
        undoable_.pop_back();
    if (undoable_.empty())
        return false;
    const Change c = std::move(undoable_.back());
    undoable_.pop_back();
    showEventPage(c.page);
    document_ = c.table;
    showPage();
    tellEdited();
    return true;
}

void EditorWindow::onPageChanged()
{
    // The slider has already moved, but the boxes and page_ still belong to the old page, so it
    // must be kept before page_ changes.
    keepPage();
    // Events count from 0, so the last number shown is kEvents - 1.
    pageLabel->setText(QString::number(pageSlider->value()) + tr(" ／ ") + QString::number(kEvents - 1));
    page_ = pageSlider->value();
    showPage();
}

void EditorWindow::onNoChangeToggled(int j)
{
    // Only the field's state changes, not its text: a price typed before ticking is back when the
    // box is unticked, as long as the page is not turned.
    priceBoxes[j]->setEnabled(!noChangeBoxes[j]->isChecked());
}

void EditorWindow::onSave() { saveTable(); }

bool EditorWindow::saveTable()
{
    keepPage();
    // A table that would play oddly, or not at all, may still be saved once
    // the author has heard why: the file is theirs to mend later.
    const QList<TableFinding> findings = checkTable(document_, assetName_);
    if (!findings.isEmpty()) {
        QStringList warnings;
        for (const TableFinding &f : findings)
            warnings << f.message;
        const qsizetype shown = 10;
        QString text = (firstRefusal(findings) ? tr("この内容のファイルでは、ゲームを始められません。\n\n")
                                               : tr("この内容には気になるところがあります。\n\n"))
            + warnings.mid(0, shown).join(u'\n');
        if (warnings.size() > shown)
            text += tr("\n（ほか%1件）").arg(warnings.size() - shown);
        if (!askYesNo(this, text + tr("\n\nこのまま保存しますか？")))
            return false;
    }
    const QString path = chooseTableFile(tr("txtﾌｧｲﾙ|*.txt"), true);
    if (path.isEmpty())
        return false;
    const QString failed = tr("「%1」に保存できませんでした。\n").arg(fileNameShown(path));
    const EventTable &table = document_;
    const FileResult r = writeEventFile(path, table);
    if (!r.ok()) {
        showError(this, failed + r.error);
        return false;
    }
    kept_ = table;
    tellEdited();
    return true;
}

QString EditorWindow::chooseTableFile(const QString &filter, bool save)
{
    const QString folder = dialogFolder_;
    const QString path = chooseFile(this, filter, save, dialogFolder_);
    if (dialogFolder_ != folder)
        emit dialogFolderChanged(dialogFolder_);
    return path;
}

bool EditorWindow::settleUnsavedEdits()
{
    // The page shown counts as edited, though leaving does not commit it.
    if (shownTable() == kept_)
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("ZELMORA"), tr("変更を保存しますか？"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return saveTable();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void EditorWindow::closeEvent(QCloseEvent *e)
{
    // The close box; the program marks its own closing first, and asks nothing then.
    if (!isClosed(this) && !settleUnsavedEdits()) {
        // Ignoring the event leaves the window open with its edits.
        e->ignore();
        return;
    }
    GameWindow::closeEvent(e);
}

void EditorWindow::onLoad()
{
    // A table loaded takes the place of the one shown, as leaving does.
    if (!settleUnsavedEdits())
        return;
    const QString path = chooseTableFile(tr("txtﾌｧｲﾙ |*.txt"), false);
    if (path.isEmpty())
        return;
    // The reader fills the table only when the whole file could be read.
    EventTable table = document_;
    const FileResult r = readEventFile(path, table);
    if (!r.ok()) {
        showError(this, tr("「%1」を読み込めませんでした。\n").arg(fileNameShown(path)) + r.error);
        return;
    }
    emit tableLoaded(table);
}

// Goes through the slider, so onPageChanged keeps the old page first. A number out of range goes
// to the nearest end, -3 to 0, and the page already shown causes no change.
void EditorWindow::showEventPage(int event) { pageSlider->setValue(qBound(0, event, kEvents - 1)); }

void EditorWindow::onLeave()
{
    // The signal only reports the wish to leave; this window does not close itself here.
    if (settleUnsavedEdits())
        emit left();
}
