/*
 * Holds the player's choices in memory and mirrors them in an INI settings file. Construction
 * reads them all once; after that each setter changes its field first and then writes it out.
 * Music choices also go to the level shared by all music players, which accepts one even before
 * its engine exists.
 */
#include "PlayerChoices.h"
#include "MusicPlayer.h"
#include <QSettings>

namespace {
const QString kMusicMuted = QStringLiteral("music/muted");
const QString kMusicVolume = QStringLiteral("music/volume");
const QString kLanguage = QStringLiteral("language");
const QString kCoach = QStringLiteral("coach/shown");
const QString kTutor = QStringLiteral("tutor/severity");

// The synthesizer's gain for each loudness; the loudest is the music's own level.
double gainOf(PlayerChoices::Volume v)
{
    // With a Gain of 0.5 these come to 0.5, 0.275 and 0.125.
    switch (v) {
    case PlayerChoices::Loud: return MusicPlayer::Gain;
    case PlayerChoices::Medium: return MusicPlayer::Gain * 0.55;
    default: return MusicPlayer::Gain * 0.25;
    }
}
} // namespace

PlayerChoices::PlayerChoices(QString file) : file_(std::move(file))
{
    const auto kept = open();
    musicOn_ = !kept->value(kMusicMuted, false).toBool();
    // The file can be edited by hand, so the number is bounded before the cast: 7 becomes 2, and
    // text that is no number reads as 0.
    volume_ = Volume(qBound(0, kept->value(kMusicVolume, 0).toInt(), 2));
    language_ = languageNamed(kept->value(kLanguage).toString());
    coachOn_ = kept->value(kCoach, false).toBool();
    tutorSeverity_ = ReviewMark(qBound(int(ReviewMark::None), kept->value(kTutor, 0).toInt(), int(ReviewMark::Blunder)));
    applyMusicLevel();
}

// Opened for each read or write and closed at once: what one write keeps is on disk
// before anything reads it again.
std::unique_ptr<QSettings> PlayerChoices::open() const
{
    if (file_.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zelmora"), QStringLiteral("zelmora"));
    return std::make_unique<QSettings>(file_, QSettings::IniFormat);
}

// Muting sends level 0 but leaves volume_ alone, so switching the music on again restores the
// chosen loudness.
void PlayerChoices::applyMusicLevel() const { MusicPlayer::setLevel(musicOn_ ? gainOf(volume_) : 0.0); }

void PlayerChoices::keepMusic() const
{
    const auto kept = open();
    kept->setValue(kMusicMuted, !musicOn_);
    kept->setValue(kMusicVolume, int(volume_));
}

void PlayerChoices::setMusicOn(bool on)
{
    musicOn_ = on;
    applyMusicLevel();
    keepMusic();
}

void PlayerChoices::setVolume(Volume v)
{
    volume_ = v;
    applyMusicLevel();
    keepMusic();
}

void PlayerChoices::setLanguage(Language language)
{
    language_ = language;
    // The temporary settings object dies at the end of this statement, which writes the value out.
    open()->setValue(kLanguage, languageCode(language));
}

void PlayerChoices::setCoachOn(bool on)
{
    coachOn_ = on;
    open()->setValue(kCoach, on);
}

void PlayerChoices::setTutorSeverity(ReviewMark severity)
{
    tutorSeverity_ = severity;
    open()->setValue(kTutor, int(severity));
}

// Skips keepMusic(), so this call leaves the stored choice as it was.
void PlayerChoices::muteForThisRun()
{
    musicOn_ = false;
    applyMusicLevel();
}
