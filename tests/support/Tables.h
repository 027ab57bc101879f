#pragma once
#include "EventFile.h"
#include <QtGlobal>

// An event table a test needs whole: a file that cannot be read ends the test program.
inline EventTable readTable(const QString &path)
{
    EventTable t;
    const FileResult r = readEventFile(path, t);
    if (!r.ok())
        qFatal("%s: %s", qPrintable(path), qPrintable(r.error));
    return t;
}
