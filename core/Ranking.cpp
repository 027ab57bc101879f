#include "Ranking.h"
#include <QCoreApplication>
#include "Cp932.h"
#include "FileAccess.h"
#include "Fields.h"
#include "Text.h"
#include <QDir>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cmath>

// The game writes entries of some 50 characters; one of a million would
// freeze every window that lists it.
constexpr qsizetype kMostEntryLength = 120;

QString rankingObstacle(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    switch (kindOf(path)) {
    case FileKind::Folder:
        return QCoreApplication::translate("Ranking",
            "ランキングのファイル %1 があるべき場所にフォルダがあります。"
            "そのフォルダの名前を変えるか、ほかへ移してください。")
            .arg(name);
    case FileKind::Special:
        return QCoreApplication::translate("Ranking",
            "ランキングのファイル %1 があるべき場所に、ふつうのファイルではないもの"
            "（名前付きパイプや装置など）があります。")
            .arg(name);
    case FileKind::Regular:
        if (isMadeWhenRead(path)) {
            const QFileInfo info(path);
            if (info.isSymLink())
                return QCoreApplication::translate("Ranking",
                    "ランキングのファイル %1 は %2 へのリンクで、その先はシステムが読むたびに内容を作る"
                    "特別なファイルです。置き換えのできるふつうのファイルではないので、"
                    "リンクを消すか、名前を変えてください。")
                    .arg(name, QDir::toNativeSeparators(info.symLinkTarget()));
            return QCoreApplication::translate("Ranking",
                "ランキングのファイル %1 は、システムが読むたびに内容を作る特別なファイルで、"
                "置き換えのできるふつうのファイルではありません。")
                .arg(name);
        }
        if (const QString link = linkNotFollowed(path); !link.isEmpty())
            return QCoreApplication::translate("Ranking", "ランキングのファイルを保存できません。\n") + link;
        // Only what the reader could take is copied aside: a backup is never
        // bigger than the limit, however big the file a user put there.
        if (QFileInfo(path).size() > kMaxFileSize)
            return QCoreApplication::translate("Ranking",
                "ランキングのファイル %1 が大きすぎます（1 MiB まで）。ランキングのファイルではないようです。"
                "名前を変えるか、ほかへ移してください。")
                .arg(name);
        return QString();
    case FileKind::Nothing:
        // A link to nothing yet: a save would make a file where it points.
        if (const QString link = linkNotFollowed(path); !link.isEmpty())
            return QCoreApplication::translate("Ranking", "ランキングのファイルを保存できません。\n") + link;
        return QString();
    }
    return QString();
}

FileResult readRanking(const QString &path, RankingTable &ranking)
{
    if (const QString obstacle = rankingObstacle(path); !obstacle.isEmpty())
        return FileResult::failed(obstacle);
    QStringList list;
    FileResult r = fields::load(path, list);
    // No ranking yet is no fault.
    if (r.status == FileResult::Missing)
        return {FileResult::Missing, QString()};
    if (r.ok() && list.size() % kRankingFields != 0)
        r = FileResult::failed(fields::countError(list.size(), kRankingFields));
    const qsizetype passes = list.size() / kRankingFields;
    if (passes > 0) {
        const qsizetype base = (passes - 1) * kRankingFields;
        for (int k = 0; k < kRankingFields; ++k)
            ranking[k] = boundedText(list.at(base + k), kMostEntryLength);
    }
    return r;
}

// The file's own words, in every language.
const QString kStartCashMark = QStringLiteral("の時/");

QString rankingEntry(qint64 total, qint64 startCash, const QString &name, const QDate &date)
{
    return (total >= 0 ? QStringLiteral(" ") : QString()) + decimal(total) + u'/' + decimal(startCash) + kStartCashMark + name
        + QStringLiteral("  ") + shortDate(date);
}

std::optional<qint64> rankingEntryTotal(const QString &entry)
{
    static const QRegularExpression written(QStringLiteral("^ ?(-?\\d+)/\\d+") + QRegularExpression::escape(kStartCashMark));
    const QRegularExpressionMatch m = written.match(entry);
    bool ok = false;
    const qint64 total = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
    if (!ok)
        return std::nullopt;
    return total;
}

