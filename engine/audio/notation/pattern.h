// A row of equally long steps, written as words: "C5 - . G4+B4 | x o 1 5 *". Tunes name their notes; bass lines and
// arpeggios name degrees of whichever chord is in force, so one bar of them serves a whole piece.
// A pattern that makes no sense throws std::invalid_argument.
#pragma once

#include <string_view>
#include <vector>

class Chord;

struct Pattern {
    struct Strike {
        int step = 0;
        int steps = 1; // how long it is held
        float gain = 1;
        std::vector<int> keys;
        int degree = 0; // of the chord in force; 0 for none
        bool wholeChord = false;

        // The keys that sound, given the chord in force (if any) and the lowest key of the track.
        std::vector<int> KeysOver(const Chord* chord, int lowest) const;
    };

    // With `stepsPerBar`, every "|" and the end must come after exactly that many steps.
    explicit Pattern(std::string_view text, int stepsPerBar = 0);

    std::vector<Strike> strikes;
    int steps = 0;
};
