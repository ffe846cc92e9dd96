/*
 * Keeps one record per clip name, and points each voice at the record it last played.
 */
#include "host/headless/silent_audio.h"

#include "engine/audio/audio_clip.h"

void SilentAudio::Play(int voice, std::shared_ptr<const AudioClip> clip, VoiceSettings settings) {
    Plays& plays = played[clip->Name()];
    plays = {.count = plays.count + 1, .voice = voice, .settings = settings};
    // Map elements do not move, so the pointer stays good as sounds are added.
    voices[voice] = &plays;
}

void SilentAudio::Adjust(int voice, VoiceSettings settings) {
    const auto found = voices.find(voice);
    // Once the sound has been played on another voice, its record follows that one.
    if (found != voices.end() && found->second->voice == voice) found->second->settings = settings;
}
