// The headless host's AudioDevice. It synthesises nothing, and remembers what it was asked to play.
#pragma once

#include "engine/platform/audio_device.h"

#include <map>
#include <string>

class SilentAudio final : public AudioDevice {
public:
    // The plays of one sound so far.
    struct Plays {
        int count = 0;
        int voice = 0;          // of the latest
        VoiceSettings settings; // of the latest, as last adjusted
    };

    void Load(std::shared_ptr<const AudioClip>) override {}
    void Play(int voice, std::shared_ptr<const AudioClip> clip, VoiceSettings settings) override;
    void Adjust(int voice, VoiceSettings settings) override;
    void Stop(int voice) override { voices.erase(voice); }

    // By the sound's id.
    const std::map<std::string, Plays>& Played() const { return played; }
    Plays PlaysOf(const std::string& id) const { return played.contains(id) ? played.at(id) : Plays(); }

private:
    std::map<std::string, Plays> played;
    std::map<int, Plays*> voices; // what each was last given
};
