/*
 * Turns the price texts of an event table into findings and uses them to decide whether a file's
 * table may replace the caller's. checkTable judges each cell on its own, firstRefusal picks the
 * entry that blocks play, and readPlayableTable reads, checks and only then writes its output. No
 * state is kept between calls. The messages are translated for the author, while findingKindName
 * gives fixed names that do not change with the language.
 */
#include "TableCheck.h"
#include "EventFile.h"
#include "FileAccess.h"
#include <QCoreApplication>
#include "Text.h"
#include <QDir>
#include <algorithm>

QList<TableFinding> checkTable(const EventTable &table, const std::array<QString, kAssets> &assetName)
{
    // Two lists let one pass by event and column end with the refusals in front, without a sort
    // that could disturb the order inside each group.
    QList<TableFinding> refusals;
    QList<TableFinding> warnings;
    // Event 36 only lends its description to the board's last preview.
    for (int i = 0; i <= kSquares; ++i) {
        for (int j = 0; j < kAssets; ++j) {
            const QString &text = table[i][j];
            // The unrounded reading is kept beside the rounded price because the no-change mark is
            // matched on the reading: -1 gives no warning of a low price, but -1.2, which also
            // rounds to -1, does.
            const double reading = numericValue(text);
            const std::optional<int> price = roundToInt(reading);
            const QString where
                = QCoreApplication::translate("TableCheck", "イベント%1の%2の値「%3」").arg(i).arg(assetName[j], quotedField(text));
            auto add = [&](TableFinding::Severity severity, TableFinding::Kind kind, const QString &message) {
                (severity == TableFinding::Refuse ? refusals : warnings).append({severity, kind, i, j, text, message});
            };
            if (!price)
                add(TableFinding::Refuse, TableFinding::Outside32Bits,
                    where + QCoreApplication::translate("TableCheck", "は大きすぎます。"));
            if (i == 0) {
                // -1 is a price here, not the no-change mark. A number beyond
                // 32 bits is refused above, once.
                // A line a sentence: a box that wraps the two as one leaves
                // a word or two alone on the last line.
                if (!isNumber(text) || (price && *price <= 0))
                    add(TableFinding::Refuse, TableFinding::OpeningNotPositive,
                        QCoreApplication::translate(
                            "TableCheck", "最初の値段（イベント0）の%1が「%2」です。\n最初の値段には0より大きい数が要ります。")
                            .arg(assetName[j], quotedField(text)));
                // The opening row ends here, since the checks below treat -1 as a mark and give
                // mere warnings.
                continue;
            }
            if (!isNumber(text))
                add(TableFinding::Warn, TableFinding::NotANumber,
                    where
                        + (price ? QCoreApplication::translate("TableCheck", "は数ではありません（ゲームでは%1として読みます）。")
                                       .arg(*price)
                                 : QCoreApplication::translate("TableCheck", "は数ではありません。")));
            // -1 keeps last month's price; so does a reading out of range.
            if (price && reading != -1 && *price <= 0)
                add(TableFinding::Warn, TableFinding::NotPositiveOnSquare,
                    where
                        + QCoreApplication::translate("TableCheck", "：このマスで値段が%1になり、0より大きくありません。")
                              .arg(*price));
        }
    }
    return refusals + warnings;
}

const TableFinding *firstRefusal(const QList<TableFinding> &findings)
{
    // The pointer leads into the caller's list, so that list must stay alive and unchanged while
    // the result is used; a temporary list would leave it dangling.
    const auto at = std::find_if(findings.begin(), findings.end(), [](const TableFinding &f) { return f.severity == TableFinding::Refuse; });
    return at == findings.end() ? nullptr : &*at;
}

FileResult readPlayableTable(const QString &path, EventTable &table, const std::array<QString, kAssets> &assetName)
{
    // Reading goes into a copy, so that a failed read or a refused table leaves the caller's table
    // untouched.
    EventTable read = table;
    const FileResult r = readEventFile(path, read);
    if (!r.ok())
        return r;
    const QList<TableFinding> findings = checkTable(read, assetName);
    if (const TableFinding *refusal = firstRefusal(findings))
        return FileResult::failed(refusal->message);
    table = read;
    return {};
}

QString unusableEventFileMessage(const QString &path, const QString &why)
{
    return QCoreApplication::translate("TableCheck", "イベントファイル「%1」は使えません。\n%2")
        .arg(QDir::toNativeSeparators(shownPath(path)), why);
}

QString findingKindName(TableFinding::Kind kind)
{
    switch (kind) {
    case TableFinding::Outside32Bits: return QStringLiteral("outside32Bits");
    case TableFinding::OpeningNotPositive: return QStringLiteral("openingNotPositive");
    case TableFinding::NotANumber: return QStringLiteral("notANumber");
    case TableFinding::NotPositiveOnSquare: return QStringLiteral("notPositiveOnSquare");
    }
    // Reached only by a value that is none of the enumerators.
    return QString();
}
