/*
 * Plays sound effects through a pool of 32 sources, which Init creates during loading. A play
 * passes the repeat guard, looks up its sound, picks one of its clips and starts it on a source
 * from TakeSource. Every source is in either availableSources or busySources, and a routine moves
 * the silent ones back. Until Init has finished, both Play methods return nothing.
 */
#include "framework/core/audio/sfx_manager.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/audio/sound_library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/settings/preferences.h"

REGISTER_COMPONENT(SfxManager);

namespace {

constexpr char DEFAULT_CONFIG[] = "default";

} // namespace

void SfxManager::Describe(Fields& fields) {
    fields("minSoundRepeatInterval", minSoundRepeatInterval);
}

void SfxManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &SfxManager::Init);
    EventManager::AddListener<Events::Core::Init>(this, &SfxManager::StopAll);
}

void SfxManager::Init() {
    SceneObject& holder = Object().Child("SFXSource");
    for (int index = 0; index < SOURCE_COUNT; ++index) {
        sources.push_back(holder.Add<AudioSource>());
        audioMixerGroup.Add(*sources.back());
    }
    // The pool must be full before the default config is added, because the silent click below
    // already takes a source.
    availableSources = sources;
    StartRoutine(FreeSilentSources());

    AddConfig(SfxConfig(DEFAULT_CONFIG));
    // One unheard play wakes the output, so that the first real sound is not late.
    if (const SoundEffect* click = sfxConfigs.back().Find("click")) StartClip(*click, click->clips.front(), 0);
    // Set last, so that no Play gets through to a half-built pool.
    initialized = true;
}

void SfxManager::Update() {
    if (!initialized) return;
    // Applied every frame, so switching the preference also affects sounds that are already
    // playing.
    audioMixerGroup.SetDecibels(Preferences::IsSoundOn() ? 0 : AudioGroup::SILENT_DECIBELS);
    ForgetOldPlays();
}

// The config is moved into the list only after its clips have been handed over for loading.
void SfxManager::AddConfig(SfxConfig config) {
    for (const SoundEffect* sound : config.SoundEffects()) LoadAudio(sound->clips);
    sfxConfigs.push_back(std::move(config));
}

void SfxManager::LoadAudio(std::shared_ptr<const AudioClip> clip) {
    SoundLibrary::Preload(std::move(clip));
}

void SfxManager::LoadAudio(std::span<const SoundEffect::Clip> clips) {
    for (const SoundEffect::Clip& clip : clips) LoadAudio(clip.audioClip);
}

std::optional<PlayingSoundEffect> SfxManager::Play(std::string_view soundId) {
    if (!initialized || !PassRepeatGuard("", soundId)) return std::nullopt;
    const SoundEffect* sound = nullptr;
    // Several configs may carry the default id, as AddConfig does not check for duplicates. The
    // first one that has the sound wins.
    for (const SfxConfig& config : sfxConfigs) {
        if (!sound && config.Id() == DEFAULT_CONFIG) sound = config.Find(soundId);
    }
    return PlayVariantOf(sound, soundId);
}

std::optional<PlayingSoundEffect> SfxManager::Play(std::string_view configId, std::string_view soundId) {
    const auto config = std::ranges::find(sfxConfigs, configId, &SfxConfig::Id);
    // The guard comes last in the condition, so a request for a config that does not exist is not
    // recorded as a play.
    if (!initialized || config == sfxConfigs.end() || !PassRepeatGuard(configId, soundId)) return std::nullopt;
    return PlayVariantOf(config->Find(soundId), soundId);
}

void SfxManager::Stop(const PlayingSoundEffect& sound) {
    sound.source->Stop();
}

// Both lists are reset along with the sources. Handles given out earlier still point at these
// sources.
void SfxManager::StopAll() {
    availableSources = sources;
    busySources.clear();
    for (const Ref<AudioSource>& source : sources) source->Stop();
}

Routine SfxManager::FreeSilentSources() {
    const auto isSilent = [](const Ref<AudioSource>& source) { return !source->IsPlaying(); };
    for (;;) {
        // Game time may stand still, and then nothing is moved back. TakeSource copes with that,
        // as it also accepts silent sources from the busy list.
        co_await Seconds(BUSY_SOURCES_UPDATE_INTERVAL);
        // Copying has to come before erasing, or the silent sources would be lost to both lists.
        std::ranges::copy_if(busySources, std::back_inserter(availableSources), isSilent);
        std::erase_if(busySources, isSilent);
    }
}

void SfxManager::ForgetOldPlays() {
    const double now = Time::Real();
    std::erase_if(playedSoundDataList,
                  [&](const PlayedSoundData& played) { return now - played.time >= minSoundRepeatInterval; });
}

bool SfxManager::PassRepeatGuard(std::string_view configId, std::string_view soundId) {
    // Any entry left in the list blocks a repeat, so expired ones must go first.
    ForgetOldPlays();
    for (const PlayedSoundData& played : playedSoundDataList) {
        // A refused request is not recorded and does not prolong the wait. With an interval of
        // 0.05 s and requests at 0, 0.02, 0.04 and 0.06 s, the first and the last are played.
        if (played.soundId == soundId && played.configId == configId) return false;
    }
    playedSoundDataList.push_back({std::string(configId), std::string(soundId), Time::Real()});
    return true;
}

std::optional<PlayingSoundEffect> SfxManager::PlayVariantOf(const SoundEffect* sound, std::string_view soundId) {
    if (!sound) {
        Log::Error(fmt::format("Sound not found: {}", soundId));
        return std::nullopt;
    }
    const auto& clip = sound->clips.at(CosmeticRandom().Range(0, static_cast<int>(sound->clips.size())));
    // With sound off the clip still runs, at volume 0, so the caller gets a handle either way.
    return StartClip(*sound, clip, Preferences::IsSoundOn() ? VOLUME_MULTIPLIER : 0);
}

PlayingSoundEffect SfxManager::StartClip(const SoundEffect& sound, const SoundEffect::Clip& clip, float masterVolume) {
    // The three factors multiply: 0.5 * 0.8 * 0.5 gives 0.2.
    const float volume = masterVolume * sound.volume * clip.volume;
    AudioSource& source = TakeSource();
    // The source may still be playing when it was taken from the busy list, and may carry a pitch
    // set through an earlier handle. Both are cleared before the new clip starts.
    source.Stop();
    source.SetPitch(1);
    source.SetLooping(false);
    source.SetVolume(volume);
    source.Play(clip.audioClip);
    return {.id = sound.id, .clip = clip.audioClip, .source = source, .volume = volume};
}

AudioSource& SfxManager::TakeSource() {
    if (availableSources.empty()) {
        // The oldest source that is silent or not looping gives way first, which spares looping
        // sounds. If all are playing loops, the oldest loop is cut off.
        const auto canYield = [](const Ref<AudioSource>& busy) { return !busy->IsPlaying() || !busy->IsLooping(); };
        auto taken = std::ranges::find_if(busySources, canYield);
        if (taken == busySources.end()) taken = busySources.begin();
        // Moves the taken source to the end and keeps the others in order: A, B, C with B taken
        // becomes A, C, B. Both branches thus leave the chosen source at the back.
        std::rotate(taken, taken + 1, busySources.end());
    } else {
        busySources.push_back(availableSources.front());
        availableSources.erase(availableSources.begin());
    }
    return *busySources.back();
}
