/*
 * Lists the doubtful price cells of an event table and words each one in Japanese. tableWarnings
 * stores only the place, the kind and the cell's text; warningMessage reads the number from that
 * text again, so both must go by the same reading and rounding. One cell can give several
 * warnings.
 */
#include "TableWarnings.h"
#include "Text.h"

QList<TableWarning> tableWarnings(const EventTable &table)
{
    QList<TableWarning> out;
    for (int i = 0; i <= 35; ++i)
        for (int j = 0; j < kAssets; ++j) {
            const QString &text = table[i][j];
            const double v = numericValue(text);
            const std::optional<int> rounded = roundToInt(v);
            // A reading beyond 32 bits counts as 0 here, so an opening price of "99999999999"
            // gives this warning and Outside32Bits as well.
            if (i == 0 && rounded.value_or(0) <= 0)
                out.append({TableWarning::OpeningNotPositive, i, j, text});
            // The tests stand in the order of the Kind values, which keeps a cell's warnings
            // sorted by kind.
            if (!isNumber(text))
                out.append({TableWarning::NotANumber, i, j, text});
            if (!rounded)
                out.append({TableWarning::Outside32Bits, i, j, text});
            // -1 keeps last month's price; so does a reading out of range.
            if (i > 0 && rounded && v != -1 && *rounded <= 0)
                out.append({TableWarning::NotPositiveOnSquare, i, j, text});
        }
    return out;
}

QString warningMessage(const TableWarning &w, const std::array<QString, kAssets> &assetName)
{
    const QString where = QStringLiteral("イベント%1の%2の値「%3」").arg(w.event).arg(assetName[w.column], w.text);
    // Empty for a number beyond 32 bits; the messages below then show 0, the value tableWarnings
    // judged it by.
    const std::optional<int> rounded = roundToInt(numericValue(w.text));
    switch (w.kind) {
    case TableWarning::OpeningNotPositive:
        return where + QStringLiteral("：開始の値段が%1で、0より大きくありません。").arg(rounded.value_or(0));
    case TableWarning::NotANumber:
        // Shows the reading before rounding: "12.5x" is reported as 12.5.
        return where + QStringLiteral("は数として読めず、%1と読まれます。").arg(numericValue(w.text));
    case TableWarning::Outside32Bits:
        return where + QStringLiteral("は32ビットの整数に収まりません。");
    case TableWarning::NotPositiveOnSquare:
        return where + QStringLiteral("：このマスで値段が%1になり、0より大きくありません。").arg(rounded.value_or(0));
    }
    return where;
}

QString warningKindName(TableWarning::Kind kind)
{
    switch (kind) {
    case TableWarning::OpeningNotPositive: return QStringLiteral("openingNotPositive");
    case TableWarning::NotANumber: return QStringLiteral("notANumber");
    case TableWarning::Outside32Bits: return QStringLiteral("outside32Bits");
    case TableWarning::NotPositiveOnSquare: return QStringLiteral("notPositiveOnSquare");
    }
    return QString();
}
