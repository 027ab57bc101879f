#include "EventFile.h"
#include "Fields.h"
#include "Text.h"

FileResult readEventFile(const QString &path, EventTable &table)
{
    FileResult r;
    fields::Loaded l = fields::load(path);
    if (!l.ok) {
        r.error = l.error;
        return r;
    }
    if (l.fields.isEmpty()) {
        r.error = QStringLiteral("イベントが1つもない空のファイルです。");
        return r;
    }
    if (l.fields.size() % kEventFields != 0) {
        r.error = fields::countError(l.fields.size(), kEventFields);
        return r;
    }
    // The last pass wins, as when the file is read pass after pass.
    qsizetype base = l.fields.size() - kEventFields;
    for (int i = 0; i < kEvents; ++i)
        for (int j = 0; j < kEventColumns; ++j)
            table[i][j] = l.fields.at(base + i * kEventColumns + j);
    r.ok = true;
    return r;
}

FileResult writeEventFile(const QString &path, const EventTable &table)
{
    QStringList list;
    list.reserve(kEventFields);
    for (const auto &event : table)
        for (const QString &cell : event)
            list.append(cell);
    FileResult r;
    r.ok = fields::save(path, list, &r.error);
    return r;
}

QString unplayablePrice(const EventTable &table, const std::array<QString, kAssets> &assetName)
{
    for (int i = 0; i <= 35; ++i)
        for (int j = 0; j < kAssets; ++j)
            if (!roundToInt(val(table[i][j])))
                return QStringLiteral("イベント%1の%2の値「%3」は大きすぎます。")
                    .arg(i)
                    .arg(assetName[j], table[i][j]);
    return QString();
}
