/*
 * Gathers pointers to the library's sounds whose bank matches the id, without copying them.
 */
#include "framework/core/audio/sfx_config.h"

#include "engine/audio/sound_library.h"

SfxConfig::SfxConfig(std::string id) : id(std::move(id)) {
    for (const SoundEffect& sound : SoundLibrary::All()) {
        // The parameter id has been moved from, so the member is read.
        if (sound.bank == this->id) soundEffects.push_back(&sound);
    }
}

const SoundEffect* SfxConfig::Find(std::string_view soundId) const {
    const auto found = std::ranges::find(soundEffects, soundId, &SoundEffect::id);
    return found == soundEffects.end() ? nullptr : *found;
}
