/*
 * A title screen whose three signals carry no data; the widgets are its Qt children and are
 * deleted with it.
 */
#pragma once
#include "GameWindow.h"

class QLabel;
class QPushButton;

// The title window ("Form4").
class TitleWindow : public GameWindow {
    Q_OBJECT
public:
    explicit TitleWindow(double timerScale);

signals:
    void startClicked();
    void editorClicked();
    void rulesClicked();

private:
    QLabel *titleLabel;
    QLabel *picture;
    QPushButton *startButton;
    QPushButton *rulesButton;
    QPushButton *editorButton;
    QPushButton *creditButton;
};
