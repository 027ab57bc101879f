#pragma once
#include "FileResult.h"
#include <QString>
#include <QStringList>

// The quoted-field text format of the event and ranking files: each field
// written as ", its text unchanged, " and CR LF.
namespace fields {

// Splits a text into its fields. A field that begins with a double quote runs
// to the next double quote, line breaks included; anything else runs to the
// next comma or line end, blanks around it dropped. Blank lines at the very
// end of the text are not fields (a text editor may leave one).
// Returns false when a quoted field is never closed.
bool split(const QString &text, QStringList &out);

QString join(const QStringList &fields);

// Reads a file in code page 932 and splits it into its fields. Only a regular
// file of at most 1 MiB is read (a link followed); anything else is refused
// before it is opened, with a message that the caller puts after the file's
// name. When a file cannot be read whole (bytes that are not code page 932, a
// quote never closed), fields holds the whole fields that stand before the damage.
FileResult load(const QString &path, QStringList &fields);

// Why a file of count fields is no file of passes of multiple fields.
QString countError(qsizetype count, int multiple);

// Writes the fields in code page 932, atomically: the old file stays as it
// was unless the whole new one is written. A folder, a FIFO or a device where
// the file should be is refused, never replaced.
FileResult save(const QString &path, const QStringList &fields);

} // namespace fields
