/*
 * Turns a year into one line of JSON and back. yearFileOf gathers the code, name and trades, and
 * writeYearFile checks and stores them. readYearFile looks at the mark in the parsed object and
 * hands it to readOwnForm, or else lets readYearSave read the same path. Both ways fill a local
 * YearFile and assign it last, so a failed read leaves the caller's year as it was.
 */
#include "YearFile.h"
#include "FileAccess.h"
#include "YearSave.h"
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

namespace {
// The mark that tells a year file from any other JSON, and the version of its form.
const char kMark[] = "zelmora-year";
// Compared for equality on reading: raising it alone makes the files written before unreadable.
constexpr int kFormat = 1;
// As the game select takes a name.
constexpr int kMostNameLength = 8;

FileResult notAYear(const QString &why)
{
    return FileResult::failed(QCoreApplication::translate("YearFile", "一年の記録として読めません（%1）。").arg(why));
}

// A whole number from 0 to most, else -1.
qint64 countIn(const QJsonValue &v, qint64 most)
{
    // -1 is free to mean refusal because accepted numbers start at 0. toInteger gives its default
    // for a number with a fraction, so 1.5 is refused, not rounded.
    if (!v.isDouble())
        return -1;
    const qint64 n = v.toInteger(-1);
    return n >= 0 && n <= most ? n : -1;
}

FileResult readOwnForm(const QJsonObject &o, YearFile &year)
{
    if (countIn(o.value(QStringLiteral("format")), std::numeric_limits<int>::max()) != kFormat)
        return notAYear(QCoreApplication::translate("YearFile", "このZELMORAの知らない形式です"));
    YearFile y;
    // A code that is absent or not a string is read as no characters, which readCode calls
    // Mistyped.
    const CodeReading code = readCode(o.value(QStringLiteral("code")).toString());
    // A year of other rules is whole: it only cannot be played here.
    if (code.status == CodeReading::OtherRules)
        return FileResult::failed(code.error);
    if (code.status != CodeReading::Ok)
        return notAYear(QCoreApplication::translate("YearFile", "一年のコードが読めません"));
    y.code = code.code;
    const QJsonValue name = o.value(QStringLiteral("name"));
    // An absent name is allowed and stays empty, but a null or a number is refused.
    if (!(name.isString() || name.isUndefined()) || name.toString().size() > kMostNameLength)
        return notAYear(QCoreApplication::translate("YearFile", "名前がありえない値です"));
    y.name = name.toString();
    const QJsonValue trades = o.value(QStringLiteral("trades"));
    if (!trades.isArray() || trades.toArray().size() > kMostKeptTrades)
        return notAYear(QCoreApplication::translate("YearFile", "取引の記録がありえない形です"));
    for (const QJsonValue v : trades.toArray()) {
        const QJsonArray t = v.toArray();
        // Anything but an array of four leaves all the numbers at -1 and is refused below.
        // [0,0,1,50] passes as a purchase of 50 units; [0,0,1,0] fails on its units. Trades of the
        // same month may follow one another, and keep their order.
        const bool four = v.isArray() && t.size() == 4;
        const qint64 month = four ? countIn(t.at(0), kWalks - 1) : -1;
        const qint64 asset = four ? countIn(t.at(1), kAssets - 1) : -1;
        const qint64 buy = four ? countIn(t.at(2), 1) : -1;
        const qint64 units = four ? countIn(t.at(3), std::numeric_limits<qint64>::max()) : -1;
        if (month < 0 || asset < 0 || buy < 0 || units <= 0 || (!y.trades.empty() && month < y.trades.back().month))
            return notAYear(QCoreApplication::translate("YearFile", "取引がありえない値です"));
        y.trades.push_back({int(month), int(asset), buy == 1, units});
    }
    // month and whole keep their defaults here: this form stands for a year played to its end.
    year = y;
    return {};
}
} // namespace

YearFile yearFileOf(const Year &year)
{
    YearFile f;
    f.code = year.code();
    f.name = year.state().playerName[0];
    f.trades = year.tradesMade();
    return f;
}

FileResult writeYearFile(const QString &path, const YearFile &year)
{
    // The same limit as in readOwnForm, so a list too long to be read back is never written.
    if (year.trades.size() > size_t(kMostKeptTrades))
        return FileResult::failed(QCoreApplication::translate("YearFile", "取引が%1回を超えたため、一年を保存できません。").arg(kMostKeptTrades));
    if (const QString link = linkNotFollowed(path); !link.isEmpty())
        return FileResult::failed(link);
    QJsonArray trades;
    // readOwnForm takes these four by position, so the order must match there.
    for (const TradeMade &t : year.trades)
        trades.append(QJsonArray{t.month, t.asset, t.buy ? 1 : 0, t.units});
    // month and whole are not stored, so only a year with their default values comes back the
    // same.
    const QJsonObject o{
        {QStringLiteral("zelmora"), QLatin1String(kMark)},
        {QStringLiteral("format"), kFormat},
        {QStringLiteral("code"), codeText(year.code)},
        {QStringLiteral("name"), year.name},
        {QStringLiteral("trades"), trades},
    };
    const FileResult r = saveWholeFile(path, QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
    if (!r.ok())
        return FileResult::failed(QCoreApplication::translate("YearFile", "一年を保存できません。\n%1").arg(r.error));
    return {};
}

FileResult readYearFile(const QString &path, YearFile &year)
{
    QByteArray bytes;
    // Passed on unwrapped, so that the caller can still tell a missing file from a failed read.
    if (const FileResult r = readWholeFile(path, bytes); !r.ok())
        return r;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return notAYear(QCoreApplication::translate("YearFile", "JSONのオブジェクトではありません"));
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("zelmora")).toString() == QLatin1String(kMark))
        return readOwnForm(o, year);
    // Anything else is taken for a kept year, which its own reader judges in its own form.
    YearSave save;
    if (const FileResult r = readYearSave(path, save); !r.ok())
        return r;
    // Its reader leaves the order to the replay; a year file holds it in order.
    for (std::size_t k = 1; k < save.trades.size(); ++k)
        if (save.trades[k].month < save.trades[k - 1].month)
            return notAYear(QCoreApplication::translate("YearFile", "取引がありえない値です"));
    YearFile y;
    y.code = save.code;
    y.name = save.name;
    y.trades = save.trades;
    y.month = save.month;
    // Set even when the kept month is the last one.
    y.whole = false;
    year = y;
    return {};
}
