// Everything that the synthesiser needs to render a sound effect or a piece of music: a flat list of timed notes.
// A score is cheap to build and knows its length, so the game's logic never has to wait for samples.
#pragma once

#include "engine/audio/synthesis/tone.h"

#include <memory>
#include <vector>

// Where a note sits in the mix.
struct Placement {
    float gain = 1;
    float pan = 0;    // -1 left .. 1 right
    float reverb = 0; // share sent to the reverb
    float echo = 0;   // share sent to the echo
    float pump = 0;   // 0..1, how far it dips on each beat to make room for the drums
};

struct Note {
    std::shared_ptr<const Instrument> instrument;
    float start = 0;       // seconds
    float length = 0;      // seconds that it is held, before stretching
    float frequency = 440; // Hz
    float shift = 1;       // multiplies every frequency, the filters' too
    float stretch = 1;     // multiplies every duration
    Placement placement;

    // Seconds for which one of the instrument's tones is held, before stretching.
    float HeldFor(const Tone& tone) const { return tone.length > 0 ? tone.length : length; }
    // Seconds until the last tone has been released.
    float Duration() const;
};

struct Score {
    std::vector<Note> notes;
    float beat = 0;       // seconds; 0 for a sound effect
    float loopLength = 0; // seconds; above 0, whatever rings past this point is heard at the start

    bool IsMusic() const { return beat > 0; }
    // Seconds that the reverb takes to fall by 60 dB.
    float ReverbTime() const { return IsMusic() ? 1.8f : 0.9f; }
    // Seconds until the last note and its reverb have died away.
    float RingLength() const;
    // Seconds of the rendered clip.
    float Length() const { return loopLength > 0 ? loopLength : RingLength(); }

    void Transpose(float semitones);
    void Stretch(float factor);
};

// The frequency ratio of an interval.
float SemitoneRatio(float semitones);
