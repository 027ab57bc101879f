#include "EventFile.h"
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
