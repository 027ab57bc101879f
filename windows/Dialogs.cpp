#include "Dialogs.h"
#include <QApplication>
#include <QCoreApplication>
#include "FileAccess.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Why a file typed into the open dialog is not there, when the folder holds
// files whose names are not UTF-8; empty when it holds none.
QString unlistedFileMessage(const QString &path)
{
    const QFileInfo typed(path);
    const QStringList unlisted = namesNotInUtf8(typed.absolutePath());
    if (unlisted.isEmpty())
        return QString();
    QStringList shown;
    for (const QString &name : unlisted)
        shown << shownPath(name);
    if (shown.contains(typed.fileName()))
        return QCoreApplication::translate("Dialogs", "「%1」は、ファイル名の文字コードがUTF-8ではない（古いWindowsのシフトJISの名前のままの）ため、開けません。\n"
                              "ファイルの名前を付け直してから、もう一度選んでください。")
            .arg(typed.fileName());
    constexpr qsizetype kNamesShown = 5;
    QStringList names = shown.mid(0, kNamesShown);
    if (shown.size() > kNamesShown)
        names << QCoreApplication::translate("Dialogs", "ほか%1個").arg(shown.size() - kNamesShown);
    return QCoreApplication::translate("Dialogs", "「%1」が見つかりません。\n"
                          "このフォルダには、ファイル名の文字コードがUTF-8ではないため一覧に出ないファイルがあります（%2）。\n"
                          "それを開くには、ファイルの名前を付け直してください。")
        .arg(typed.fileName(), names.join(QCoreApplication::translate("Dialogs", "、")));
}

// A dialog run to its end, after which the keys go back to the window that
// asked, as a window manager gives them back: without one they would go to
// no window, and a player without a mouse could not go on.
int runDialog(QDialog &dialog, QWidget *parent)
{
    const int result = dialog.exec();
    if (!parent || !parent->window()->isVisible())
        return result;
    // Under another dialog still open it waits for that one.
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == parent->window())
        parent->window()->activateWindow();
    return result;
}

// Qt neither lists nor opens a file whose name is not UTF-8 (a table copied
// from an old Japanese Windows keeps its code page 932 name), and of such a
// name typed in it says only that the file is not found.
class OpenOrSaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (fileMode() == QFileDialog::ExistingFile && chosen.size() == 1 && !QFileInfo::exists(chosen.first())) {
            const QString why = unlistedFileMessage(chosen.first());
            if (!why.isEmpty()) {
                showError(this, why);
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

bool askYesNo(QWidget *parent, const QString &text, Answer byDefault)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ZELMORA"), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(byDefault == Answer::No ? QMessageBox::No : QMessageBox::Yes);
    return runDialog(box, parent) == QMessageBox::Yes;
}

void showError(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("ZELMORA"), text, QMessageBox::Ok, parent);
    runDialog(box, parent);
}

QString chooseFile(QWidget *parent, const QString &filter, bool save, QString &startFolder, const QString &selected)
{
    // "txtﾌｧｲﾙ |*.txt" becomes Qt's "txtﾌｧｲﾙ (*.txt)".
    const qsizetype bar = filter.indexOf(u'|');
    const QString name = filter.left(bar).trimmed();
    const QString pattern = filter.mid(bar + 1);
    OpenOrSaveDialog dlg(parent, QString(), startFolder);
    dlg.setObjectName(QStringLiteral("DA"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setNameFilter(name + QStringLiteral(" (") + pattern + u')');
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dlg.setDefaultSuffix(QStringLiteral("txt"));
    if (!selected.isEmpty() && QFileInfo(selected).isFile() && QFileInfo(selected).dir() == QDir(startFolder))
        dlg.selectFile(QFileInfo(selected).fileName());
    if (runDialog(dlg, parent) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    // The folder of the file, also when its whole path was typed in.
    startFolder = QFileInfo(dlg.selectedFiles().first()).absolutePath();
    return dlg.selectedFiles().first();
}
