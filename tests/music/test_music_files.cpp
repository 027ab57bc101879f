// Every music file beside the program, rendered offline through FluidSynth
// with the game's sound font and gain.
#include "MusicPlayer.h"
#include <QFile>
#include <QMap>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <fluidsynth.h>
#include <vector>

namespace {

// Measures each of four MIDI files twice, by parsing its bytes and by rendering the same bytes to
// audio, and checks that the two agree. The test body passes the file to readScore() first, so a
// malformed score stops the row before render() is called. One synth and its settings, made in
// initTestCase(), serve every row, so render() begins by resetting what the last row left behind.
// Rendering is faster or slower than real time; times come from counting frames.
constexpr int Rate = 44100;

// When error is set, parsing stopped early and the other fields are partial.
struct Score {
    QString error;
    int format = -1;
    int tracks = 0;
    double seconds = 0;
    // Counts both stops with no sounding note and notes that never stop.
    int unmatchedNotes = 0;
    int notes = 0;
};

// Reads a Standard MIDI File: its length from the tempo map, and whether
// every note that starts also stops.
Score readScore(const QByteArray &d)
{
    Score s;
    auto u16 = [&](qsizetype at) { return qFromBigEndian<quint16>(d.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromBigEndian<quint32>(d.constData() + at); };
    if (d.size() < 14 || !d.startsWith("MThd")) {
        s.error = "no MThd";
        return s;
    }
    s.format = u16(8);
    s.tracks = u16(10);
    const int division = u16(12);
    // The top bit marks time-code division. The length sum below needs ticks per quarter note.
    if (division & 0x8000) {
        s.error = "SMPTE division";
        return s;
    }
    // Microseconds per quarter note, keyed by absolute tick. The MIDI default of 500000 (120 beats
    // a minute) holds until a file sets a tempo; an event at tick 0 replaces it. Events from every
    // track merge here in tick order.
    QMap<qint64, int> tempo{{0, 500000}};
    qint64 endTick = 0;
    QMap<int, int> open; // channel * 128 + key -> notes sounding
    qsizetype at = 14;
    for (int t = 0; t < s.tracks; ++t) {
        if (at + 8 > d.size() || d.mid(at, 4) != "MTrk") {
            s.error = QString("track %1 missing").arg(t);
            return s;
        }
        const qsizetype end = at + 8 + u32(at + 4);
        qsizetype p = at + 8;
        qint64 tick = 0;
        quint8 status = 0;
        // Variable-length number: seven bits a byte, high bit set on all but the last. Bytes 81 48
        // (hex) give 1 * 128 + 72 = 200. It moves p past what it reads.
        auto vlq = [&] {
            quint32 v = 0;
            quint8 b;
            do {
                b = quint8(d[p++]);
                v = (v << 7) | (b & 0x7F);
            } while (b & 0x80);
            return v;
        };
        bool eot = false;
        while (p < end && !eot) {
            tick += vlq();
            quint8 b = quint8(d[p]);
            // A byte below 0x80 is already data under running status: the previous status stays
            // and p does not move, so the byte is read again below as the first data byte.
            if (b & 0x80) {
                status = b;
                ++p;
            }
            if (status == 0xFF) {
                const quint8 type = quint8(d[p++]);
                const quint32 len = vlq();
                // Three bytes, highest first: 07 A1 20 (hex) is 500000.
                if (type == 0x51 && len == 3)
                    tempo[tick] = (quint8(d[p]) << 16) | (quint8(d[p + 1]) << 8) | quint8(d[p + 2]);
                eot = type == 0x2F;
                p += len;
            } else if (status == 0xF0 || status == 0xF7) {
                // Since C++17 the right side is evaluated first, so the length is added to p after
                // vlq() has moved it past the length bytes.
                p += vlq();
            } else {
                const int kind = status & 0xF0, ch = status & 0x0F;
                const int a = quint8(d[p++]);
                // Program change and channel pressure carry one data byte; reading two would
                // misalign every later event in the track.
                const int b2 = (kind == 0xC0 || kind == 0xD0) ? 0 : quint8(d[p++]);
                const int key = ch * 128 + a;
                // A note-on with velocity 0 is a stop. Sounding notes are counted, not flagged, so
                // a key struck twice needs two stops.
                if (kind == 0x90 && b2 > 0) {
                    ++open[key];
                    ++s.notes;
                } else if (kind == 0x80 || (kind == 0x90 && b2 == 0)) {
                    if (open[key] > 0)
                        --open[key];
                    else
                        ++s.unmatchedNotes;
                }
            }
        }
        if (!eot) {
            s.error = QString("track %1 has no end").arg(t);
            return s;
        }
        // Tracks run side by side, each from tick 0, so the longest sets the length.
        endTick = std::max(endTick, tick);
        at = end;
    }
    for (int n : open)
        s.unmatchedNotes += n;
    double seconds = 0;
    // Each tempo holds until the next one or the end. With division 480, 1920 ticks at 500000 last
    // 1920 * 500000 / 1e6 / 480 = 2 seconds.
    for (auto it = tempo.begin(); it != tempo.end(); ++it) {
        auto next = std::next(it);
        const qint64 stop = next == tempo.end() ? endTick : std::min(next.key(), endTick);
        if (stop > it.key())
            seconds += double(stop - it.key()) * it.value() / 1e6 / division;
    }
    s.seconds = seconds;
    return s;
}

struct Rendering {
    double seconds = 0;     // until the player reported the end
    double audible = 0;     // until the last 10 ms that can be heard
    double rms = 0;
    float peak = 0;
    std::vector<double> secondRms; // of each whole second
    double tailRms = 0;     // the last half second, three seconds after the end
};

} // namespace

class MusicFiles : public QObject {
    Q_OBJECT
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;

