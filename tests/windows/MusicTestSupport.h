#pragma once
// Shared by the music player tests: tiny MIDI files and the market window's
// 300 ms music check, as the market window runs it.
#include "MusicPlayer.h"
#include <QByteArray>
#include <QFile>
#include <QString>

// A format 1 file at 120 beats a minute: a tempo track, then one piano track
// that plays `beats` quarter notes.
inline QByteArray tinyMidi(int beats)
{
    auto be32 = [](QByteArray &b, quint32 v) {
        for (int s = 24; s >= 0; s -= 8)
            b.append(char((v >> s) & 0xFF));
    };
    auto track = [&](const QByteArray &events) {
        QByteArray t("MTrk");
        be32(t, quint32(events.size()));
        return t + events;
    };
    QByteArray head("MThd");
    be32(head, 6);
    head.append("\x00\x01\x00\x02\x01\xE0", 6); // format 1, 2 tracks, 480 a beat
    const QByteArray tempo("\x00\xFF\x51\x03\x07\xA1\x20\x00\xFF\x2F\x00", 11);
    QByteArray notes("\x00\xC0\x00", 3);
    for (int i = 0; i < beats; ++i) {
        notes.append("\x00\x90\x3C\x64", 4);
        notes.append("\x83\x60\x80\x3C\x00", 5); // 480 ticks later
    }
    notes.append("\x00\xFF\x2F\x00", 4);
    return head + track(tempo) + track(notes);
}

inline QString writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return QString();
    return path;
}

// One tick of the market's music timer; true when it started a piece.
inline bool musicTick(MusicPlayer &m, const QString &file)
{
    if (m.mode() == MusicPlayer::Playing)
        return false;
    m.close();
    m.open(file);
    m.rewind();
    m.play();
    return true;
}
