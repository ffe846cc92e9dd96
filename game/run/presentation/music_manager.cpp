/*
 * Maps game events to pieces of music and moves a single audio source from one to the next. Each
 * event abandons whatever switch is under way and starts SwitchTo for its own track. currentMusic
 * tells which piece the source holds, and the one fade tween drives its volume.
 */
#include "game/run/presentation/music_manager.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_library.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/settings/preferences.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"

REGISTER_COMPONENT(MusicManager);

namespace {
constexpr float FADE_OUT_DURATION = 0.1f; // seconds
}

void MusicManager::Describe(Fields& fields) {
    fields.Reference("menuMusic", menuMusic.clip, "sound");
    fields.Reference("gameMusic", gameMusic.clip, "sound");
    fields.Reference("bossMusic", bossMusic.clip, "sound");
    fields.Reference("introMusic", introMusic.clip, "sound");
    fields.Bind("musicSource", musicSource);
}

template <class Event>
void MusicManager::PlayOn(const Track& track) {
    // Stopping first matters: an older switch still in its silence would otherwise wake up later
    // and put its own piece on. The track is captured by reference, so it has to be a member that
    // lives as long as the listener.
    EventManager::AddListener<Event>(this, [this, &track] {
        StopAllRoutines();
        StartRoutine(SwitchTo(&track));
    });
}

void MusicManager::Start() {
    for (const Track* track : {&introMusic, &menuMusic, &gameMusic, &bossMusic})
        SoundLibrary::Preload(SoundLibrary::GetClip(track->clip));
    PlayOn<Events::GameState::IntroInit>(introMusic);
    PlayOn<Events::GameState::UiInit>(menuMusic);
    PlayOn<Events::GameState::GameInit>(gameMusic);
    PlayOn<Events::Game::BossAppeared>(bossMusic);
    PlayOn<Events::Game::BossDefeated>(gameMusic);
}

void MusicManager::Update() {
    // Muting leaves the piece running and its volume alone, so fades go on unheard and sound
    // returns in mid-piece.
    if (ResourceManager::IsLoadingDone()) musicSource->SetMuted(!Preferences::IsSoundOn());
}

Routine MusicManager::SwitchTo(const Track* track) {
    if (track != currentMusic) {
        if (currentMusic) {
            Fade(0, FADE_OUT_DURATION);
            // The silence belongs to the piece that comes: game music waits 1 + 0.1 seconds, menu
            // music just the 0.1 of the fade. The first piece of all skips this.
            co_await RealSeconds(track->silentDuration + FADE_OUT_DURATION);
        }
        // Set only after the wait. If an event calls the old piece back before then, it is still
        // the current one and is faded up without a restart.
        currentMusic = track;
        musicSource->SetLooping(track->playback == LOOP);
        musicSource->SetVolume(0);
        musicSource->Play(SoundLibrary::GetClip(track->clip));
    }
    // For the current piece too, which an abandoned switch may have faded out.
    Fade(track->volume, track->fadeDuration);
}

void MusicManager::Fade(float volume, float seconds) {
    // Two live tweens would both write the volume. The new one starts from the volume reached so
    // far, so there is no jump.
    fade.Kill();
    fade = Tween::Value(*this, musicSource->Volume(), volume, seconds,
                        [this](float value) { musicSource->SetVolume(value); })
               .Linear()
               .RealTime();
}
