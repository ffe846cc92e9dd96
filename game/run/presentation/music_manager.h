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
    struct Track {
        float volume;
        float fadeDuration;   // seconds
        float silentDuration; // seconds before it
        bool loops;
        std::string clip{};
    };

    void Start() override;
    void Update() override;

    template <class Event>
    void PlayOn(const Track& track);
    Routine SwitchTo(const Track* track);
    void Fade(float volume, float seconds);

    Track menuMusic{.volume = 0.2f, .fadeDuration = 0.25f, .silentDuration = 0, .loops = true};
    Track gameMusic{.volume = 0.1f, .fadeDuration = 0.25f, .silentDuration = 1, .loops = true};
    Track bossMusic{.volume = 0.1f, .fadeDuration = 0.25f, .silentDuration = 0, .loops = true};
    Track introMusic{.volume = 0.2f, .fadeDuration = 0.01f, .silentDuration = 0, .loops = false};
    Ref<AudioSource> musicSource;
    const Track* currentMusic = nullptr; // the one that was started last
    Tween fade;
};
