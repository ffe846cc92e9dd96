// Plays short sounds from a fixed pool of sources, cutting off the oldest when all are in use. A sound that was played
// a moment ago is refused, so that a hundred pickups in one frame are heard as one.
//
//     AudioManager::Sfx().Play("click");
//     if (auto shot = AudioManager::Sfx().Play("game", "weapon-knife")) shot->SetPitch(1.2f);
#pragma once

#include "engine/audio/audio_group.h"
#include "framework/core/audio/playing_sound_effect.h"
#include "framework/core/audio/sfx_config.h"

#include <optional>

class SfxManager final : public Component {
public:
    static constexpr float VOLUME_MULTIPLIER = 0.5f;
    static constexpr float BUSY_SOURCES_UPDATE_INTERVAL = 0.1f; // seconds of game time
    static constexpr int SOURCE_COUNT = 32;

    // Makes its sounds playable, and has them loaded ahead of use.
    void AddConfig(SfxConfig config);

    // Plays a sound of the "default" config. Nothing when it is refused; an unknown sound also logs an error.
    std::optional<PlayingSoundEffect> Play(std::string_view soundId);
    // The same for the config of that id. Nothing, and no error, while there is no such config.
    std::optional<PlayingSoundEffect> Play(std::string_view configId, std::string_view soundId);
    void Stop(const PlayingSoundEffect& sound);

    static void LoadAudio(std::shared_ptr<const AudioClip> clip);
    static void LoadAudio(std::span<const SoundEffect::Clip> clips);

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    struct PlayedSoundData {
        std::string configId;
        std::string soundId;
        double time; // real seconds since start-up
    };

    void Init();
    void StopAll();
    Routine FreeSilentSources();
    void ForgetOldPlays();
    // Records the play, unless it comes too soon after the last.
    bool PassRepeatGuard(std::string_view configId, std::string_view soundId);
    std::optional<PlayingSoundEffect> PlayVariantOf(const SoundEffect* sound, std::string_view soundId);
    PlayingSoundEffect StartClip(const SoundEffect& sound, const SoundEffect::Clip& clip, float masterVolume);
    AudioSource& TakeSource();

    float minSoundRepeatInterval = 0.05f; // real seconds
    AudioGroup audioMixerGroup;
    std::vector<SfxConfig> sfxConfigs;
    bool initialized = false;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioSource>> availableSources;
    std::vector<Ref<AudioSource>> busySources; // oldest first
    std::vector<PlayedSoundData> playedSoundDataList;
};
