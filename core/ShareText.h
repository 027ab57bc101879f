#pragma once
// A text to pass on after a year, like a daily puzzle's: which year, how it
// scored on its field and one mark a month from the review, and whether it
// was coached or went on after a stop; nothing that would spoil the year
// for whoever plays it next (no price, square, trade or total in yen).
#include "Field.h"
#include "Review.h"
#include "YearCode.h"
#include <QString>
#include <array>
#include <optional>

// At most this many characters, so that it fits a short post.
constexpr int kShareTextMost = 280;

struct ShareFacts {
    YearCode code;
    FieldScore score;
    std::array<ReviewMark, kWalks> marks{};
    bool coached = false;
    bool resumed = false;
};

// "顔ぶれ11人のうち4.5人に勝ち" and how far from the field's middle, in the
// language in use: the score as a share text and the year window tell it.
QString fieldScoreText(const FieldScore &score);

// In the language in use; at most kShareTextMost characters.
QString shareText(const ShareFacts &facts);

// The first year's code in a text as a person pastes it, a share text or a
// line around a code: each run of the code's shape (groups of 5, 4, 4 and 4,
// or 4, 4, 4 and 4, hyphens between) is read as readCode reads a code, and
// the first that reads is the one. A text that is itself a code, however
// typed, reads as readCode reads it; nothing when none reads.
std::optional<CodeReading> codeInText(const QString &text);
