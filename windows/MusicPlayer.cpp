#include "MusicPlayer.h"
#include "FileAccess.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <fluidsynth.h>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

QStringList &driverChoice()
{
    // JACK is left out: asking for it may start a sound server.
    static QStringList drivers{"pulseaudio", "alsa"};
    return drivers;
}

// A level chosen before the engine exists waits here.
double g_levelBeforeEngine = MusicPlayer::Gain;

void quietLog(int, const char *, void *) {}

// libasound prints its own errors (no card, unknown PCM) straight to stderr.
void quietAlsa(const char *, int, const char *, int, const char *, ...) {}

void silenceLibraries()
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, quietLog, nullptr);
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        set(quietAlsa);
}

// The header and track chunks of a Standard MIDI File, so that a truncated or
// foreign file is turned away before a player is made for it.
bool looksLikeMidi(const QByteArray &data)
{
    auto u32 = [&](qsizetype at) { return qFromBigEndian<quint32>(data.constData() + at); };
    if (data.size() < 14 || !data.startsWith("MThd") || u32(4) < 6)
        return false;
    const int tracks = qFromBigEndian<quint16>(data.constData() + 10);
    qsizetype at = 8 + qsizetype(u32(4));
    for (int i = 0; i < tracks; ++i) {
        if (at + 8 > data.size() || data.mid(at, 4) != "MTrk")
            return false;
        at += 8 + qsizetype(u32(at + 4));
    }
    return tracks > 0 && at <= data.size();
}

} // namespace

// One synthesizer, one audio device and one sound font for the whole program.
// The device calls render() on its own thread; players are made and deleted
// on the user-interface thread under the same lock, because FluidSynth does
// not guard its player timers against a render running at the same time.
class MusicEngine {
public:
    enum State { Loading, Ready, Silent };

    static MusicEngine *instance(bool create)
    {
        if (!engine && create && !shutDown) {
            engine = new MusicEngine;
            qAddPostRoutine(shutdown);
        }
        return engine;
    }

    static void shutdown()
    {
        delete engine;
        engine = nullptr;
        shutDown = true;
    }

    State state() const { return current.load(); }

    void setLevel(double gain)
    {
        wantedGain = gain;
        std::lock_guard lock(renderLock);
        if (synth && current == Ready)
            fluid_synth_set_gain(synth, float(gain));
    }
    double level() const { return wantedGain; }
    double synthGain()
    {
        std::lock_guard lock(renderLock);
        return synth && current == Ready ? double(fluid_synth_get_gain(synth)) : -1;
    }

    void add(MusicPlayer *c) { clients.insert(c); }
    void remove(MusicPlayer *c) { clients.erase(c); }

    // The file's bytes when it looks playable; checked files are kept so a
    // file is read once, not on every 300 ms retry.
    QByteArray midiData(const QString &path)
    {
        const QFileInfo info(path);
        if (kindOf(path) != FileKind::Regular)
            return {};
        Cached &c = cache[info.absoluteFilePath()];
        if (c.size != info.size() || c.modified != info.lastModified()) {
            c.size = info.size();
            c.modified = info.lastModified();
            c.data.clear();
            QByteArray data;
            if (readWholeFile(path, data, 4 * 1024 * 1024).ok() && looksLikeMidi(data))
                c.data = data;
        }
        return c.data;
    }

    fluid_player_t *newPlayer(const QByteArray &data)
    {
        std::lock_guard lock(renderLock);
        fluid_player_t *p = new_fluid_player(synth);
        if (p && fluid_player_add_mem(p, data.constData(), size_t(data.size())) != FLUID_OK) {
            delete_fluid_player(p);
            p = nullptr;
        }
        return p;
    }

    void deletePlayer(fluid_player_t *p)
    {
        std::lock_guard lock(renderLock);
        fluid_player_stop(p);
        delete_fluid_player(p);
        fluid_synth_all_notes_off(synth, -1);
    }

private:
    struct Cached {
        qint64 size = -1;
        QDateTime modified;
        QByteArray data;
    };

    MusicEngine() : loader([this] { load(); }) {}

    ~MusicEngine()
    {
        loader.join();
        stopOffline = true;
        if (offline.joinable())
            offline.join();
        if (driver)
            delete_fluid_audio_driver(driver);
        for (MusicPlayer *c : std::set<MusicPlayer *>(clients))
            c->close();
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }

