// A named set of sound effects: "default" is the framework's and "game" the game's.
#pragma once

#include "engine/audio/sound_effect.h"

#include <string_view>

class SfxConfig final {
public:
    // Holds every sound in the folder data/sounds/`id`.
    explicit SfxConfig(std::string id);

    const std::string& Id() const { return id; }
    const std::vector<const SoundEffect*>& SoundEffects() const { return soundEffects; }
    // Null when it has no such sound.
    const SoundEffect* Find(std::string_view soundId) const;

private:
    std::string id;
    std::vector<const SoundEffect*> soundEffects;
};
