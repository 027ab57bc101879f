#pragma once
// The balance lab's options, each declared once: its name, its value, a
// number's range and default, and its help. The command line's parser, its
// usage and --help, and the lab window's controls are made from these; a new
// option is one more declaration here, in kLabOptions, and its reading.
#include "GameSizes.h"
#include "SimulationStatistics.h"
#include <QCommandLineOption>
#include <QString>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

struct LabOption {
    const char *optionName; // after the two dashes
    const char *valueName; // the value as the usage names it; empty for a switch
    // Translated in the context "SimulationCommand"; a number's lowest,
    // highest and default value stand in it as %1, %2 and %3.
    const char *help;
    // A number: the range it is read in, and its default when the help tells it.
    bool number = false;
    quint64 lowest = 0;
    quint64 highest = 0;
    std::optional<quint64> byDefault;

    QString name() const { return QString::fromLatin1(optionName); }
    QString dashed() const { return QStringLiteral("--") + name(); }
    // The help in the language in use, its numbers in.
    QString description() const;
    QCommandLineOption commandLineOption() const;
    // The value of a number as the option takes it: digits only, within the range.
    std::optional<quint64> numberOf(const QString &text) const;
    // The values a value of alternatives takes, as a refusal names them,
    // read from valueName ("yen|hold:J|coach": an asset J as 0 to 3), so
    // that an alternative declared there is named with the others.
    QString valuesTaken() const;
};

// Days of games on every core; the limit keeps games x 12 walks, the chunks
// and the progress in thousandths far inside 64 bits.
constexpr qint64 kMostGames = 1'000'000'000'000;
constexpr int kMostThreads = 1024;

inline constexpr LabOption kSimulateOption{
    "simulate", "FILE",
    QT_TRANSLATE_NOOP("SimulationCommand",
                      "バランス検証：イベントファイルを窓なしで何年も遊び、結果を表示して終わります。以下の%1個はその設定です。")};
inline constexpr LabOption kGamesOption{"games", "N", QT_TRANSLATE_NOOP("SimulationCommand", "遊ぶ年（ゲーム）の数、%1～%2（既定 %3）"),
                                        true, 1, quint64(kMostGames), quint64(kLabGames)};
inline constexpr LabOption kSeedOption{
    "seed", "S", QT_TRANSLATE_NOOP("SimulationCommand", "最初のゲームのシード、%1～%2（既定 %3）。ゲームgはシードS+gで遊ぶ"),
    true, 0, std::numeric_limits<quint64>::max(), kLabSeed};
inline constexpr LabOption kPolicyOption{
    "policy", "yen|hold:J|all:J|playon|coach",
    QT_TRANSLATE_NOOP("SimulationCommand",
                      "あなたの遊び方：yen は取引しない（既定）、hold:J は0月に資産J（0～3）を1回の取引で買えるだけ（%1まで）買って持つ、"
                      "all:J は0月に資産Jを全部の資金で（実行を何回でも）買って持つ、"
                      "playon は取引を続ける：毎月、次の盤のあとに平均でいちばん上がる資産に全部を移し、だいぶ勝っていれば円で持つ、"
                      "coach は毎月の取引で助言のいちばんの候補をとる（候補ごとに%2の未来）")};
inline constexpr LabOption kThreadsOption{"threads", "T", QT_TRANSLATE_NOOP("SimulationCommand", "使うスレッドの数、%1～%2（既定 すべてのコア）"),
                                          true, 1, kMostThreads, std::nullopt};
// The game select slider's range.
inline constexpr LabOption kStartOption{"start", "UNITS", QT_TRANSLATE_NOOP("SimulationCommand", "開始資金、1万円単位で%1～%2（既定 %3）"),
                                        true, kFewestUnits, kMostUnits, kLabStartUnits};
inline constexpr LabOption kCodeOption{
    "code", "CODE",
    QT_TRANSLATE_NOOP("SimulationCommand",
                      "一年のコード（XXXXX-XXXX-XXXX-XXXX）のその一年だけを遊ぶ。シードと開始資金はコードのもの、--games は1だけ")};
inline constexpr LabOption kAdviseOption{
    "advise", "CODE",
    QT_TRANSLATE_NOOP("SimulationCommand",
                      "コードの一年を --month の月の取引の初めまで遊び（それまで --policy で）、そこからの候補ごとの勝つ割合を書く。"
                      "--games は候補ごとの未来の数、1～%1")};
inline constexpr LabOption kMonthOption{"month", "M", QT_TRANSLATE_NOOP("SimulationCommand", "--advise の月、%1～%2（既定 %3）"), true, 0,
                                        kWalks - 1, 0};
inline constexpr LabOption kRolloutOption{
    "rollout", "yen|hold:J|all:J|playon",
    QT_TRANSLATE_NOOP("SimulationCommand",
                      "--advise と --review の勝つ見込みで、その月のあとにあなたの席をだれが遊ぶか：--policy と同じ名前、coach のほか（既定 playon）")};
