// Plays one piece of music at a time, by the application's state and by whether a boss is about. A switch fades the old
// piece out, leaves a silence, and fades the new one in, all in real time. The sound preference mutes it.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

#include <string>

class AudioSource;

class MusicManager final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr float INTRO_VOLUME = 0.2f, INTRO_FADE_DURATION = 0.01f, INTRO_SILENT_DURATION = 0;
    static constexpr float MENU_VOLUME = 0.2f, MENU_FADE_DURATION = 0.25f, MENU_SILENT_DURATION = 0;
    static constexpr float GAME_VOLUME = 0.1f, GAME_FADE_DURATION = 0.25f, GAME_SILENT_DURATION = 1;
    static constexpr float BOSS_VOLUME = 0.1f, BOSS_FADE_DURATION = 0.25f, BOSS_SILENT_DURATION = 0;

    enum Playback { ONCE, LOOP };

    struct Track {
        float volume;
        float fadeDuration;   // seconds
        float silentDuration; // seconds before it
        Playback playback;
        std::string clip{};
    };

    void Start() override;
    void Update() override;

    template <class Event>
    void PlayOn(const Track& track);
    Routine SwitchTo(const Track* track);
    void Fade(float volume, float seconds);

    Track introMusic{INTRO_VOLUME, INTRO_FADE_DURATION, INTRO_SILENT_DURATION, ONCE};
    Track menuMusic{MENU_VOLUME, MENU_FADE_DURATION, MENU_SILENT_DURATION, LOOP};
    Track gameMusic{GAME_VOLUME, GAME_FADE_DURATION, GAME_SILENT_DURATION, LOOP};
    Track bossMusic{BOSS_VOLUME, BOSS_FADE_DURATION, BOSS_SILENT_DURATION, LOOP};
    Ref<AudioSource> musicSource;
    const Track* currentMusic = nullptr; // the one that was started last
    Tween fade;
};
