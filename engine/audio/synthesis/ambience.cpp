#include "engine/audio/synthesis/ambience.h"

#include <array>

namespace {

// Frames; primes, so that the repeats never pile up into a ringing pitch.
constexpr std::array<size_t, 8> WALL_DELAYS = {1013, 1277, 1531, 1823, 2089, 2411, 2749, 3163};
constexpr std::array<size_t, 3> DIFFUSER_DELAYS = {149, 373, 587};
constexpr float DIFFUSION = 0.6f;
constexpr float REVERB_RETURN = 0.3f;
constexpr float ECHO_FEEDBACK = 0.45f;
constexpr float BRIGHTNESS = 0.55f; // each pass through a delay loses some treble
constexpr float INAUDIBLE = 1e-12f; // keeps dying feedback clear of denormal numbers, which are slow

class Delay final {
public:
    explicit Delay(size_t frames) : buffer(frames) {}

    float Read() const { return buffer[position]; }
    void Write(float sample) {
        buffer[position] = sample + INAUDIBLE;
        if (++position == buffer.size()) position = 0;
    }
    void WriteDulled(float sample) { Write(dulled += BRIGHTNESS * (sample - dulled)); }

    // An all-pass step: smears a sample in time without colouring it.
    float Diffuse(float sample) {
        const float delayed = Read();
        const float fed = sample + DIFFUSION * delayed;
        Write(fed);
        return delayed - DIFFUSION * fed;
    }

private:
    std::vector<float> buffer;
    size_t position = 0;
    float dulled = 0;
};

} // namespace

// A feedback delay network: each wall's output is reflected into all the others.
void AddReverb(std::span<const float> send, float seconds, Samples& mix) {
    std::vector<Delay> diffusers(DIFFUSER_DELAYS.begin(), DIFFUSER_DELAYS.end());
    std::vector<Delay> walls(WALL_DELAYS.begin(), WALL_DELAYS.end());
    std::array<float, WALL_DELAYS.size()> losses{};
    for (size_t wall = 0; wall < walls.size(); ++wall)
        losses[wall] = std::pow(0.001f, static_cast<float>(WALL_DELAYS[wall]) / (seconds * SAMPLE_RATE));

    for (size_t frame = 0; frame < mix.size(); ++frame) {
        float input = send[frame];
        for (Delay& diffuser : diffusers) input = diffuser.Diffuse(input);
        StereoFrame output;
        for (size_t wall = 0; wall < walls.size(); ++wall)
            (wall % 2 ? output.right : output.left) += walls[wall].Read();
        const float reflection = (output.left + output.right) * 2 / WALL_DELAYS.size();
        for (size_t wall = 0; wall < walls.size(); ++wall)
            walls[wall].WriteDulled((walls[wall].Read() - reflection) * losses[wall] + (wall & 2 ? -input : input));
        mix[frame] += output * REVERB_RETURN;
    }
}

void AddEcho(std::span<const float> send, float seconds, Samples& mix) {
    Delay left(FrameCount(seconds));
    Delay right(FrameCount(seconds));
    for (size_t frame = 0; frame < mix.size(); ++frame) {
        const StereoFrame output = {left.Read(), right.Read()};
        left.WriteDulled(send[frame] + output.right * ECHO_FEEDBACK);
        right.WriteDulled(output.left * ECHO_FEEDBACK);
        mix[frame] += output;
    }
}
