// Note and chord names. A key counts semitones, with middle C ("C4") at 60. Names that make no sense throw
// std::invalid_argument.
#pragma once

#include <string_view>
#include <vector>

// "C4", "F#5", "Bb2".
int ParseKey(std::string_view name);
// Hz; "A4" is 440.
float FrequencyOfKey(int key);

class Chord final {
public:
    // "C", "F#m", "Bbmaj7", "Dm7", "G7", "Asus4", "Dsus2", "Bdim".
    explicit Chord(std::string_view name);

    // Degree 1, 3, 5, 7, 8, 10, 12 or 15 over the first root from `lowest` up. A triad's 7 is its octave.
    int Degree(int degree, int lowest) const;
    // All of its notes within the octave from `lowest` up, which keeps successive chords close together.
    std::vector<int> Voicing(int lowest) const;

private:
    int root = 0;               // semitones above C
    std::vector<int> intervals; // semitones above the root
};
