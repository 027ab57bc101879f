#pragma once
// The sample table, read once, for the targets that replay a year on it.
#include "EventFile.h"

inline const EventTable &sampleTable()
{
    static const EventTable table = [] {
        EventTable t;
        readEventFile(QStringLiteral(SAMPLE_TABLE), t);
        return t;
    }();
    return table;
}
