/*
 * Passes one gain to its sources, on joining and whenever the level changes.
 */
#include "engine/audio/audio_group.h"

#include "engine/audio/audio_source.h"

#include <cmath>

void AudioGroup::Add(AudioSource& source) {
    sources.push_back(source);
    source.SetGroupGain(Gain());
}

void AudioGroup::SetDecibels(float value) {
    if (std::exchange(decibels, value) == value) return;
    for (const Ref<AudioSource>& source : sources) {
        // Sources that no longer exist are skipped.
        if (source) source->SetGroupGain(Gain());
    }
}

float AudioGroup::Gain() const {
    // -20 gives 0.1 and 0 gives 1; at -80 or below the gain is exactly 0.
    return decibels <= SILENT_DECIBELS ? 0 : std::pow(10.0f, decibels / 20);
}
