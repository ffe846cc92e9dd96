// The space round the notes. Both effects take a mono send as long as the mix, and add their return to the mix.
#pragma once

#include "engine/audio/synthesis/samples.h"

// A hall whose sound falls by 60 dB in `seconds`.
void AddReverb(std::span<const float> send, float seconds, Samples& mix);
// Fading repeats, `seconds` apart, that bounce between left and right.
void AddEcho(std::span<const float> send, float seconds, Samples& mix);
