/*
 * Builds fonts from Windows face names and point sizes, and registers IPA faces as their
 * substitutes.
 */
#include "Fonts.h"

QFont windowsFont(const QString &family, double points, bool bold, bool italic)
{
    QFont f(family);
    // At 96 dpi, 9 points give 12 pixels and 8.25 give 11.
    f.setPixelSize(qRound(points * 96.0 / 72.0));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void substituteWindowsFonts()
{
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PMincho"), QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho"));
}
