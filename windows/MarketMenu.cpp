/*
 * Builds two popup menus afresh at each call: the market's, with sound, chart, coach, tutor,
 * language and saving, and one with the language choice alone. Labels and check marks are read
 * from the current state while building, so an open menu is not refreshed. Both menus live on the
 * stack and exec() blocks until they are dismissed; a chosen action's handler runs before it
 * returns. That is why handlers may hold choices and the callbacks by reference, and why showing a
 * menu without blocking would leave those references dangling.
 */
#include "MarketMenu.h"
#include "PlayerChoices.h"
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace {
// In both languages at once, so that a player who reads only one finds it;
// each language is named in itself.
void addLanguageItems(QMenu *menu, const std::function<void(Language)> &chooseLanguage)
{
    QMenu *languages = menu->addMenu(QStringLiteral("言語 / Language"));
    languages->setObjectName(QStringLiteral("language"));
    // An action group is exclusive by default, so one language is checked at a time. Picking the
    // one already checked still triggers, so chooseLanguage must accept the language in use.
    auto *group = new QActionGroup(languages);
    const struct {
        Language language;
        const char *name;
    } items[] = {{Language::Japanese, "日本語"}, {Language::English, "English"}};
    for (const auto &item : items) {
        QAction *a = languages->addAction(QString::fromUtf8(item.name));
        // The code makes the name independent of the text shown: language_ja and language_en.
        a->setObjectName(QStringLiteral("language_") + languageCode(item.language));
        a->setCheckable(true);
        a->setChecked(item.language == languageInUse());
        group->addAction(a);
        // Copied because items is local to this function and gone by the time the action fires;
        // chooseLanguage belongs to the caller and is still there.
        const Language l = item.language;
        QObject::connect(a, &QAction::triggered, menu, [&chooseLanguage, l] { chooseLanguage(l); });
    }
}
// The tutor's severity: off, or the least mark it warns of before a move.
void addTutorItems(QMenu *menu, PlayerChoices &choices)
{
    QMenu *tutor = menu->addMenu(QCoreApplication::translate("MarketMenu", "先生（取引の前の注意）"));
    tutor->setObjectName(QStringLiteral("tutor"));
    auto *group = new QActionGroup(tutor);
    // Indexed by the mark's integer value, so None must be 0 and the marks must run without gaps
    // up to Blunder. A mark added between them needs its entry here; the 0 for None is never
    // displayed.
    const int points[] = {0, kDubiousPoints, kMistakePoints, kBlunderPoints};
    for (int s = int(ReviewMark::None); s <= int(ReviewMark::Blunder); ++s) {
        // The first arg() fills %1 with the mark's text and the second fills the lowest marker
        // left, %2, with its points.
        const QString name = s == int(ReviewMark::None)
            ? QCoreApplication::translate("MarketMenu", "使わない")
            : QCoreApplication::translate("MarketMenu", "%1 から（勝つ確率で%2点以上の損）").arg(QString::fromLatin1(reviewMarkText(ReviewMark(s)))).arg(points[s]);
        QAction *a = tutor->addAction(name);
        a->setObjectName(QStringLiteral("tutor%1").arg(s));
        a->setCheckable(true);
        a->setChecked(ReviewMark(s) == choices.tutorSeverity());
        group->addAction(a);
        // s is captured by value, since the loop goes on changing it; by reference each action
        // would lose its own severity.
        QObject::connect(a, &QAction::triggered, menu, [&choices, s] { choices.setTutorSeverity(ReviewMark(s)); });
    }
}
} // namespace

