// A sound that has been started. It does not own its source: once the sound has ended the source may be handed out
// again, and the handle then acts on whatever that plays.
#pragma once

#include "engine/audio/audio_source.h"

#include <string>

struct PlayingSoundEffect {
    // 1 is normal.
    void SetPitch(float pitch) const { source->SetPitch(pitch); }

    std::string id;
    std::shared_ptr<const AudioClip> clip;
    Ref<AudioSource> source;
    float volume = 1; // as given to the source
    float volumeModifier = 1;
};
