#include "YearKeeper.h"
#include "FileAccess.h"
#include "Field.h"
#include "Ranking.h"
#include "TableCheck.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <algorithm>

namespace {
QString newYearId()
{
    return QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
}

QString elsewhereMessage()
{
    return QCoreApplication::translate("YearKeeper", "続きの一年は、ほかに開いているZELMORAが遊んでいます。そちらを閉じると、ここで続けられます。");
}

// A kept year, replayed to its month's trading, brought on to where it was
// kept: that month's trading over and its walk begun, or the year settled.
bool bringTo(Year &year, KeptPhase phase)
{
    if (phase == KeptPhase::Trading)
        return true;
    if (year.phase() != YearPhase::Trading)
        return false;
    year.finishHumanTrading();
    // The rest of the trading, then the walk's start.
    while (year.phase() == YearPhase::Trading)
        if (year.step(Year::Stride::Whole).kind == YearStep::None)
            return false;
    if (phase == KeptPhase::Walk)
        return true;
    year.step(Year::Stride::Whole);
    return year.phase() == YearPhase::Settled;
}

bool standsThere(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
} // namespace

YearKeeper::YearKeeper(QString rankingPath, QString savePath) : rankingPath_(std::move(rankingPath)), savePath_(std::move(savePath))
{
}

YearKeeper::~YearKeeper() { release(); }

bool YearKeeper::holds() const { return hold_ && hold_->isLocked(); }

YearKeeper::Hold YearKeeper::hold(QString *why)
{
    if (holds())
        return Hold::Taken;
    // QLockFile reads a lock file it finds: never a FIFO.
    const FileKind kind = kindOf(lockPath());
    if (kind == FileKind::Folder || kind == FileKind::Special) {
        if (why)
            *why = QCoreApplication::translate("YearKeeper", "ロックファイル %1 の場所に、ふつうのファイルではないものがあります。")
                       .arg(QFileInfo(lockPath()).fileName());
        return Hold::Failed;
    }
    auto lock = std::make_unique<QLockFile>(lockPath());
    // Held for as long as the year is played: only a holder that is gone
    // leaves a lock that may be taken over, never an old one.
    lock->setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock->tryLock(0)) {
            hold_ = std::move(lock);
            // No other copy writes the save now: what such a file holds is no save in progress.
            removeSaveLeftovers(savePath_, kRankingLeftoverSeconds);
            return Hold::Taken;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            if (why) {
                *why = whyNotWritable(lockPath());
                if (why->isEmpty())
                    *why = QCoreApplication::translate("YearKeeper", "ロックファイル %1 を作れません。").arg(QFileInfo(lockPath()).fileName());
            }
            return Hold::Failed;
        }
        // A copy killed while making its lock leaves it naming no process.
        qint64 pid = 0;
        QString host, application;
        if (lock->getLockInfo(&pid, &host, &application))
            break;
        const FileStamp seen = stampOf(lockPath());
        const QDateTime changed = QFileInfo(lockPath()).lastModified();
        if (!seen.exists() || changed.msecsTo(QDateTime::currentDateTime()) < kRankingNamelessLockMs
            || !removeUnheldLockFile(lockPath(), seen))
            break;
    }
    if (why)
        *why = elsewhereMessage();
    return Hold::Elsewhere;
}

void YearKeeper::release()
{
    if (hold_)
        hold_->unlock();
    hold_.reset();
}

QString YearKeeper::moveAside()
{
    QString aside = savePath_ + QStringLiteral(".damaged");
    for (int n = 2; standsThere(aside); ++n)
        aside = savePath_ + QStringLiteral(".damaged") + QString::number(n);
    // QFile::rename never replaces what stands at the new name.
    return QFile::rename(savePath_, aside) ? aside : QString();
}

FileResult YearKeeper::writeUnwrittenYears(const YearSave &save) const
{
    const RankedYear year{QString(), codeText(save.code), save.id, save.marks.coached, save.marks.resumed, save.marks.tutored, save.field};
    return recordYearOfEntries(rankingPath_, save.rankedEntries, year);
}

bool YearKeeper::rankingHolds(const QString &id) const
{
    if (id.isEmpty())
        return false;
    RankingTable ranking{};
    if (readRanking(rankingPath_, ranking).status == FileResult::Missing)
        return false;
    const auto years = yearsOfRanking(ranking, readRankingYears(rankingPath_));
    return std::any_of(years.begin(), years.end(), [&](const RankedYear &y) { return y.id == id; });
}

