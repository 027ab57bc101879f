#pragma once
#include <QString>

class QWidget;

// Message boxes with the application title ZELMORA, Qt's own widgets so that
// a test can answer them. Enter answers byDefault: No where Yes loses the year.
enum class Answer { Yes, No };
bool askYesNo(QWidget *parent, const QString &text, Answer byDefault = Answer::Yes);
void showError(QWidget *parent, const QString &text);

// An open or save file dialog with a filter of the form "name|pattern",
// starting in startFolder, which then becomes the folder of the file chosen,
// with selected chosen when it is a file there. Returns the chosen file's
// full path, or an empty text when cancelled.
QString chooseFile(QWidget *parent, const QString &filter, bool save, QString &startFolder, const QString &selected = QString());
