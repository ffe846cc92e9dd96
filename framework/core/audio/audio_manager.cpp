/*
 * Finds the SfxManager on its own object, for Sfx() to return.
 */
#include "framework/core/audio/audio_manager.h"

#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(AudioManager);

void AudioManager::OnCreate() {
    sfx = Object().Get<SfxManager>();
}
