#pragma once
#include <QFont>
#include <QString>

// Fonts by their Windows names and point sizes; the size is set in pixels at
// 96 dpi so that texts fill their twip rectangles as designed.
QFont windowsFont(const QString &family, double points, bool bold = false, bool italic = false);
inline QFont pGothic(double pt, bool bold = false, bool italic = false) { return windowsFont(QStringLiteral("MS PGothic"), pt, bold, italic); }
inline QFont pMincho(double pt, bool bold = false) { return windowsFont(QStringLiteral("MS PMincho"), pt, bold); }

// The Windows faces the windows ask for, mapped to faces that draw U+005C as the yen sign.
void substituteWindowsFonts();
