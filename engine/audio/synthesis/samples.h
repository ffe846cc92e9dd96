// Rendered sound: stereo frames at the one sample rate that the whole game uses.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

constexpr int SAMPLE_RATE = 44100;

struct StereoFrame {
    float left = 0;
    float right = 0;

    StereoFrame operator*(float gain) const { return {left * gain, right * gain}; }
    void operator+=(StereoFrame other) {
        left += other.left;
        right += other.right;
    }
};

using Samples = std::vector<StereoFrame>;

inline size_t FrameCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

// The gain of each side for a pan from -1 (left) to 1 (right), at constant power; 1 and 1 in the centre.
StereoFrame PanGains(float pan);
// The largest magnitude on either side; 1 is full scale.
float Peak(std::span<const StereoFrame> samples);
// The root mean square of both sides.
float Loudness(std::span<const StereoFrame> samples);
// Interleaved 16-bit samples, left first.
std::vector<int16_t> ToPcm(std::span<const StereoFrame> samples);