YearKeeper::Kept YearKeeper::look()
{
    Kept kept;
    if (!standsThere(savePath_))
        return kept;
    const bool mine = holds();
    QString why;
    if (!mine && hold(&why) == Hold::Elsewhere) {
        kept.state = Kept::Elsewhere;
        kept.message = why;
        return kept;
    }
    bool damaged = false;
    const FileResult r = readYearSave(savePath_, kept.save, &damaged);
    if (r.ok() && kept.save.phase == KeptPhase::Ranked) {
        if (const FileResult written = writeUnwrittenYears(kept.save); written.ok()) {
            QFile::remove(savePath_);
            kept = {};
        } else {
            kept.state = Kept::Unwritten;
            kept.message = QCoreApplication::translate("YearKeeper", "ランキングに記録した一年のコードと印を、%1 にまだ書けません。\n%2\n"
                                                       "書けるようになるまで、起動するたびにもう一度書きます。")
                               .arg(QFileInfo(rankingYearsPath(rankingPath_)).fileName(), written.error);
        }
    } else if (r.ok() && rankingHolds(kept.save.id)) {
        // Its end was saved into the ranking: nothing of it is left to continue.
        QFile::remove(savePath_);
        kept = {};
    } else if (r.ok()) {
        kept.state = Kept::Saved;
    } else if (r.status == FileResult::Missing) {
        // A dangling link: nothing there to keep or move.
        kept = {};
    } else if (damaged) {
        const QString aside = moveAside();
        kept.state = Kept::Damaged;
        kept.message = r.error + u'\n'
            + (aside.isEmpty() ? QCoreApplication::translate("YearKeeper", "この記録は続きからは遊べません。")
                               : QCoreApplication::translate("YearKeeper", "この記録は %1 として残し、続きからは遊べません。").arg(QDir::toNativeSeparators(aside)));
    } else {
        kept.state = Kept::Unreadable;
        kept.message = QCoreApplication::translate("YearKeeper", "続きの記録 %1 を読めません。\n%2\nこの記録はそのまま残してあります。読めるようにすると、続きから遊べます。")
                           .arg(QDir::toNativeSeparators(savePath_), r.error);
    }
    if (!mine)
        release();
    return kept;
}

void YearKeeper::beginYear()
{
    release();
    id_ = newYearId();
    saved_ = false;
}

FileResult YearKeeper::keep(const Year &year, const QString &tablePath, const YearMarks &marks, Stop stop)
{
    QString why;
    if (hold(&why) != Hold::Taken)
        return FileResult::failed(why);
    // The first keep of a new year writes over a year ranked without its codes: they get one more try.
    if (!saved_) {
        YearSave found;
        if (readYearSave(savePath_, found).ok() && found.phase == KeptPhase::Ranked)
            writeUnwrittenYears(found);
    }
    YearSave save = progressOf(year, tablePath);
    save.id = id_;
    save.marks = marks;
    save.stop = stop == Stop::Paused ? YearSave::Stop::Paused : YearSave::Stop::Playing;
    const FileResult r = writeYearSave(savePath_, save);
    if (r.ok()) {
        saved_ = true;
        tablePath_ = tablePath;
    }
    return r;
}

FileResult YearKeeper::continueInto(Year &year, QString &tablePath, YearMarks *marks)
{
    QString why;
    if (hold(&why) != Hold::Taken)
        return FileResult::failed(why);
    const auto refuse = [this](const QString &message) {
        release();
        return FileResult::failed(message);
    };
    YearSave save;
    bool damaged = false;
    if (const FileResult r = readYearSave(savePath_, save, &damaged); !r.ok())
        return refuse(r.error);
    const QString stays = QCoreApplication::translate("YearKeeper", "続きの記録はそのまま残してあります。");
    // Ranked already: nothing of it is left to play.
    if (save.phase == KeptPhase::Ranked)
        return refuse(QCoreApplication::translate("YearKeeper", "この一年はもうランキングに記録してあります。"));
    if (kindOf(save.tablePath) == FileKind::Nothing)
        return refuse(QCoreApplication::translate("YearKeeper", "この一年のイベントファイル「%1」がありません。\nファイルを元の場所に戻すと続けられます。")
                          .arg(QDir::toNativeSeparators(save.tablePath))
                      + u'\n' + stays);
    EventTable events = year.table();
    if (const FileResult read = readTableOfYear(save.tablePath, events, year.state().assetName, save.code); !read.ok())
        return refuse(read.error + u'\n' + stays);
    // Tried first on a year of its own: a save the game could not have made
    // leaves the year in play untouched.
    Year trial(Year::Record::Skip);
    trial.setTable(events);
    if (!trial.replay(save.code, save.name, save.trades, save.month, save.playSeconds) || !bringTo(trial, save.phase)) {
        const QString aside = moveAside();
        return refuse(QCoreApplication::translate("YearKeeper", "続きの記録が壊れています（この一年ではできない取引か時間が記録されています）。") + u'\n'
                      + (aside.isEmpty() ? QCoreApplication::translate("YearKeeper", "この記録は続きからは遊べません。")
                                         : QCoreApplication::translate("YearKeeper", "この記録は %1 として残し、続きからは遊べません。")
                                               .arg(QDir::toNativeSeparators(aside))));
    }
    year.setTable(events);
    year.replay(save.code, save.name, save.trades, save.month, save.playSeconds);
    bringTo(year, save.phase);
    tablePath = tablePath_ = save.tablePath;
    id_ = save.id.isEmpty() ? newYearId() : save.id;
    saved_ = true;
    if (marks) {
        *marks = save.marks;
        // A save kept while playing, found at a start: the program stopped
        // after it without keeping what came next, which may have been seen.
        // A settlement's totals are what they are, whatever was seen.
        marks->resumed = marks->resumed || (save.stop == YearSave::Stop::Playing && save.phase != KeptPhase::Settlement);
    }
    return {};
}

