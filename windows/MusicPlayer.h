#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

struct _fluid_player_t;

// The market window's MIDI player: open a file, rewind, play, close, and
// mode 526 while a piece is playing.
//
// Every instance plays through one synthesizer and one audio device shared by
// the whole program. The sound font loads off the user-interface thread the
// first time a control is made; until then, and for good when there is no
// audio device or the file is missing or broken, Open leaves the control
// silent and its mode is never 526.
class MusicPlayer : public QObject {
    Q_OBJECT
public:
    enum Mode { NotOpen = 524, Stopped = 525, Playing = 526 };

    // Loud enough next to other programs, yet a full band stays below clipping.
    static constexpr double Gain = 0.5;

    // The loudness of all music, 0 for none; heard from the next few
    // milliseconds of sound on, not from the next piece.
    static void setLevel(double gain);
    static double level();
    // What the synthesizer plays at now; -1 while it has no sound font. For tests.
    static double synthGain();
    static constexpr const char *SoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

    explicit MusicPlayer(QObject *parent = nullptr);
    ~MusicPlayer() override;

    Mode mode() const;
    QString fileName() const { return fileName_; }
    void open(const QString &fileName);
    void rewind();
    void play();
    void close();

    // Tests only, before the first control is made: the audio drivers to try
    // in turn instead of the desktop's. "offline" renders to nowhere as fast
    // as it can; an empty list means no audio device.
    static void useAudioDrivers(const QStringList &drivers);
    // True once the shared player has settled: ready to play, or silent.
    static bool engineSettled();
    static bool engineHasDevice();

private:
    friend class MusicEngine;

    QString fileName_;
    _fluid_player_t *player = nullptr;
    bool opened = false;
};
