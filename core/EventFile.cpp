/*
 * Moves the event table between memory and its file, which holds a flat list of quoted fields.
 * Reading checks the list as a whole before it cuts it into rows, so a refused file leaves the
 * table as it was. Writing checks cell by cell first, which lets the message name the event and
 * column, and then flattens the rows in the order the reader expects.
 */
#include "EventFile.h"
#include <QCoreApplication>
#include "Cp932.h"
#include "Fields.h"

FileResult readEventFile(const QString &path, EventTable &table)
{
    QStringList list;
    const FileResult r = fields::load(path, list);
    // A missing file becomes an ordinary failure here, so the caller need not handle Missing
    // apart.
    if (!r.ok())
        return r.status == FileResult::Missing ? FileResult::failed(r.error) : r;
    if (list.isEmpty())
        return FileResult::failed(QCoreApplication::translate("EventFile", "イベントが1つもない空のファイルです。"));
    if (list.size() % kEventFields != 0)
        return FileResult::failed(fields::countError(list.size(), kEventFields));
    // The last pass wins, as when the file is read pass after pass.
    qsizetype base = list.size() - kEventFields;
    // With 370 fields base is 185, so event 2, column 3 comes from field 185 + 2 * 5 + 3 = 198.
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
            const QString field
                = QCoreApplication::translate("EventFile", "イベント%1の%2")
                      .arg(QString::number(i), j < kAssets ? assetNames()[j] : QCoreApplication::translate("EventFile", "内容"));
            if (cell.contains(u'"'))
                return FileResult::failed(
                    QCoreApplication::translate("EventFile", "%1にある「\"」は書き込めません。").arg(field));
            const QString bad = cp932::firstUnstorable(cell);
            if (!bad.isEmpty())
                return FileResult::failed(
                    QCoreApplication::translate("EventFile", "%1にある文字%2はシフトJIS（コードページ932）で書き込めません。")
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
