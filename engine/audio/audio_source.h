// Plays one clip at a time, in real time whatever the time scale, until it ends or the source is disabled.
#pragma once

#include "engine/platform/audio_device.h"
#include "engine/scene/component.h"

class AudioSource final : public Component {
public:
    AudioSource();

    // Starts the clip from its beginning, in place of whatever was playing.
    void Play(std::shared_ptr<const AudioClip> newClip);
    void Stop();
    bool IsPlaying() const;
    // The clip played last; null at first.
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }

    float Volume() const { return volume; }
    void SetVolume(float value);
    // 1 is normal; 2 is an octave up and twice as fast.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool IsLooping() const { return loop; }
    void SetLooping(bool value);
    // A muted source plays on unheard.
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

    void OnDisable() override { Stop(); }

private:
    friend class AudioGroup;

    VoiceSettings Settings() const;
    // Seconds into the clip.
    double Position() const;
    template <class T>
    void Change(T& setting, T value);
    void SetGroupGain(float gain);

    const int voice;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float groupGain = 1;
    float pitch = 1;
    bool loop = false;
    bool muted = false;
    bool started = false;
    double markedPosition = 0; // seconds into the clip when the settings last changed
    double markedAt = 0;       // unscaled time of that change
};
