#include "YearSave.h"
#include <QCoreApplication>
#include "FileAccess.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
constexpr int kFormat = 1;

FileResult damaged(const QString &why) { return FileResult::failed(QCoreApplication::translate("YearSave", "続きの記録が壊れています（%1）。").arg(why)); }
} // namespace

YearSave progressOf(const Year &year, const QString &tablePath)
{
    YearSave s;
    s.code = year.code();
    s.tablePath = tablePath;
    s.name = year.state().playerName[0];
    s.month = year.state().month;
    s.playSeconds = year.playSeconds();
    s.trades = year.tradesMade();
    return s;
}

FileResult writeYearSave(const QString &path, const YearSave &save)
{
    QJsonArray trades;
    for (const TradeMade &t : save.trades)
        trades.append(QJsonArray{t.month, t.asset, t.buy ? 1 : 0, t.units});
    const QJsonObject o{
        {QStringLiteral("format"), kFormat},
        {QStringLiteral("code"), codeText(save.code)},
        {QStringLiteral("table"), save.tablePath},
        {QStringLiteral("name"), save.name},
        {QStringLiteral("month"), save.month},
        {QStringLiteral("playSeconds"), save.playSeconds},
        {QStringLiteral("trades"), trades},
    };
    if (const QString why = whyNotWritable(path); !why.isEmpty())
        return FileResult::failed(why);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return FileResult::failed(QCoreApplication::translate("YearSave", "続きの記録を書けません（%1）。").arg(f.errorString()));
    f.write(QJsonDocument(o).toJson());
    if (!f.commit())
        return FileResult::failed(QCoreApplication::translate("YearSave", "続きの記録を書けません（%1）。").arg(f.errorString()));
    return {};
}

FileResult readYearSave(const QString &path, YearSave &save)
{
    QByteArray bytes;
    const FileResult r = readWholeFile(path, bytes);
    if (!r.ok())
        return r;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return damaged(QCoreApplication::translate("YearSave", "JSONとして読めません"));
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toInt() != kFormat)
        return damaged(QCoreApplication::translate("YearSave", "知らない形式です"));
    YearSave s;
    const CodeReading code = readCode(o.value(QStringLiteral("code")).toString());
    // A year of other rules is whole: it only cannot be played here.
    if (code.status == CodeReading::OtherRules)
        return FileResult::failed(code.error);
    if (code.status != CodeReading::Ok)
        return damaged(QCoreApplication::translate("YearSave", "一年のコードが読めません"));
    s.code = code.code;
    s.tablePath = o.value(QStringLiteral("table")).toString();
    s.name = o.value(QStringLiteral("name")).toString();
    s.month = o.value(QStringLiteral("month")).toInt(-1);
    s.playSeconds = o.value(QStringLiteral("playSeconds")).toInteger(-1);
    if (s.tablePath.isEmpty() || s.month < 0 || s.month >= kWalks || s.playSeconds < 0 || s.name.size() > 8)
        return damaged(QCoreApplication::translate("YearSave", "月、時間、名前か表の場所がありえない値です"));
    for (const QJsonValue v : o.value(QStringLiteral("trades")).toArray()) {
        const QJsonArray t = v.toArray();
        const int month = t.at(0).toInt(-1);
        const int asset = t.at(1).toInt(-1);
        const qint64 units = t.at(3).toInteger(-1);
        if (t.size() != 4 || month < 0 || month > s.month || asset < 0 || asset >= kAssets || units <= 0)
            return damaged(QCoreApplication::translate("YearSave", "取引がありえない値です"));
        s.trades.push_back({month, asset, t.at(2).toInt() != 0, units});
    }
    save = s;
    return {};
}
