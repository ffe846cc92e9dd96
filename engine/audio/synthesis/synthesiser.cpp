/*
 * Turns a score into finished frames in a fixed order: mix, ends, level. Notes are rendered dry
 * and shared between repeats, then placed in the mix while their mono sends gather for reverb and
 * echo. A looping score folds its overhang onto its start; any other fades out. The level comes
 * last, because both of these change the peak and loudness that it is set from.
 */
#include "engine/audio/synthesis/synthesiser.h"

#include "engine/audio/synthesis/ambience.h"
#include "engine/audio/synthesis/note_renderer.h"
#include "engine/audio/synthesis/score.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

constexpr float MUSIC_LOUDNESS = 0.21f; // root mean square
constexpr float LIMITER_KNEE = 0.6f;
constexpr float LIMITER_CEILING = 0.97f;
constexpr float ECHO_BEATS = 0.75f;
constexpr float PUMP_DIP = 0.04f;      // share of a beat that the dip takes
constexpr float PUMP_RECOVERY = 0.55f; // share of a beat until the level is back
constexpr float FADE_OUT_SHARE = 0.1f;

// Music repeats a few dozen notes thousands of times, so each is rendered only once.
class NoteCache final {
public:
    const Samples& Render(const Note& note) {
        // An empty entry means not rendered yet. The key must hold every note field that changes
        // RenderNote's result. Its raw instrument pointer stays valid because the score's notes
        // own the instrument while the cache lives.
        Samples& samples = rendered[{note.instrument.get(), note.frequency, note.length, note.shift, note.stretch}];
        if (samples.empty()) samples = RenderNote(note);
        return samples;
    }

private:
    std::map<std::tuple<const Instrument*, float, float, float, float>, Samples> rendered;
};

// 1 just after a beat, falling to 0 before the next.
float PumpAt(size_t frame, float beat) {
    // With the position as a share of the beat, 0.02 gives 0.02 / 0.04 = 0.5, 0.04 gives 1, and
    // from 0.55 on the result is 0.
    const double beats = static_cast<double>(frame) / (double{beat} * SAMPLE_RATE);
    const auto position = static_cast<float>(beats - std::floor(beats));
    return std::max(0.0f, std::min(position / PUMP_DIP, (PUMP_RECOVERY - position) / (PUMP_RECOVERY - PUMP_DIP)));
}

Samples Mix(const Score& score) {
    // Takes the longer of the two: CloseLoop needs the overhang past the loop point, and a loop
    // longer than its notes needs the silence.
    Samples mix(FrameCount(std::max(score.RingLength(), score.Length())));
    std::vector<float> reverbSend(mix.size());
    std::vector<float> echoSend(mix.size());
    NoteCache cache;
    for (const Note& note : score.notes) {
        const Placement& placement = note.placement;
        const StereoFrame gains = PanGains(placement.pan) * placement.gain;
        size_t frame = FrameCount(note.start);
        for (const StereoFrame dry : cache.Render(note)) {
            if (frame >= mix.size()) break;
            // Timed by the mix's frame, not the note's, so that notes dip together whenever they
            // began.
            const float dip = placement.pump > 0 ? 1 - placement.pump * PumpAt(frame, score.beat) : 1;
            const StereoFrame placed = StereoFrame{dry.left * gains.left, dry.right * gains.right} * dip;
            const float mono = (placed.left + placed.right) / 2;
            mix[frame] += placed;
            reverbSend[frame] += mono * placement.reverb;
            echoSend[frame] += mono * placement.echo;
            ++frame;
        }
    }
    if (Peak(mix) == 0) return mix;
    AddReverb(reverbSend, score.ReverbTime(), mix);
    if (score.IsMusic()) AddEcho(echoSend, score.beat * ECHO_BEATS, mix);
    return mix;
}

// What rings past the end is laid over the start, so that the seam is as smooth as any other moment.
void CloseLoop(Samples& mix, size_t length) {
    // The remainder lets a tail longer than the loop wrap more than once: with a length of 1000,
    // frame 2300 lands on 300.
    for (size_t frame = length; frame < mix.size(); ++frame) mix[frame % length] += mix[frame];
    mix.resize(length);
}

void FadeOut(Samples& mix) {
    const auto frames = static_cast<size_t>(static_cast<float>(mix.size()) * FADE_OUT_SHARE);
    for (size_t fromEnd = 0; fromEnd < frames; ++fromEnd) {
        StereoFrame& frame = mix[mix.size() - 1 - fromEnd];
        frame = frame * (static_cast<float>(fromEnd) / static_cast<float>(frames));
    }
}

float Limit(float sample) {
    constexpr float ROOM = LIMITER_CEILING - LIMITER_KNEE;
    const float excess = std::abs(sample) - LIMITER_KNEE;
    // The tanh starts with a slope of 1, so the curve leaves the knee without a corner; 1.0 comes
    // out as about 0.89.
    return excess <= 0 ? sample : std::copysign(LIMITER_KNEE + ROOM * std::tanh(excess / ROOM), sample);
}

void SetLevel(Samples& mix, bool music) {
    if (Peak(mix) == 0) return;
    // Matching music by loudness can push peaks past full scale, hence the limiter; an effect is
    // scaled by its peak and needs none.
    const float gain = music ? MUSIC_LOUDNESS / Loudness(mix) : EFFECT_PEAK / Peak(mix);
    for (StereoFrame& frame : mix) {
        frame = frame * gain;
        if (music) frame = {Limit(frame.left), Limit(frame.right)};
    }
}

} // namespace

Samples Synthesise(const Score& score) {
    Samples mix = Mix(score);
    if (score.loopLength > 0)
        CloseLoop(mix, FrameCount(score.loopLength));
    else
        FadeOut(mix);
    SetLevel(mix, score.IsMusic());
    return mix;
}
