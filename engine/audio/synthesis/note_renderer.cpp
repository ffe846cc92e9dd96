/*
 * Adds up the oscillators of one note in a fresh stereo buffer. Each oscillator works in short
 * blocks: it sets pitch and filters for the block's start, then draws the level as a straight line
 * to the envelope's value at the block's end. A frame takes a wave sample, then overdrive, then
 * the filters, and the level last. Phase, filter memory and level carry over between blocks, so an
 * oscillator runs forwards from frame 0 and serves once.
 */
#include "engine/audio/synthesis/note_renderer.h"

#include "engine/audio/synthesis/score.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TURN = 2 * PI;
constexpr size_t CONTROL_BLOCK = 16; // frames between updates of pitch, filters and envelope
constexpr float HIGHEST_FREQUENCY = 0.45f * SAMPLE_RATE;
constexpr float DECAY_STEEPNESS = 4; // a decay ends 35 dB down, where the release can take over unnoticed
constexpr float FLAT_RESONANCE = 0.7f;
constexpr float UNISON_WIDTH = 0.8f;

float ValueAt(const Sweep& sweep, float progress) {
    const float position = progress * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= sweep.size()) return sweep.back();
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], position - static_cast<float>(index));
}

float Wrap(float phase) {
    return phase - std::floor(phase);
}

