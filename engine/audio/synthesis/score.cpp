/*
 * Works out how long notes and scores sound, and shifts or stretches every note of a score in
 * place.
 */
#include "engine/audio/synthesis/score.h"

#include <algorithm>
#include <cmath>

float Note::Duration() const {
    float longest = 0;
    for (const Tone& tone : *instrument) longest = std::max(longest, HeldFor(tone) + tone.release);
    return longest * stretch;
}

float Score::RingLength() const {
    // Effects give up the inaudible end of their reverb to free their voice sooner.
    const float tail = ReverbTime() * (IsMusic() ? 1.5f : 0.5f);
    float end = 0;
    for (const Note& note : notes) {
        // The tail counts from the note's end: in an effect, a note with reverb that ends at 3 s
        // rings to 3.45 s.
        const bool rings = note.placement.reverb > 0 || note.placement.echo > 0;
        end = std::max(end, note.start + note.Duration() + (rings ? tail : 0));
    }
    return end;
}

void Score::Transpose(float semitones) {
    for (Note& note : notes) note.shift *= SemitoneRatio(semitones);
}

void Score::Stretch(float factor) {
    // The length stays as it is, since Duration applies the stretch; scaling both would count it
    // twice.
    for (Note& note : notes) {
        note.start *= factor;
        note.stretch *= factor;
    }
}

float SemitoneRatio(float semitones) {
    return std::exp2(semitones / 12);
}
