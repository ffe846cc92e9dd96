// Renders a score: mixes its notes, adds reverb and echo, closes the loop and sets the level. It keeps no state and
// draws on no shared random source, so any thread may call it and the game's runs never depend on it.
#pragma once

#include "engine/audio/synthesis/samples.h"

struct Score;

// Every effect peaks here, so that its volume alone says how loud it is.
constexpr float EFFECT_PEAK = 0.9f;

// Score::Length() seconds of sound, below full scale.
Samples Synthesise(const Score& score);