// Rounds off a wave's jump over two samples; a sharp one would alias into a harsh whistle.
float SmoothedJump(float phase, float step) {
    // Adds -1 at the start of a cycle and nearly 1 at its end, which pulls both sides of a falling
    // saw's jump to 0.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

// A state-variable filter, which stays stable however fast its cutoff moves.
class Filter final {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float cutoff, float resonance) {
        // The tangent runs to infinity at half the sample rate, so the cutoff is capped below it.
        slope = std::tan(PI * std::min(cutoff, HIGHEST_FREQUENCY) / SAMPLE_RATE);
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Output Process(float input) {
        const float band = scale * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // Scaling the band by the damping holds its peak at 1 for any resonance; the three outputs
        // add up to the input.
        return {low, band * damping, input - band * damping - low};
    }

private:
    float slope = 0, damping = 0, scale = 0;
    float bandState = 0, lowState = 0;
};

// One sounding copy of a tone. Its times are the tone's own, before the note's stretch.
class Oscillator final {
public:
    Oscillator(const Tone& tone, const Note& note, float cents, unsigned seed)
        : tone(tone), note(note), held(note.HeldFor(tone)),
          tuning(note.shift * tone.ratio * SemitoneRatio(cents / 100)), phase(Wrap(cents * std::numbers::phi_v<float>)),
          noise(seed) {}

    void AddTo(Samples& samples, StereoFrame gains) {
        const size_t frames = std::min(samples.size(), FrameCount((held + tone.release) * note.stretch));
        for (size_t first = 0; first < frames; first += CONTROL_BLOCK) {
            const size_t end = std::min(first + CONTROL_BLOCK, frames);
            Tune(TimeAt(first));
            // The level goes on from where the last block left it, and from 0 at first, so that no
            // step is heard as a click.
            const float rise = (LevelAt(TimeAt(end)) - level) / static_cast<float>(end - first);
            for (size_t frame = first; frame < end; ++frame) {
                samples[frame] += gains * (Shape(NextSample()) * level);
                level += rise;
            }
        }
    }

private:
    float TimeAt(size_t frame) const { return static_cast<float>(frame) / (SAMPLE_RATE * note.stretch); }
    float OrHeld(float seconds) const { return seconds > 0 ? seconds : held; }

    // Multiplies separate curves: a linear attack, an exponential fall towards the sustain level,
    // a squared release and the tremolo, which dips from 1 to 1 - depth. Halfway through the
    // release the factor is 0.5 * 0.5 = 0.25. AddTo asks only for block ends, so time is above 0
    // and an attack of 0 gives 1 at once.
    float LevelAt(float time) const {
        const float attack = std::min(time / tone.attack, 1.0f);
        const float decay = std::exp(-DECAY_STEEPNESS * std::max(time - tone.attack, 0.0f) / OrHeld(tone.decay));
        const float release = std::clamp(1 - (time - held) / tone.release, 0.0f, 1.0f);
        const float tremolo = 1 - tone.tremolo.depth * (1 - std::cos(TURN * tone.tremolo.rate * time)) / 2;
        return attack * std::lerp(tone.sustain, 1.0f, decay) * release * release * tremolo;
    }

    void Tune(float time) {
        // A pitch sweep replaces the note's frequency, but tuning still applies the note's shift,
        // the tone's ratio and the detuning.
        const float pitch = tone.pitch.empty() ? note.frequency : ValueAt(tone.pitch, time / OrHeld(tone.glide));
        const float vibrato = SemitoneRatio(tone.vibrato.depth * std::sin(TURN * tone.vibrato.rate * time));
        step = std::min(pitch * tuning * vibrato, HIGHEST_FREQUENCY) / SAMPLE_RATE;

        const float progress = time / OrHeld(tone.sweep);
        if (!tone.lowpass.empty()) lowpass.Tune(ValueAt(tone.lowpass, progress) * note.shift, tone.resonance);
        if (!tone.bandpass.empty()) bandpass.Tune(ValueAt(tone.bandpass, progress) * note.shift, tone.resonance);
        if (!tone.highpass.empty()) highpass.Tune(ValueAt(tone.highpass, progress) * note.shift, FLAT_RESONANCE);
    }

    float NextSample() {
        phase = Wrap(phase + step);
        if (tone.fmDepth == 0) return WaveAt(phase);
        modulatorPhase = Wrap(modulatorPhase + step * tone.fmRatio);
        // The depth is in radians and the phase in turns, hence the division; the sum can leave
        // 0..1 and is wrapped again.
        return WaveAt(Wrap(phase + tone.fmDepth * level * std::sin(TURN * modulatorPhase) / TURN));
    }

    float WaveAt(float at) {
        switch (tone.wave) {
        case Tone::Wave::SINE: return std::sin(TURN * at);
        case Tone::Wave::TRIANGLE: return 1 - 4 * std::abs(Wrap(at + 0.25f) - 0.5f);
        case Tone::Wave::SAW: return Saw(at);
        // Two saws half a cycle apart leave a constant level: at 0.1 it is 0.8 - (-0.2) = 1.
        case Tone::Wave::SQUARE: return Saw(at) - Saw(Wrap(at + 0.5f));
        case Tone::Wave::NOISE: return 2 * static_cast<float>(noise()) / static_cast<float>(noise.max()) - 1;
        }
        return 0;
    }

    // Falls, so that it is in phase with the other waves and does not cancel a sine laid under it.
    float Saw(float at) const { return 1 - 2 * at + SmoothedJump(at, step); }

    float Shape(float sample) {
        if (tone.drive > 0) sample = std::tanh(sample * (1 + tone.drive));
        // These checks must match those in Tune: a filter that was never tuned has a scale of 0,
        // and its low and band outputs are silent.
        if (!tone.lowpass.empty()) sample = lowpass.Process(sample).low;
        if (!tone.bandpass.empty()) sample = bandpass.Process(sample).band;
        if (!tone.highpass.empty()) sample = highpass.Process(sample).high;
        return sample;
    }

    const Tone& tone;
    const Note& note;
    const float held;   // seconds
    const float tuning; // multiplies the pitch
    float phase;        // 0..1; detuned copies start apart, or they would begin with a thump
    float modulatorPhase = 0;
    float step = 0; // phase per frame
    float level = 0;
    Filter lowpass, bandpass, highpass;
    std::minstd_rand noise;
};

} // namespace

Samples RenderNote(const Note& note) {
    Samples samples(FrameCount(note.Duration()));
    // Seeding from the pitch keeps noise repeatable, and raising the seed for each oscillator
    // keeps detuned copies from playing the same noise.
    auto seed = static_cast<unsigned>(note.frequency * note.shift * 1000);
    for (const Tone& tone : *note.instrument) {
        if (tone.detune == 0) {
            Oscillator(tone, note, 0, ++seed).AddTo(samples, PanGains(0) * tone.gain);
            continue;
        }
        // Detuned copies drift apart, so their powers add: 3 * (1 / sqrt 3)^2 = 1 keeps the
        // loudness of a single one.
        const float gain = tone.gain * std::numbers::inv_sqrt3_v<float>;
        for (const float side : {-1.0f, 0.0f, 1.0f})
            Oscillator(tone, note, side * tone.detune, ++seed).AddTo(samples, PanGains(side * UNISON_WIDTH) * gain);
    }
    return samples;
}
