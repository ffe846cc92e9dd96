/*
 * Plays a clip on a voice of the audio device and works out the position from the clock, without
 * asking the device.
 */
#include "engine/audio/audio_source.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/app_static.h"
#include "engine/platform/host.h"

#include <algorithm>

REGISTER_COMPONENT(AudioSource);

namespace {

// Keeps the pitch above zero, so the position always advances.
constexpr float LOWEST_PITCH = 0.01f;

AppStatic<int> voiceCount;

AudioDevice& Device() {
    return Engine::GetHost().GetAudio();
}

} // namespace

AudioSource::AudioSource() : voice((*voiceCount)++) {}

void AudioSource::Play(std::shared_ptr<const AudioClip> newClip) {
    clip = std::move(newClip);
    started = true;
    markedPosition = 0;
    markedAt = Time::UnscaledNow();
    Device().Play(voice, clip, Settings());
}

void AudioSource::Stop() {
    if (std::exchange(started, false)) Device().Stop(voice);
}

bool AudioSource::IsPlaying() const {
    // `started` is tested first, as there may be no clip before the first `Play`.
    return started && Position() < clip->Length();
}

// Banks the position under the old setting before the new one applies: 2 seconds at pitch 1, then
// 1 second at pitch 2, give 2 + 1 * 2 = 4. A clip that has run out is marked as stopped, so
// turning on looping later does not revive it.
template <class T>
void AudioSource::Change(T& setting, T value) {
    if (setting == value) return;
    started = IsPlaying();
    if (started) markedPosition = Position();
    markedAt = Time::UnscaledNow();
    setting = value;
    if (started) Device().Adjust(voice, Settings());
}

void AudioSource::SetVolume(float value) {
    Change(volume, std::clamp(value, 0.0f, 1.0f));
}

void AudioSource::SetPitch(float value) {
    Change(pitch, std::max(value, LOWEST_PITCH));
}

void AudioSource::SetLooping(bool value) {
    Change(loop, value);
}

void AudioSource::SetMuted(bool value) {
    Change(muted, value);
}

void AudioSource::SetGroupGain(float gain) {
    Change(groupGain, gain);
}

VoiceSettings AudioSource::Settings() const {
    // Muting only zeroes the gain; the position runs on.
    return {.gain = muted ? 0 : volume * groupGain, .pitch = pitch, .loop = loop};
}

double AudioSource::Position() const {
    const double position = markedPosition + (Time::UnscaledNow() - markedAt) * pitch;
    return loop ? std::fmod(position, clip->Length()) : position;
}
