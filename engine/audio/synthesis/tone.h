// The synthesiser's smallest unit: one oscillator with its envelope and filters. An instrument is a few of them
// sounding together. docs/formats/sounds.md describes each field as an author sees it.
#pragma once

#include <vector>

// Frequencies that are passed through at an even musical pace; the last one holds. Empty means unused.
using Sweep = std::vector<float>;

// A slow, periodic change of pitch or loudness.
struct Wobble {
    float rate = 0; // Hz
    float depth = 0;
};

struct Tone {
    enum class Wave { SINE, TRIANGLE, SAW, SQUARE, NOISE };

    Wave wave = Wave::SINE;
    float gain = 1;

    Sweep pitch;       // Hz; empty follows the note
    float glide = 0;   // seconds that the pitch takes; 0 is the tone's length
    float ratio = 1;   // multiplies the pitch, for overtones
    float detune = 0;  // cents; above 0, three copies are spread from left to right
    float fmRatio = 0; // the modulator's frequency over the pitch
    float fmDepth = 0; // radians; fades with the envelope, as the brightness of a struck thing does
    Wobble vibrato;    // depth in semitones
    Wobble tremolo;    // depth 0..1

    float length = 0;      // seconds before the release; 0 follows the note
    float attack = 0.002f; // seconds
    float decay = 0;       // seconds to fall to the sustain level; 0 is the tone's length
    float sustain = 0;     // 0..1
    float release = 0.01f; // seconds

    float drive = 0; // overdrive before the filters; 0 is clean
    Sweep lowpass;
    Sweep bandpass;
    Sweep highpass;
    float sweep = 0;        // seconds that the filters take; 0 is the tone's length
    float resonance = 0.7f; // Q of the low-pass and band-pass filters
};

using Instrument = std::vector<Tone>;
