#include "MarketMenu.h"
#include "PlayerChoices.h"
#include <QActionGroup>
#include <QMenu>

void showMarketMenu(const QPoint &globalPos, PlayerChoices &choices, bool chartOpen, const std::function<void()> &toggleChart)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("MarketMenu"));
    QAction *music = menu.addAction(choices.musicOn() ? QStringLiteral("音楽を止める") : QStringLiteral("音楽を鳴らす"));
    music->setObjectName(QStringLiteral("music"));
    music->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    QObject::connect(music, &QAction::triggered, &menu, [&choices] { choices.setMusicOn(!choices.musicOn()); });
    QAction *chart = menu.addAction(chartOpen ? QStringLiteral("グラフを閉じる") : QStringLiteral("グラフ"));
    chart->setObjectName(QStringLiteral("history"));
    chart->setShortcut(QKeySequence(Qt::Key_F3));
    QObject::connect(chart, &QAction::triggered, &menu, [&toggleChart] { toggleChart(); });
    menu.addSeparator();
    QMenu *loudness = menu.addMenu(QStringLiteral("音量"));
    loudness->setObjectName(QStringLiteral("volume"));
    auto *group = new QActionGroup(loudness);
    const char *const names[] = {"大", "中", "小"};
    for (int v = PlayerChoices::Loud; v <= PlayerChoices::Soft; ++v) {
        QAction *a = loudness->addAction(QString::fromUtf8(names[v]));
        a->setObjectName(QStringLiteral("volume%1").arg(v));
        a->setCheckable(true);
        a->setChecked(v == choices.volume());
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, &menu, [&choices, v] { choices.setVolume(PlayerChoices::Volume(v)); });
    }
    menu.exec(globalPos);
}