QString rankingEntryShown(const QString &entry)
{
    static const QRegularExpression written(
        QStringLiteral("^( ?-?\\d+)/(\\d+)") + QRegularExpression::escape(kStartCashMark) + QStringLiteral("(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = written.match(entry);
    if (!m.hasMatch())
        return entry;
    return QCoreApplication::translate("Ranking", "%1/%2の時/%3").arg(m.captured(1), m.captured(2), m.captured(3));
}

namespace {
// The years beside the entries, one a slot, moved as the entries are.
using SlotYears = std::array<RankedYear, kRankingFields + 1>;

void insertEntries(RankingTable &ranking, SlotYears *years, const GameState &m, const QDate &date, RankedPlayers players,
                   const RankedYear &year)
{
    const int count = players == RankedPlayers::All ? kPlayers : 1;
    // The marks tell what the human saw and did: its entry alone carries them.
    RankedYear computers = year;
    computers.coached = computers.resumed = computers.tutored = false;
    computers.decisions.clear();
    for (int i = 0; i < count; ++i) {
        const qint64 total = m.playerMoney[i];
        for (int k = 0; k < kRankingFields; ++k) {
            if (numericValue(ranking[k]) < double(total)) {
                for (int n = kRankingFields - 1; n >= k; --n) {
                    ranking[n + 1] = ranking[n];
                    if (years)
                        (*years)[n + 1] = (*years)[n];
                }
                ranking[k] = rankingEntry(total, m.startCash, m.playerName[i], date);
                if (years)
                    (*years)[k] = i == 0 ? year : computers;
                break;
            }
        }
    }
}
} // namespace

void insertIntoRanking(RankingTable &ranking, const GameState &m, const QDate &date, RankedPlayers players)
{
    insertEntries(ranking, nullptr, m, date, players, {});
}

static bool standsThere(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Keeps a damaged ranking beside itself: as the next free .bak name, never
// over an older copy, which may hold entries of its own; not at all when one
// of the copies already holds the same bytes, so that a file that cannot be
// replaced is not copied again at every attempt.
FileResult keepDamagedCopy(const QString &path)
{
    QString bak = path + QStringLiteral(".bak");
    for (int n = 2; standsThere(bak); ++n) {
        if (sameBytes(path, bak))
            return {};
        bak = path + QStringLiteral(".bak") + QString::number(n);
    }
    const FileResult copied = copyToNewFile(path, bak);
    if (!copied.ok())
        return FileResult::failed(QCoreApplication::translate("Ranking", "読めなかった元のファイルを %1 に残せません。\n%2")
                                      .arg(QFileInfo(bak).fileName(), copied.error));
    return {};
}

// An entry as the file holds it: a double quote would end the field early,
// and what code page 932 cannot hold is dropped from the entry rather than
// losing the whole ranking.
static QString storedEntry(QString entry)
{
    entry.replace(u'"', u'”');
    for (QString bad = cp932::firstUnstorable(entry); !bad.isEmpty() && entry.contains(bad);
         bad = cp932::firstUnstorable(entry))
        entry.remove(bad);
    return entry;
}

// Writes entries 0 to 30 over the file whose last read gave asRead.
static FileResult writeRanking(const QString &path, const RankingTable &ranking, const FileResult &asRead)
{
    if (const QString obstacle = rankingObstacle(path); !obstacle.isEmpty())
        return FileResult::failed(obstacle);
    if (asRead.status == FileResult::Failed && kindOf(path) == FileKind::Regular) {
        const FileResult kept = keepDamagedCopy(path);
        if (!kept.ok())
            return kept;
    }
    QStringList list;
    for (int k = 0; k < kRankingFields; ++k)
        list.append(storedEntry(ranking[k]));
    return fields::save(path, list);
}

// Why the lock could not be made at all, said as the writer would say it.
static FileResult lockNotMade(const QString &lockPath, int error)
{
    const QString lockName = QFileInfo(lockPath).fileName();
    // The save would fail for the same cause.
    if (const QString why = whyNotWritable(lockPath); !why.isEmpty())
        return FileResult::failed(why);
    // Writing the lock's few bytes already failed, as the ranking's would.
    if (error == ENOSPC || error == EFBIG || error == EDQUOT)
        return FileResult::failed(
            QCoreApplication::translate("Ranking", "ロックファイル %1 を書き込めません（途中までしか書けませんでした。%2）。")
                .arg(lockName, failureReason(error)));
    return FileResult::failed(
        QCoreApplication::translate("Ranking", "ロックファイル %1 を作れません（%2）。").arg(lockName, failureReason(error)));
}

// Why the lock was still not free when the wait ended.
static FileResult lockNotFree(const QString &lockPath, int waitMs, bool namesNoProcess)
{
    const QString lockName = QFileInfo(lockPath).fileName();
    if (namesNoProcess) {
        QFile lockFile(lockPath);
        errno = 0;
        if (!lockFile.open(QIODevice::ReadOnly))
            return FileResult::failed(QCoreApplication::translate("Ranking",
                "ロックファイル %1 を読めません（%2）。"
                "ほかのZELMORAが保存しているところかどうかわからないため、保存をやめました。")
                                          .arg(lockName, failureReason(errno, &lockFile)));
    }
    return FileResult::failed(QCoreApplication::translate("Ranking",
        "ほかに開いているZELMORAがランキングを保存しています。"
        "%1秒待ってもロック（%2）が外れないため、保存をやめました。")
                                  .arg(QString::number(waitMs / 1000.0), lockName));
}

// Waits for the lock in short, even steps. QLockFile's own wait doubles its
// pause after each try (100, 200, 400 ms, ...): of many copies saving at
// once, one gets in per round and the others run out of time.
static FileResult takeLock(QLockFile &lock, const QString &lockPath, int waitMs, const std::function<void()> &stillWaiting)
{
    QElapsedTimer waited;
    waited.start();
    bool told = false;
    // A lock file that names no process, unchanged since: a copy making its
    // lock leaves it empty only for the instant before it holds it.
    FileStamp nameless;
    QElapsedTimer namelessFor;
    for (;;) {
        errno = 0;
        if (lock.tryLock(0))
            return {};
        if (lock.error() != QLockFile::LockFailedError)
            return lockNotMade(lockPath, errno);
        qint64 pid = 0;
        QString host, application;
        const FileStamp now = lock.getLockInfo(&pid, &host, &application) ? FileStamp() : stampOf(lockPath);
        if (!(now == nameless)) {
            nameless = now;
            namelessFor.start();
        } else if (now.exists() && namelessFor.elapsed() >= kRankingNamelessLockMs
                   && removeUnheldLockFile(lockPath, now)) {
            nameless = {};
            continue;
        }
        if (waited.elapsed() >= waitMs)
            return lockNotFree(lockPath, waitMs, nameless.exists());
        if (!told && waited.elapsed() >= kRankingStillWaitingMs) {
            told = true;
            if (stillWaiting)
                stillWaiting();
        }
        QThread::msleep(kRankingLockRetryMs);
    }
}

QString rankingYearsPath(const QString &rankingPath)
{
    // ranking.dat's are ranking.years; a ranking of another name has its own.
    const QFileInfo info(rankingPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".years"));
}

// In the source language or the one in use.
bool computerPlayersEntry(const QString &entry)
{
    const qsizetype from = entry.indexOf(kStartCashMark);
    const qsizetype to = entry.lastIndexOf(QStringLiteral("  "));
    if (from < 0 || to < from)
        return false;
    const QString name = entry.mid(from + kStartCashMark.size(), to - from - kStartCashMark.size());
    for (int seat = 1; seat < kPlayers; ++seat)
        if (name == computerName(seat) || name == QString::fromUtf8(kComputerNameSource).arg(seat))
            return true;
    return false;
}

namespace {
// A month each: o or c, then the cost. A list damaged in part is none, as
// a year never reviewed; so is one of more months than a year has, or a
// cost no decision could have.
std::vector<KeptDecision> readDecisions(const QString &text)
{
    std::vector<KeptDecision> decisions;
    for (const QString &item : text.split(u',')) {
        bool ok = false;
        const double cost = item.mid(1).toDouble(&ok);
        if (!ok || !(item.startsWith(u'o') || item.startsWith(u'c')) || !(cost >= 0 && cost <= 100) || decisions.size() >= std::size_t(kWalks))
            return {};
        decisions.push_back({cost, item.startsWith(u'o')});
    }
    return decisions;
}

QString decisionsText(const std::vector<KeptDecision> &decisions)
{
    QStringList items;
    // A review's costs are hundredths of a point, whole futures of 10,000.
    for (const KeptDecision &d : decisions)
        items << (d.obvious ? u'o' : u'c') + QString::number(std::round(d.cost * 100) / 100, 'g', 6);
    return items.join(u',');
}
} // namespace

std::vector<RankedYear> readRankingYears(const QString &rankingPath)
{
    std::vector<RankedYear> years;
    QStringList list;
    // A code, an id and the marks are some 50 characters, the field's
    // totals some 250 more, the review's decisions some 80: a longer field
    // is none of ours.
    constexpr qsizetype kMostYearLength = 600;
    // A field of some thousand players is none of ours either.
    constexpr qsizetype kMostFieldPlayers = 64;
    // Damage leaves the whole pairs before it; a missing file is no years yet.
    fields::load(rankingYearsPath(rankingPath), list);
    QStringList coachedByText;
    for (qsizetype k = 0; k + 1 < list.size(); k += 2) {
        if (list.at(k) == QLatin1String(kCoachedMark)) {
            coachedByText << boundedText(list.at(k + 1), kMostEntryLength);
            continue;
        }
        const QStringList words = list.at(k + 1).left(kMostYearLength).split(u' ');
        RankedYear y;
        y.entry = boundedText(list.at(k), kMostEntryLength);
        y.code = words.value(0);
        y.id = words.value(1) == u'-' ? QString() : words.value(1);
        // Marks this program does not know are passed by.
        y.coached = words.mid(2).contains(QLatin1String(kCoachedMark));
        y.resumed = words.mid(2).contains(QLatin1String(kResumedMark));
        y.tutored = words.mid(2).contains(QLatin1String(kTutoredMark));
        const QString fieldMark = QLatin1String(kFieldMark) + u':';
        for (const QString &word : words.mid(2)) {
            if (!word.startsWith(fieldMark))
                continue;
            const QStringList totals = word.mid(fieldMark.size()).split(u',');
            std::vector<qint64> field;
            for (const QString &t : totals) {
                bool ok = false;
                field.push_back(t.toLongLong(&ok));
                // A field damaged in part is none: the whole is played again.
                if (!ok || qsizetype(field.size()) > kMostFieldPlayers) {
                    field.clear();
                    break;
                }
            }
            std::sort(field.begin(), field.end());
            y.field = field;
        }
        const QString reviewMark = QLatin1String(kReviewMark) + u':';
        for (const QString &word : words.mid(2))
            if (word.startsWith(reviewMark))
                y.decisions = readDecisions(word.mid(reviewMark.size()));
        years.push_back(y);
    }
    for (RankedYear &y : years)
        if (coachedByText.contains(y.entry) && !computerPlayersEntry(y.entry))
            y.coached = true;
    return years;
}

std::array<RankedYear, kRankingFields> yearsOfRanking(const RankingTable &ranking, const std::vector<RankedYear> &years)
{
    std::array<RankedYear, kRankingFields> paired;
    std::vector<bool> taken(years.size(), false);
    for (int k = 0; k < kRankingFields; ++k) {
        paired[size_t(k)].entry = ranking[k];
        if (ranking[k].isEmpty())
            continue;
        // In order: the first pair of this text not yet taken.
        for (size_t y = 0; y < years.size(); ++y)
            if (!taken[y] && years[y].entry == ranking[k]) {
                taken[y] = true;
                paired[size_t(k)] = years[y];
                break;
            }
    }
    return paired;
}

QString yearOfEntry(const std::vector<RankedYear> &years, const QString &entry)
{
    for (const RankedYear &y : years)
        if (y.entry == entry)
            return y.code;
    return QString();
}

static std::vector<qint64> sortedField(std::vector<qint64> field)
{
    std::sort(field.begin(), field.end());
    return field;
}

// The years of the entries the ranking will hold, in its order.
static FileResult recordYears(const QString &path, const RankingTable &ranking, const SlotYears &years)
{
    const QString yearsPath = rankingYearsPath(path);
    if (const QString link = linkNotFollowed(yearsPath); !link.isEmpty())
        return FileResult::failed(link);
    QStringList list;
    bool anyYear = false;
    for (int k = 0; k < kRankingFields; ++k) {
        if (ranking[k].isEmpty())
            continue;
        const RankedYear &y = years[size_t(k)];
        anyYear = anyYear || !y.code.isEmpty();
        QString year = y.code;
        if (!y.id.isEmpty() || y.marks().any() || !y.field.empty() || !y.decisions.empty())
            year += u' ' + (y.id.isEmpty() ? QStringLiteral("-") : y.id);
        if (y.coached)
            year += u' ' + QLatin1String(kCoachedMark);
        if (y.resumed)
            year += u' ' + QLatin1String(kResumedMark);
        if (y.tutored)
            year += u' ' + QLatin1String(kTutoredMark);
        // Last, so that a reader that cuts a long field short keeps the marks.
        if (!y.field.empty()) {
            QStringList totals;
            for (qint64 t : y.field)
                totals << QString::number(t);
            year += u' ' + QLatin1String(kFieldMark) + u':' + totals.join(u',');
        }
        // After the field, which a reader that cuts the text short would otherwise read cut.
        if (!y.decisions.empty())
            year += u' ' + QLatin1String(kReviewMark) + u':' + decisionsText(y.decisions);
        list << ranking[k] << year;
    }
    // No file for a ranking that has never had a year.
    if (anyYear || QFileInfo::exists(yearsPath) || QFileInfo(yearsPath).isSymLink())
        return fields::save(yearsPath, list);
    return {};
}

FileResult lockSavesOf(QLockFile &lock, const QString &path, int lockWaitMs, const std::function<void()> &stillWaiting)
{
    const QString lockPath = path + QStringLiteral(".lock");
    // QLockFile reads a lock file it finds: never a FIFO.
    const FileKind lockKind = kindOf(lockPath);
    if (lockKind == FileKind::Folder || lockKind == FileKind::Special)
        return FileResult::failed(
            QCoreApplication::translate("Ranking", "ロックファイル %1 の場所に、ふつうのファイルではないものがあります。")
                .arg(QFileInfo(lockPath).fileName()));
    lock.setStaleLockTime(kRankingStaleLockMs);
    return takeLock(lock, lockPath, lockWaitMs, stillWaiting);
}

QStringList entriesOfYear(const GameState &m, const QDate &date)
{
    QStringList entries;
    for (int i = 0; i < kPlayers; ++i)
        entries << storedEntry(rankingEntry(m.playerMoney[i], m.startCash, m.playerName[i], date));
    return entries;
}

// The ranking and its entries' years as they stand, under its lock, for a
// rewrite of the years; a ranking that reads only in part still counts.
static FileResult lockedYears(QLockFile &lock, const QString &path, int lockWaitMs, RankingTable &ranking, SlotYears &years)
{
    if (const FileResult locked = lockSavesOf(lock, path, lockWaitMs, {}); !locked.ok())
        return locked;
    if (const FileResult read = readRanking(path, ranking); read.status == FileResult::Failed)
        return read;
    const std::array<RankedYear, kRankingFields> known = yearsOfRanking(ranking, readRankingYears(path));
    std::copy(known.begin(), known.end(), years.begin());
    return {};
}

FileResult recordYearOfEntries(const QString &path, const QStringList &entries, const RankedYear &year, int lockWaitMs)
{
    QLockFile lock(path + QStringLiteral(".lock"));
    RankingTable ranking{};
    SlotYears years;
    if (const FileResult read = lockedYears(lock, path, lockWaitMs, ranking, years); !read.ok())
        return read;
    RankedYear human = year;
    human.field = sortedField(year.field);
    RankedYear computers = human;
    computers.coached = computers.resumed = computers.tutored = false;
    computers.decisions.clear();
    for (qsizetype i = 0; i < entries.size(); ++i)
        for (int k = 0; k < kRankingFields; ++k)
            if (!ranking[k].isEmpty() && ranking[k] == entries.at(i) && years[size_t(k)].code.isEmpty()) {
                years[size_t(k)] = i == 0 ? human : computers;
                break;
            }
    removeSaveLeftovers(rankingYearsPath(path), kRankingLeftoverSeconds);
    return recordYears(path, ranking, years);
}

FileResult recordReviewOfYear(const QString &path, const QString &yearId, const std::vector<KeptDecision> &decisions, int lockWaitMs)
{
    if (yearId.isEmpty())
        return {};
    QLockFile lock(path + QStringLiteral(".lock"));
    RankingTable ranking{};
    SlotYears years;
    if (const FileResult read = lockedYears(lock, path, lockWaitMs, ranking, years); !read.ok())
        return read;
    // The computer players' entries of the year carry its id too, never what the human did.
    const auto human = std::find_if(years.begin(), years.begin() + kRankingFields, [&](const RankedYear &y) {
        return y.id == yearId && !y.entry.isEmpty() && !computerPlayersEntry(y.entry);
    });
    if (human == years.begin() + kRankingFields || human->decisions == decisions)
        return {};
    human->decisions = decisions;
    removeSaveLeftovers(rankingYearsPath(path), kRankingLeftoverSeconds);
    return recordYears(path, ranking, years);
}

FileResult recordInRanking(RankingTable &ranking, const GameState &m, const QString &path, const QDate &date, int lockWaitMs,
                           const std::function<void()> &stillWaiting, const QString &yearCode, const QString &yearId,
                           const std::function<bool(const QString &code)> &sameYear, EntryMarks marks,
                           const std::vector<qint64> &field)
{
    QLockFile lock(path + QStringLiteral(".lock"));
    if (const FileResult locked = lockSavesOf(lock, path, lockWaitMs, stillWaiting); !locked.ok())
        return locked;
    // No other copy is saving now: what such a file holds is no save in progress.
    removeSaveLeftovers(path, kRankingLeftoverSeconds);
    removeSaveLeftovers(rankingYearsPath(path), kRankingLeftoverSeconds);
    // Refused before anything is written, the years included.
    if (const QString obstacle = rankingObstacle(path); !obstacle.isEmpty())
        return FileResult::failed(obstacle);
    // What another copy saved since this game's ranking was read stays; a
    // file with no complete set leaves the ranking as this copy holds it, as
    // every read does.
    const FileResult asRead = readRanking(path, ranking);
    const std::array<RankedYear, kRankingFields> known = yearsOfRanking(ranking, readRankingYears(path));
    SlotYears years;
    std::copy(known.begin(), known.end(), years.begin());
    const bool ranked = !yearCode.isEmpty()
        && std::any_of(known.begin(), known.end(),
                       [&](const RankedYear &y) { return y.code == yearCode || (sameYear && !y.code.isEmpty() && sameYear(y.code)); });
    insertEntries(ranking, &years, m, date, ranked ? RankedPlayers::HumanOnly : RankedPlayers::All,
                  yearCode.isEmpty() ? RankedYear{} : RankedYear{QString(), yearCode, yearId, marks.coached, marks.resumed, marks.tutored, sortedField(field)});
    // The ranking shown from now on is the one written.
    for (int k = 0; k < kRankingFields; ++k)
        ranking[k] = storedEntry(ranking[k]);
    // Under the same lock, so that copies saving at once lose no year either;
    // first, so that a stop between the two files leaves every entry of the
    // ranking its year (the years name the new entries too, which the
    // ranking then does not hold).
    const FileResult yearsWritten = recordYears(path, ranking, years);
    const FileResult written = writeRanking(path, ranking, asRead);
    if (!written.ok())
        return written;
    if (!yearsWritten.ok())
        return {FileResult::Partly,
                QCoreApplication::translate("Ranking", "ランキングは保存しましたが、どの年の記録かを %1 に保存できませんでした。\n%2")
                    .arg(QFileInfo(rankingYearsPath(path)).fileName(), yearsWritten.error)};
    return written;
}
