/*
 * Parses a row of words into strikes, counting steps as it goes, and later resolves each strike to
 * the keys that sound. Named notes are resolved while parsing; chord degrees wait until KeysOver
 * is given a chord, so one pattern can serve many chords.
 */
#include "engine/audio/notation/pattern.h"

#include "engine/audio/notation/pitch.h"
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <stdexcept>

namespace {

constexpr float SOFT_HIT = 0.45f;

// Numbers are tried before note names, so "5" is a degree and "G4+B4" two keys. The caller deals
// with "-" and ".". An unpitched hit still carries a key, A4.
Pattern::Strike ParseStrike(std::string_view word, int step) {
    Pattern::Strike strike;
    strike.step = step;
    if (word == "x" || word == "o") {
        strike.keys = {ParseKey("A4")};
        strike.gain = word == "o" ? SOFT_HIT : 1;
    } else if (word == "*") {
        strike.wholeChord = true;
    } else if (const std::optional<int> degree = Strings::ParseInt(word)) {
        strike.degree = *degree;
    } else {
        for (const std::string_view name : Strings::Split(word, '+')) strike.keys.push_back(ParseKey(name));
    }
    return strike;
}

} // namespace

// Named keys win and need no chord, so a null chord is refused only for degrees and "*".
std::vector<int> Pattern::Strike::KeysOver(const Chord* chord, int lowest) const {
    if (!keys.empty()) return keys;
    if (!chord) throw std::invalid_argument("chord degrees need the chords of a section");
    return wholeChord ? chord->Voicing(lowest) : std::vector{chord->Degree(degree, lowest)};
}

Pattern::Pattern(std::string_view text, int stepsPerBar) {
    for (const std::string_view bar : Strings::Split(text, '|')) {
        const std::vector<std::string_view> words = Strings::Words(bar);
        // Earlier bars all had the right length, so the division gives the bar's number: after 16
        // steps of 8 a bar, it is bar 3.
        if (stepsPerBar > 0 && std::ssize(words) != stepsPerBar)
            throw std::invalid_argument(
                fmt::format("bar {} has {} steps, not {}", steps / stepsPerBar + 1, words.size(), stepsPerBar));
        for (const std::string_view word : words) {
            if (word == "-") {
                // The last strike must end exactly here. "C5 - -" holds for 3 steps, while "C5 .
                // -" fails; a hold may cross a bar line.
                if (strikes.empty() || strikes.back().step + strikes.back().steps != steps)
                    throw std::invalid_argument("\"-\" has no note to hold");
                ++strikes.back().steps;
            } else if (word != ".") {
                strikes.push_back(ParseStrike(word, steps));
            }
            ++steps;
        }
    }
    if (strikes.empty()) throw std::invalid_argument("the pattern has no notes");
}