void YearKeeper::giveUp()
{
    if (saved_ && holds())
        QFile::remove(savePath_);
    saved_ = false;
    release();
}

FileResult YearKeeper::drop()
{
    QString why;
    if (hold(&why) == Hold::Elsewhere)
        return FileResult::failed(why);
    QFile::remove(savePath_);
    saved_ = false;
    release();
    return {};
}

FileResult recordYearInRanking(RankingTable &ranking, const Year &year, const QString &path, const QDate &date,
                               const std::function<void()> &stillWaiting, const QString &yearId, EntryMarks marks)
{
    const YearCode code = year.code();
    // A code of this year as an older version wrote it names the same year.
    const auto sameYear = [&](const QString &text) {
        const CodeReading r = readCode(text);
        return r.status == CodeReading::Ok && r.code.seed == code.seed && r.code.startUnits == code.startUnits && codeFitsTable(r.code, year.table());
    };
    // The field goes with the entries, so that whoever reads them later need not play it again.
    const QString codeOfYear = codeText(code);
    const std::vector<qint64> field = codeOfYear.isEmpty() ? std::vector<qint64>{} : year.field();
    return recordInRanking(ranking, year.state(), path, date, kRankingLockWaitMs, stillWaiting, codeOfYear, yearId, sameYear, marks, field);
}

FileResult YearKeeper::recordInRanking(Year &year, RankingTable &ranking, const QDate &date, const std::function<void()> &stillWaiting,
                                       const YearMarks &marks)
{
    // Should this keep fail, the walk's save before it leads to the same settlement.
    if (saved_ && year.phase() == YearPhase::Settled)
        keep(year, tablePath_, marks);
    FileResult r = recordYearInRanking(ranking, year, rankingPath_, date, stillWaiting, id_, EntryMarks{marks.coached, marks.resumed, marks.tutored});
    if (r.status == FileResult::Partly && saved_ && holds()) {
        // The entries are ranked and their years are not: the save stays
        // as ranked, never to be played again, until they are written.
        YearSave ranked = progressOf(year, tablePath_);
        ranked.id = id_;
        ranked.marks = marks;
        ranked.phase = KeptPhase::Ranked;
        ranked.rankedEntries = entriesOfYear(year.state(), date);
        // Played for the ranking already: it goes with the entries when they are written.
        ranked.field = year.field();
        ranked.stop = YearSave::Stop::Paused;
        if (writeYearSave(savePath_, ranked).ok())
            r.error += u'\n'
                + QCoreApplication::translate("YearKeeper", "この一年のコードと印は続きの記録に残してあり、次に起動したときにもう一度書きます。");
        else
            QFile::remove(savePath_);
    } else if (r.ok() || r.status == FileResult::Partly) {
        // Only now is the year safe in the ranking.
        if (saved_ && holds())
            QFile::remove(savePath_);
    } else if (saved_) {
        r.error += u'\n'
            + QCoreApplication::translate("YearKeeper", "この一年は続きの記録に残してあります。タイトルの「続きから」で続けると、"
                         "決算からもう一度ランキングに記録できます。");
    }
    saved_ = false;
    release();
    return r;
}

QString codeTableMismatch(const YearCode &code, const EventTable &table, const QString &path, bool *mistyped)
{
    if (mistyped)
        *mistyped = false;
    if (codeFitsTable(code, table))
        return QString();
    if (slipOfACodeFitting(code, table)) {
        if (mistyped)
            *mistyped = true;
        return QCoreApplication::translate("YearKeeper", "コードのどこかが打ちまちがえられているようです（2つの文字が入れかわっているか、1文字ぬけています）。"
                                                         "イベントファイル「%1」の表のコードと、そのちがいしかありません。コードを確かめてください。")
            .arg(QDir::toNativeSeparators(shownPath(path)));
    }
    return QCoreApplication::translate("YearKeeper", "この一年は、イベントファイル「%1」の表で作られたものではありません"
                      "（別の表か、一年を作ったあとで書きかえられた表です）。"
                      "このままでは同じ一年にならないので、作ったときと同じ表を選んでください。")
        .arg(QDir::toNativeSeparators(shownPath(path)));
}

FileResult readTableOfYear(const QString &path, EventTable &table, const std::array<QString, kAssets> &assetName,
                           std::optional<YearCode> code)
{
    EventTable read = table;
    if (const FileResult r = readPlayableTable(path, read, assetName); !r.ok())
        return FileResult::failed(unusableEventFileMessage(path, r.error));
    if (code)
        if (const QString mismatch = codeTableMismatch(*code, read, path); !mismatch.isEmpty())
            return FileResult::failed(mismatch);
    table = read;
    return {};
}
