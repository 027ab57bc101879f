#include "Dialogs.h"
#include <QFileDialog>
#include <QMessageBox>

bool askYesNo(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ZELMORA"), text, QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

void showError(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("ZELMORA"), text, QMessageBox::Ok, parent);
    box.exec();
}

QString chooseFile(QWidget *parent, const QString &filter, bool save, QString &startFolder)
{
    // "txtﾌｧｲﾙ |*.txt" becomes Qt's "txtﾌｧｲﾙ (*.txt)".
    const qsizetype bar = filter.indexOf(u'|');
    const QString name = filter.left(bar).trimmed();
    const QString pattern = filter.mid(bar + 1);
    QFileDialog dlg(parent, QString(), startFolder);
    dlg.setObjectName(QStringLiteral("DA"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setNameFilter(name + QStringLiteral(" (") + pattern + u')');
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dlg.setDefaultSuffix(QStringLiteral("txt"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    startFolder = dlg.directory().absolutePath();
    return dlg.selectedFiles().first();
}
