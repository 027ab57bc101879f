#pragma once
#include "EventFile.h"
#include "GameSizes.h"
#include <QtGlobal>
#include <array>

// An event table a test needs whole: a file that cannot be read ends the test program.
inline EventTable readTable(const QString &path)
{
    EventTable t;
    const FileResult r = readEventFile(path, t);
    if (!r.ok())
        qFatal("%s: %s", qPrintable(path), qPrintable(r.error));
    return t;
}

// Every square moves the dollar and stocks A and B a little round their
// opening prices; square tenfold alone sets stock C (asset 3), to ten times
// its opening price, where it stays. With silentEveryThird, every third
// square sets no price at all.
inline EventTable oneSquareDecides(int tenfold, bool silentEveryThird = false)
{
    EventTable t;
    const std::array<int, kAssets> opening{120, 3000, 2000, 1000};
    for (int j = 0; j < kAssets; ++j)
        t[0][size_t(j)] = QString::number(opening[size_t(j)]);
    t[0][kDescriptionColumn] = QStringLiteral("一マスで決まる表");
    for (int i = 1; i < kEvents; ++i) {
        for (int j = 0; j < kAssets; ++j) {
            const int step = ((i * (j + 2) + j) % 5) - 2; // -2 to 2
            const bool silent = j == 3 || (silentEveryThird && i % 3 == 0);
            t[size_t(i)][size_t(j)] = silent ? QStringLiteral("-1") : QString::number(opening[size_t(j)] * (100 + 5 * step) / 100);
        }
        t[size_t(i)][kDescriptionColumn] = QStringLiteral("マス%1").arg(i);
    }
    t[size_t(tenfold)][3] = QString::number(10 * opening[3]);
    return t;
}