inline constexpr LabOption kReviewOption{
    "review", "CODE|FILE",
    QT_TRANSLATE_NOOP("SimulationCommand",
                      "コードの一年を --policy で遊び、その振り返りを書く：毎月の損（点）と印、運、正確さ、勝つ見込みの移り変わり。"
                      "「振り返り」で保存した一年のファイルか続きの記録（year.json）なら、あなたの取引のとおりに振り返る")};
inline constexpr LabOption kDoctorOption{
    "doctor", "",
    QT_TRANSLATE_NOOP("SimulationCommand",
                      "表の診断：マスごと、資産ごとに値段を動かさない表と元の表を同じ年で比べ、優勝の割合の差を書く。--games は表ごとの年、1～%1（既定 %2）")};
inline constexpr LabOption kFieldOption{
    "field", "CODE",
    QT_TRANSLATE_NOOP("SimulationCommand",
                      "コードの一年を検証の遊び方の全部で遊び、それぞれの決算を書く：yen、hold:0～3、all:0～3、playon、coach。"
                      "--policy があれば、この顔ぶれのうちその遊び方が勝った人数（引き分けは半分）と、真ん中との差。同じ遊び方とは引き分けになる")};
inline constexpr LabOption kTuneOption{
    "tune", "",
    QT_TRANSLATE_NOOP("SimulationCommand",
                      "表の調整：目標（--band、--good-low、--good-high、--idle）に届く値段の変更を、変えるマスをできるだけ少なく探し、"
                      "新しい年で確かめて書く。--games は確かめる年、1～%1（既定 %2）")};
inline constexpr LabOption kBandOption{"band", "PCT", QT_TRANSLATE_NOOP("SimulationCommand", "--tune の目標：コンピュータ3人の優勝の割合の差の上限、%1～%2ポイント（既定 %3）"),
                                       true, 0, 100, 5};
inline constexpr LabOption kGoodLowOption{"good-low", "PCT", QT_TRANSLATE_NOOP("SimulationCommand", "--tune の目標：取引を続ける人の優勝の割合の下限、%1～%2%（既定 %3）"),
                                          true, 0, 100, 40};
inline constexpr LabOption kGoodHighOption{"good-high", "PCT", QT_TRANSLATE_NOOP("SimulationCommand", "--tune の目標：取引を続ける人の優勝の割合の上限、%1～%2%（既定 %3）"),
                                           true, 0, 100, 60};
inline constexpr LabOption kIdleOption{"idle", "PCT", QT_TRANSLATE_NOOP("SimulationCommand", "--tune の目標：取引しない人の優勝の割合の上限、%1～%2%（既定 %3）"),
                                       true, 0, 100, 2};
inline constexpr LabOption kSquaresOption{"squares", "N", QT_TRANSLATE_NOOP("SimulationCommand", "--tune で変えてよいマスの数、%1～%2（既定 %3）"),
                                          true, 1, kSquares, 3};
inline constexpr LabOption kSecondsOption{"seconds", "S", QT_TRANSLATE_NOOP("SimulationCommand", "--tune の探す時間の上限、%1～%2秒（既定 %3）"),
                                          true, 1, 86400, 60};
inline constexpr LabOption kDrillOption{
    "drill", "FILE",
    QT_TRANSLATE_NOOP("SimulationCommand",
                      "練習のファイル（drills.json）の、今日の練習を書く：それぞれの月の、取引の画面に出ていたすべてと、助言の候補。"
                      "このイベントファイルの一年でない練習は、その月を出さずに書く")};
inline constexpr LabOption kTodayOption{"today", "YYYY-MM-DD", QT_TRANSLATE_NOOP("SimulationCommand", "--drill の今日の日付（既定 今日）")};
inline constexpr LabOption kJsonOption{"json", "", QT_TRANSLATE_NOOP("SimulationCommand", "結果を1つのJSONオブジェクトで書く")};
inline constexpr LabOption kPerGameOption{"per-game", "",
                                          QT_TRANSLATE_NOOP("SimulationCommand", "1ゲームごとにJSONを1行書く（ゲームの順に、結果の前に）")};

// Every option of the lab, in the order --help lists them: --simulate, then
// those of a run (which its help counts).
inline constexpr std::array kLabOptions{&kSimulateOption, &kGamesOption,  &kSeedOption,    &kPolicyOption, &kThreadsOption,
                                        &kStartOption,    &kCodeOption,   &kAdviseOption,  &kMonthOption,  &kRolloutOption, &kReviewOption, &kDoctorOption,
                                        &kFieldOption,     &kTuneOption,     &kBandOption,   &kGoodLowOption, &kGoodHighOption, &kIdleOption, &kSquaresOption, &kSecondsOption,
                                        &kDrillOption,    &kTodayOption,  &kJsonOption,     &kPerGameOption};
// The commands among them: a run does one.
inline constexpr std::array kLabCommands{&kAdviseOption, &kReviewOption, &kDoctorOption, &kFieldOption, &kTuneOption, &kDrillOption};
// The options that only --tune takes.
inline constexpr std::array kTuneTargetOptions{&kBandOption, &kGoodLowOption, &kGoodHighOption, &kIdleOption, &kSquaresOption, &kSecondsOption};
