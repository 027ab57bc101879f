#pragma once
// The player's choices kept from one run to the next, in one settings file:
// the music on or off, its loudness, the language once one was chosen, and
// whether the coach is shown. A choice of its own keys each, read
// at the start and written the moment it changes.
#include "Language.h"
#include "Review.h"
#include <QString>
#include <optional>
#include <memory>

class QSettings;

class PlayerChoices {
public:
    // The music's loudness, as the market's menu lists it: 大, 中, 小.
    enum Volume { Loud, Medium, Soft };

    // Reads the choices from file, or from the user's config folder when it
    // is empty, and sets the music to them.
    explicit PlayerChoices(QString file);

    bool musicOn() const { return musicOn_; }
    Volume volume() const { return volume_; }
    // Heard at once and kept for the next run.
    void setMusicOn(bool on);
    void setVolume(Volume v);
    // Nothing until the player picks a language in a menu.
    std::optional<Language> language() const { return language_; }
    void setLanguage(Language language);
    // The coach shown beside the trade window; off until the player opens it.
    bool coachOn() const { return coachOn_; }
    void setCoachOn(bool on);
    // The tutor: the least cost it warns of before a move (?!, ? or ??); None, off, until the player picks one.
    ReviewMark tutorSeverity() const { return tutorSeverity_; }
    void setTutorSeverity(ReviewMark severity);
    // Silent for this run only (--mute): the kept choice stays as it was.
    void muteForThisRun();

private:
    std::unique_ptr<QSettings> open() const;
    void applyMusicLevel() const;
    void keepMusic() const;

    QString file_;
    bool musicOn_ = true;
    Volume volume_ = Loud;
    std::optional<Language> language_;
    bool coachOn_ = false;
    ReviewMark tutorSeverity_ = ReviewMark::None;
};
