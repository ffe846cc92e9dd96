// The host's loudspeaker: numbered voices that each play one clip. It only obeys. Whether a source is still playing is
// worked out by the engine from the clip's length, so the game behaves the same with any device, or with none.
#pragma once

#include <memory>

class AudioClip;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Gets the clip ready in the background.
    virtual void Load(std::shared_ptr<const AudioClip> clip) = 0;
    // Replaces whatever the voice plays. A clip that is not ready joins in when it is, at the point it has reached.
    virtual void Play(int voice, std::shared_ptr<const AudioClip> clip, VoiceSettings settings) = 0;
    virtual void Adjust(int voice, VoiceSettings settings) = 0;
    virtual void Stop(int voice) = 0;
};
