#pragma once
#include <QObject>
#include <QString>

// The market window's MIDI player: commands "Close", "Open", "Prev", "Play",
// a file name, and mode 526 while a piece is playing.
class MMControl : public QObject {
    Q_OBJECT
public:
    static constexpr int ModePlaying = 526;
    static constexpr int ModeStopped = 525;
    static constexpr int ModeNotOpen = 524;

    explicit MMControl(QObject *parent = nullptr);
    ~MMControl() override;

    QString FileName;
    int Mode() const;
    void Command(const QString &command);
};