void showMarketMenu(const QPoint &globalPos, PlayerChoices &choices, bool chartOpen, const std::function<void()> &toggleChart,
                    bool coachOpen, const std::function<void()> &toggleCoach, const std::function<void()> &saveAndQuit,
                    const std::function<void(Language)> &chooseLanguage)
{
    // Submenus, groups and actions are owned by this menu directly or through a submenu, so all of
    // them go when the function returns.
    QMenu menu;
    menu.setObjectName(QStringLiteral("MarketMenu"));
    QAction *music = menu.addAction(choices.musicOn() ? QCoreApplication::translate("MarketMenu", "音楽を止める")
                                                      : QCoreApplication::translate("MarketMenu", "音楽を鳴らす"));
    music->setObjectName(QStringLiteral("music"));
    // The action exists just while the menu does, so this shortcut shows the key beside the text
    // but cannot work once the menu is closed.
    music->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // The setting is read again at the click, so what is flipped is its state at that moment and
    // not the one the label was made from.
    QObject::connect(music, &QAction::triggered, &menu, [&choices] { choices.setMusicOn(!choices.musicOn()); });
    // The flag picks just the label; the same callback serves for opening and closing, so
    // chartOpen must match what toggleChart will find.
    QAction *chart = menu.addAction(chartOpen ? QCoreApplication::translate("MarketMenu", "グラフを閉じる")
                                              : QCoreApplication::translate("MarketMenu", "グラフ"));
    chart->setObjectName(QStringLiteral("history"));
    chart->setShortcut(QKeySequence(Qt::Key_F3));
    QObject::connect(chart, &QAction::triggered, &menu, [&toggleChart] { toggleChart(); });
    QAction *coach = menu.addAction(coachOpen ? QCoreApplication::translate("MarketMenu", "助言を閉じる")
                                              : QCoreApplication::translate("MarketMenu", "助言"));
    coach->setObjectName(QStringLiteral("coach"));
    coach->setShortcut(QKeySequence(Qt::Key_F4));
    QObject::connect(coach, &QAction::triggered, &menu, [&toggleCoach] { toggleCoach(); });
    addTutorItems(&menu, choices);
    menu.addSeparator();
    QMenu *loudness = menu.addMenu(QCoreApplication::translate("MarketMenu", "音量"));
    loudness->setObjectName(QStringLiteral("volume"));
    auto *group = new QActionGroup(loudness);
    // QT_TRANSLATE_NOOP marks the texts for translation but leaves them as they are; translate()
    // looks them up in the loop. The array is indexed by the volume's value, so its order must
    // follow the enum from Loud to Soft, starting at 0.
    static const char *const names[] = {QT_TRANSLATE_NOOP("MarketMenu", "大"), QT_TRANSLATE_NOOP("MarketMenu", "中"),
                                        QT_TRANSLATE_NOOP("MarketMenu", "小")};
    for (int v = PlayerChoices::Loud; v <= PlayerChoices::Soft; ++v) {
        QAction *a = loudness->addAction(QCoreApplication::translate("MarketMenu", names[v]));
        a->setObjectName(QStringLiteral("volume%1").arg(v));
        a->setCheckable(true);
        a->setChecked(v == choices.volume());
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, &menu, [&choices, v] { choices.setVolume(PlayerChoices::Volume(v)); });
    }
    addLanguageItems(&menu, chooseLanguage);
    // END throws the year away, as designed; this keeps it.
    menu.addSeparator();
    QAction *quit = menu.addAction(QCoreApplication::translate("MarketMenu", "中断して保存"));
    quit->setObjectName(QStringLiteral("saveAndQuit"));
    quit->setToolTip(QCoreApplication::translate("MarketMenu", "この一年を保存して終わります。次にタイトルの「一年を選ぶ」から続けられます。"));
    QObject::connect(quit, &QAction::triggered, &menu, [&saveAndQuit] { saveAndQuit(); });
    // Dismissing the menu without a choice runs no handler, so nothing changes.
    menu.exec(globalPos);
}

// Uses the same language items as the market menu, under another object name that tells the two
// menus apart.
void showLanguageMenu(const QPoint &globalPos, const std::function<void(Language)> &chooseLanguage)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("TitleMenu"));
    addLanguageItems(&menu, chooseLanguage);
    menu.exec(globalPos);
}
