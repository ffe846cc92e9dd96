/*
 * Converts note names to keys and frequencies, and chord names to a root with intervals above it.
 * Notes and chords share the parsing of the root; a chord then places its notes relative to a
 * lowest key that the caller gives.
 */
#include "engine/audio/notation/pitch.h"

#include "engine/audio/synthesis/score.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace {

constexpr int OCTAVE = 12;
constexpr int CONCERT_KEY = 69;
constexpr float CONCERT_PITCH = 440;

// Takes a letter and its sharp or flat off the front of `name`; gives semitones above C.
int TakeRoot(std::string_view& name) {
    // A letter's index is its distance from C in semitones, the spaces standing for black keys: D
    // is at 2, F at 5.
    constexpr std::string_view WHITE_KEYS = "C D EF G A B";
    const size_t white = name.empty() ? std::string_view::npos : WHITE_KEYS.find(name.front());
    if (white == std::string_view::npos) throw std::invalid_argument(fmt::format("no note \"{}\"", name));
    name.remove_prefix(1);
    // The result isn't wrapped: "Cb" gives -1, so that "Cb4" is key 59, just below C4.
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(white) + accidental;
}

// The second modulo is needed because % keeps the sign of a negative number. From 48, G (7) gives
// -41 % 12 = -5, then 7, hence key 55.
int FirstKeyFrom(int lowest, int semitonesAboveC) {
    return lowest + ((semitonesAboveC - lowest) % OCTAVE + OCTAVE) % OCTAVE;
}

} // namespace

int ParseKey(std::string_view name) {
    std::string_view octave = name;
    const int root = TakeRoot(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9')
        throw std::invalid_argument(fmt::format("no note \"{}\"", name));
    return (octave[0] - '0' + 1) * OCTAVE + root;
}

float FrequencyOfKey(int key) {
    return CONCERT_PITCH * SemitoneRatio(static_cast<float>(key - CONCERT_KEY));
}

Chord::Chord(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> QUALITIES = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}},
    };
    std::string_view quality = name;
    root = TakeRoot(quality);
    const auto found = QUALITIES.find(quality);
    if (found == QUALITIES.end()) throw std::invalid_argument(fmt::format("no chord \"{}\"", name));
    intervals = found->second;
}

// Only odd positions within an octave belong to the stacked thirds, so 2, 4 and 6 are refused. For
// "Am" from 48, degree 10 has its root at 57, interval 3 and one octave more: key 72.
int Chord::Degree(int degree, int lowest) const {
    constexpr int DEGREES_PER_OCTAVE = 7;
    const int withinOctave = (degree - 1) % DEGREES_PER_OCTAVE;
    if (degree < 1 || withinOctave % 2 != 0) throw std::invalid_argument(fmt::format("no chord degree {}", degree));
    const auto index = static_cast<size_t>(withinOctave / 2);
    const int interval = index < intervals.size() ? intervals[index] : OCTAVE;
    return FirstKeyFrom(lowest, root) + interval + (degree - 1) / DEGREES_PER_OCTAVE * OCTAVE;
}

// Each note is folded into the octave separately, so keys may come out of order: "F" from 48 gives
// 53, 57, 48.
std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> keys;
    for (const int interval : intervals) keys.push_back(FirstKeyFrom(lowest, root + interval));
    return keys;
}
