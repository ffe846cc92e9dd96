// The way to the sound effects: AudioManager::Sfx().Play("click").
#pragma once

#include "framework/core/audio/sfx_manager.h"
#include "framework/core/lifecycle/singleton.h"

class AudioManager final : public Component, public Singleton<AudioManager> {
public:
    static SfxManager& Sfx() { return *Instance().sfx; }

    void OnCreate() override;

private:
    Ref<SfxManager> sfx;
};