    Rendering render(const QByteArray &data)
    {
        Rendering r;
        fluid_synth_system_reset(synth);
        fluid_player_t *player = new_fluid_player(synth);
        fluid_player_add_mem(player, data.constData(), size_t(data.size()));
        fluid_player_play(player);
        // Blocks of 4410 frames, so the player's end is known to a tenth of a second and ten
        // blocks fill one entry of secondRms. A final partial second gets no entry.
        std::vector<float> l(Rate / 10), rr(Rate / 10);
        double sum = 0, second = 0;
        qint64 frames = 0, secondFrames = 0;
        // The cap of 400 seconds ends a player that never finishes; the test's length checks then
        // fail the row.
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < 400LL * Rate) {
            fluid_synth_write_float(synth, int(l.size()), l.data(), 0, 1, rr.data(), 0, 1);
            for (size_t i = 0; i < l.size(); ++i) {
                // Energy of both channels together, hence the 2.0 in each RMS divisor.
                const double e = double(l[i]) * l[i] + double(rr[i]) * rr[i];
                sum += e;
                second += e;
                const float level = std::max(std::fabs(l[i]), std::fabs(rr[i]));
                r.peak = std::max(r.peak, level);
                if (level > 0.003f)
                    r.audible = double(frames + qint64(i)) / Rate;
            }
            frames += qint64(l.size());
            secondFrames += qint64(l.size());
            if (secondFrames >= Rate) {
                r.secondRms.push_back(std::sqrt(second / (2.0 * secondFrames)));
                second = 0;
                secondFrames = 0;
            }
        }
        r.seconds = double(frames) / Rate;
        r.rms = std::sqrt(sum / (2.0 * std::max<qint64>(frames, 1)));
        delete_fluid_player(player);
        double tail = 0;
        // Thirty blocks are three seconds; blocks 25 to 29 are the last half second, 5 * 4410
        // frames per channel.
        for (int block = 0; block < 30; ++block) {
            fluid_synth_write_float(synth, int(l.size()), l.data(), 0, 1, rr.data(), 0, 1);
            if (block >= 25)
                for (size_t i = 0; i < l.size(); ++i)
                    tail += double(l[i]) * l[i] + double(rr[i]) * rr[i];
        }
        r.tailRms = std::sqrt(tail / (2.0 * 5 * l.size()));
        return r;
    }

private slots:
    void initTestCase()
    {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.gain", MusicPlayer::Gain);
        // Must equal Rate, which turns frame counts into seconds. The synth takes its settings
        // when created, so they are set first.
        fluid_settings_setnum(settings, "synth.sample-rate", Rate);
        // Leaves resetting between pieces to render().
        fluid_settings_setint(settings, "player.reset-synth", 0);
        synth = new_fluid_synth(settings);
        QVERIFY(synth);
        QVERIFY2(fluid_synth_sfload(synth, MusicPlayer::SoundFont, 1) != FLUID_FAILED,
                 "the General MIDI sound font is missing");
    }

    void cleanupTestCase()
    {
        // The synth uses the settings, so it goes first.
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }

    void pieceIsWellFormedAndPlaysAsLongAsItsScore_data()
    {
        QTest::addColumn<QString>("name");
        for (int i = 0; i < 4; ++i) {
            const QString name = QString("music%1.mid").arg(i);
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void pieceIsWellFormedAndPlaysAsLongAsItsScore()
    {
        QFETCH(QString, name);
        QFile f(QString(MUSIC_DIR) + "/" + name);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(name + " is missing"));
        const QByteArray data = f.readAll();

        const Score score = readScore(data);
        QVERIFY2(score.error.isEmpty(), qPrintable(score.error));
        QCOMPARE(score.format, 1);
        QVERIFY2(score.tracks >= 4, "expected a tempo track plus melody, bass and harmony");
        QVERIFY(score.notes > 200);
        QCOMPARE(score.unmatchedNotes, 0);
        QVERIFY2(score.seconds >= 60 && score.seconds <= 180,
                 qPrintable(QString("the piece lasts %1 s").arg(score.seconds)));

        const Rendering r = render(data);
        QVERIFY2(std::fabs(r.audible - score.seconds) < 1.0,
                 qPrintable(QString("sounds for %1 s, the score lasts %2 s").arg(r.audible).arg(score.seconds)));
        // FluidSynth waits for the last voice and then two seconds more; a
        // sample left ringing would hold the market's next piece back.
        QVERIFY2(r.seconds < score.seconds + 3.0,
                 qPrintable(QString("the player ran %1 s for a %2 s score").arg(r.seconds).arg(score.seconds)));
        QVERIFY2(r.rms > 0.03, qPrintable(QString("RMS %1").arg(r.rms)));
        QVERIFY2(r.peak < 1.0f, qPrintable(QString("peak %1 clips").arg(r.peak)));
        // Leaves out the score's last whole second, where the music may fade: a score of 90.5
        // seconds is checked for seconds 0 to 88.
        for (int sec = 0; sec + 1 < int(score.seconds) && sec < int(r.secondRms.size()); ++sec)
            QVERIFY2(r.secondRms[size_t(sec)] > 0.003,
                     qPrintable(QString("second %1 is nearly silent (RMS %2)").arg(sec).arg(r.secondRms[size_t(sec)])));
        QVERIFY2(r.tailRms < 0.001,
                 qPrintable(QString("still sounding after the end (RMS %1)").arg(r.tailRms)));
    }
};

QTEST_GUILESS_MAIN(MusicFiles)
#include "test_music_files.moc"