    void load()
    {
        silenceLibraries();
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.gain", wantedGain.load());
        fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
        // Between pieces the last chord rings out instead of being cut.
        fluid_settings_setint(settings, "player.reset-synth", 0);
        synth = new_fluid_synth(settings);
        if (synth && openDevice() && fluid_synth_sfload(synth, MusicPlayer::SoundFont, 1) != FLUID_FAILED) {
            sounding = true;
            std::lock_guard lock(renderLock);
            // A level chosen while the sound font loaded.
            fluid_synth_set_gain(synth, float(wantedGain.load()));
            current = Ready;
        } else {
            current = Silent;
        }
    }

    // Probed once: without a working device a player never leaves "playing",
    // so no player is ever made then.
    bool openDevice()
    {
        for (const QString &name : driverChoice()) {
            if (name == "offline") {
                offline = std::thread([this] { renderOffline(); });
                return true;
            }
            fluid_settings_setstr(settings, "audio.driver", name.toUtf8().constData());
            driver = new_fluid_audio_driver2(settings, render, this);
            if (driver)
                return true;
        }
        return false;
    }

    static int render(void *data, int len, int, float *[], int nout, float *out[])
    {
        auto *self = static_cast<MusicEngine *>(data);
        // Not every driver of this FluidSynth version clears the buffers.
        for (int i = 0; i < nout; ++i)
            std::fill(out[i], out[i] + len, 0.0f);
        if (!self->sounding || nout < 2)
            return FLUID_OK;
        std::lock_guard lock(self->renderLock);
        // Reverb and chorus are mixed into the dry pair.
        float *fx[4] = {out[0], out[1], out[0], out[1]};
        return fluid_synth_process(self->synth, len, 4, fx, 2, out);
    }

    void renderOffline()
    {
        std::vector<float> left(1024), right(1024);
        float *out[2] = {left.data(), right.data()};
        while (!stopOffline) {
            render(this, int(left.size()), 0, nullptr, 2, out);
            std::this_thread::yield();
        }
    }

    static inline MusicEngine *engine = nullptr;
    static inline bool shutDown = false;

    std::atomic<State> current{Loading};
    std::atomic<double> wantedGain{g_levelBeforeEngine};
    std::atomic<bool> sounding{false};
    std::atomic<bool> stopOffline{false};
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_audio_driver_t *driver = nullptr;
    std::mutex renderLock;
    std::set<MusicPlayer *> clients;
    QHash<QString, Cached> cache;
    std::thread offline;
    std::thread loader; // last: it starts at construction and uses the rest
};

MusicPlayer::MusicPlayer(QObject *parent) : QObject(parent)
{
    if (MusicEngine *e = MusicEngine::instance(true))
        e->add(this);
}

MusicPlayer::~MusicPlayer()
{
    close();
    if (MusicEngine *e = MusicEngine::instance(false))
        e->remove(this);
}

MusicPlayer::Mode MusicPlayer::mode() const
{
    if (player && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING)
        return Playing;
    return opened ? Stopped : NotOpen;
}

void MusicPlayer::rewind()
{
    if (player)
        fluid_player_seek(player, 0);
}

void MusicPlayer::play()
{
    if (player)
        fluid_player_play(player);
}

void MusicPlayer::open(const QString &fileName)
{
    close();
    fileName_ = fileName;
    opened = true;
    MusicEngine *e = MusicEngine::instance(false);
    if (!e || e->state() != MusicEngine::Ready)
        return;
    const QByteArray data = e->midiData(fileName_);
    if (!data.isEmpty())
        player = e->newPlayer(data);
}

void MusicPlayer::close()
{
    opened = false;
    if (!player)
        return;
    if (MusicEngine *e = MusicEngine::instance(false))
        e->deletePlayer(player);
    player = nullptr;
}

void MusicPlayer::setLevel(double gain)
{
    g_levelBeforeEngine = gain;
    if (MusicEngine *e = MusicEngine::instance(false))
        e->setLevel(gain);
}

double MusicPlayer::level()
{
    MusicEngine *e = MusicEngine::instance(false);
    return e ? e->level() : g_levelBeforeEngine;
}

double MusicPlayer::synthGain()
{
    MusicEngine *e = MusicEngine::instance(false);
    return e ? e->synthGain() : -1;
}

void MusicPlayer::useAudioDrivers(const QStringList &drivers) { driverChoice() = drivers; }

bool MusicPlayer::engineSettled()
{
    MusicEngine *e = MusicEngine::instance(false);
    return !e || e->state() != MusicEngine::Loading;
}

bool MusicPlayer::engineHasDevice()
{
    MusicEngine *e = MusicEngine::instance(false);
    return e && e->state() == MusicEngine::Ready;
}
