/*
 * Converts pans to gains, measures levels and turns float frames into 16-bit sound.
 */
#include "engine/audio/synthesis/samples.h"

#include <algorithm>

// The squares of the two gains add up to 2 at any pan; beyond -1..1 one root would be of a
// negative number.
StereoFrame PanGains(float pan) {
    return {std::sqrt(1 - pan), std::sqrt(1 + pan)};
}

float Peak(std::span<const StereoFrame> samples) {
    float peak = 0;
    for (const StereoFrame frame : samples) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

float Loudness(std::span<const StereoFrame> samples) {
    if (samples.empty()) return 0;
    double energy = 0;
    for (const StereoFrame frame : samples) energy += frame.left * frame.left + frame.right * frame.right;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(2 * samples.size())));
}

std::vector<int16_t> ToPcm(std::span<const StereoFrame> samples) {
    std::vector<int16_t> pcm;
    pcm.reserve(2 * samples.size());
    for (const StereoFrame frame : samples) {
        // Clamping comes first, as a float outside the integer's range has no defined conversion.
        for (const float side : {frame.left, frame.right})
            pcm.push_back(static_cast<int16_t>(std::clamp(side, -1.0f, 1.0f) * INT16_MAX));
    }
    return pcm;
}
