#include "EventFile.h"
#include "Cp932.h"
#include "Fields.h"
#include "Text.h"

FileResult readEventFile(const QString &path, EventTable &table)
{
    QStringList list;
    const FileResult r = fields::load(path, list);
    if (!r.ok())
        return r.status == FileResult::Missing ? FileResult::failed(r.error) : r;
    if (list.isEmpty())
        return FileResult::failed(QStringLiteral("イベントが1つもない空のファイルです。"));
    if (list.size() % kEventFields != 0)
        return FileResult::failed(fields::countError(list.size(), kEventFields));
    // The last pass wins, as when the file is read pass after pass.
    qsizetype base = list.size() - kEventFields;
    for (int i = 0; i < kEvents; ++i)
        for (int j = 0; j < kEventColumns; ++j)
            table[i][j] = list.at(base + i * kEventColumns + j);
    return r;
}

FileResult writeEventFile(const QString &path, const EventTable &table)
{
    // The author mends the field, so the message says where it is.
    for (int i = 0; i < kEvents; ++i) {
        for (int j = 0; j < kEventColumns; ++j) {
            const QString &cell = table[i][j];
            const QString field = QStringLiteral("イベント%1の%2").arg(i).arg(j < kAssets ? assetNames()[j] : QStringLiteral("内容"));
            if (cell.contains(u'"'))
                return FileResult::failed(QStringLiteral("%1にある「\"」は書き込めません。").arg(field));
            const QString bad = cp932::firstUnstorable(cell);
            if (!bad.isEmpty())
                return FileResult::failed(QStringLiteral("%1にある文字%2はシフトJIS（コードページ932）で書き込めません。")
                                              .arg(field, cp932::characterShown(bad)));
        }
    }
    QStringList list;
    list.reserve(kEventFields);
    for (const auto &event : table)
        for (const QString &cell : event)
            list.append(cell);
    return fields::save(path, list);
}

QString unplayablePrice(const EventTable &table, const std::array<QString, kAssets> &assetName)
{
    for (int i = 0; i <= 35; ++i)
        for (int j = 0; j < kAssets; ++j)
            if (!roundToInt(numericValue(table[i][j])))
                return QStringLiteral("イベント%1の%2の値「%3」は大きすぎます。")
                    .arg(i)
                    .arg(assetName[j], table[i][j]);
    return QString();
}

// An opening price the game cannot start from: no number, or one that rounds
// to 0 or below. One beyond the 32-bit range is unplayablePrice's to name.
static bool badOpening(const QString &text)
{
    const std::optional<int> price = roundToInt(numericValue(text));
    return !isNumber(text) || (price && *price <= 0);
}

QString unplayableOpeningPrice(const EventTable &table, const std::array<QString, kAssets> &assetName)
{
    for (int j = 0; j < kAssets; ++j)
        if (badOpening(table[0][j]))
            return QStringLiteral("最初の値段（イベント0）の%1が「%2」です。最初の値段には0より大きい数が要ります。")
                .arg(assetName[j], table[0][j]);
    return QString();
}

QStringList editorWarnings(const EventTable &table, const std::array<QString, kAssets> &assetName)
{
    QStringList warnings;
    for (int j = 0; j < kAssets; ++j)
        if (badOpening(table[0][j]))
            warnings << QStringLiteral("最初の値段（イベント0）の%1「%2」が0より大きい数ではありません。")
                            .arg(assetName[j], table[0][j]);
    for (int i = 1; i <= 35; ++i) {
        for (int j = 0; j < kAssets; ++j) {
            const QString &text = table[i][j];
            if (isNumber(text))
                continue;
            const std::optional<int> price = roundToInt(numericValue(text));
            const QString reading = price ? QStringLiteral("（ゲームでは%1として読みます）").arg(*price) : QString();
            warnings << QStringLiteral("イベント%1の%2「%3」は数ではありません%4。").arg(i).arg(assetName[j], text, reading);
        }
    }
    return warnings;
}
