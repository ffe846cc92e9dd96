// All of data/sounds, read on first use; docs/formats/sounds.md describes the files. Reading synthesises nothing.
// Data can have an id checked with `fields.Reference("sound", id, "sound")`.
#pragma once

#include "engine/audio/sound_effect.h"

#include <span>
#include <string_view>

namespace SoundLibrary {

// In the order of the files.
std::span<const SoundEffect> All();
// Null for an unknown id.
const SoundEffect* Find(std::string_view id);
// The first clip of an entry, such as "menu-music". Throws for an unknown id.
std::shared_ptr<const AudioClip> GetClip(std::string_view id);

// Has the host synthesise the clip in the background, so that it sounds at once when it is first played.
void Preload(std::shared_ptr<const AudioClip> clip);

} // namespace SoundLibrary
