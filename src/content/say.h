#pragma once
// What she says and what it does: a line with its face, clip and tone, and
// small changes of the parameters. Every table of her lines is made of
// these.

#include "content/clips.h"
#include "content/tones.h"

#include <QStringView>
#include <array>

namespace mirel::content {

// A line with the face and the voice clip it is said with, and its tone
// (content/tones.h): the face and the clip fit the tone of the line.
struct Say {
    QStringView line;
    int face = 0;
    int voice = 0;   // kNoClip: said without a clip
    Tone tone = Tone::Unset;
};

// Small changes of the parameters, added when the row runs.
struct Change {
    int mood = 0;
    int hvalue = 0;
    int affection = 0;
    int power = 0;
};

// One line or two (the draw picks one); the second may be empty.
constexpr std::array<Say, 2> lines(Say s) { return {s, Say{}}; }
constexpr std::array<Say, 2> lines(Say a, Say b) { return {a, b}; }

namespace say_checks {

constexpr bool same(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.utf16()[i] != b.utf16()[i])
            return false;
    return true;
}

// A voice clip of the tables (the full edition's numbers), or none.
constexpr bool isVoice(int n) { return n == kNoClip || isClip(n, true); }

// Every line names its tone (whether its face and clip fit it is for the
// content tests to say, line by line).
constexpr bool saysAreValid(const Say& s)
{
    return s.line.size() > 0 && s.face >= 1 && s.face <= 30 && isVoice(s.voice) && s.tone != Tone::Unset;
}

}   // namespace say_checks

}   // namespace mirel::content
