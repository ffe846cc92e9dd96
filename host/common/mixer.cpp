/*
 * Plays numbered voices through OpenAL, synthesising each clip the first time it is wanted. Load
 * and Play put clips in a queue; a worker thread turns them into buffers and starts the voices
 * that were waiting for them. The mutex guards the voices, the buffers and the queue, and
 * `changed` signals both new work and finished work. Without an output device no worker runs and
 * the playing methods return at once.
 */
#include "host/common/mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesis/synthesiser.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The game plays effects at half volume and music at a fifth at most; the output limiter catches a pile-up.
constexpr float MASTER_GAIN = 2;

// The system's sound libraries complain at length, straight to the terminal, about every card that they do not find.
// Having none is no error here, so they are heard only when ALSOFT_LOGLEVEL asks for it.
ALCdevice* OpenSpeakersQuietly() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return alcOpenDevice(nullptr);
    const int terminal = dup(STDERR_FILENO);
    // If stderr cannot be saved it could not be restored either, so the device is opened without
    // silencing it.
    if (terminal < 0) return alcOpenDevice(nullptr);
    const int nowhere = open("/dev/null", O_WRONLY);
    // This redirects the descriptor for the whole process, so it lasts only as long as the opening
    // does.
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    return device;
}

void Apply(ALuint source, VoiceSettings settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
}

// OpenAL refuses a new buffer on a source that is playing, so the source must be stopped before
// this.
void Start(ALuint source, ALuint buffer, float offset) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, offset);
    alSourcePlay(source);
}

// alBufferData copies the samples, so `pcm` may go once this returns.
ALuint Upload(const std::vector<int16_t>& pcm) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(), static_cast<ALsizei>(std::span(pcm).size_bytes()),
                 SAMPLE_RATE);
    return buffer;
}

} // namespace

struct Mixer::Connection {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    explicit Connection(Output output) {
        const bool loopback = output == Output::LOOPBACK;
        device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
        if (!device) return;
        // Pairs of name and value, closed by a 0. A loopback device has no format of its own, so
        // its channels and sample type must be named as well.
        std::vector<ALCint> attributes = {ALC_FREQUENCY, SAMPLE_RATE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
        if (loopback)
            attributes.insert(attributes.end(),
                              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        attributes.push_back(0);
        context = alcCreateContext(device, attributes.data());
        alcMakeContextCurrent(context);
    }

    ~Connection() {
        // A context must not be current when it is destroyed, and it must be gone before its
        // device closes.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

Mixer::Mixer(Output output) : connection(std::make_unique<Connection>(output)) {
    if (!connection->context) {
        connection.reset();
        return;
    }
    alListenerf(AL_GAIN, MASTER_GAIN);
    worker = std::jthread([this](std::stop_token stop) { SynthesiseQueue(stop); });
}

Mixer::~Mixer() {
    // Assigning an empty jthread asks the worker to stop and joins it, so nothing else touches the
    // maps below. Sources go before buffers, because OpenAL will not delete a buffer that a source
    // still holds.
    worker = {};
    for (const auto& [number, voice] : voices) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

void Mixer::Load(Clip clip) {
    if (!IsOpen()) return;
    const std::scoped_lock lock(mutex);
    // A clip stays queued while it is being synthesised, so this also catches the one in progress.
    if (buffers.contains(clip) || std::ranges::count(queue, clip) > 0) return;
    queue.push_back(std::move(clip));
    changed.notify_all();
}

void Mixer::Play(int number, Clip clip, VoiceSettings settings) {
    if (!IsOpen()) return;
    // Stop takes the mutex itself, so it is called before the lock. It also cancels an earlier
    // clip that this voice still awaits.
    Stop(number);
    const std::scoped_lock lock(mutex);
    Voice& voice = VoiceAt(number);
    Apply(voice.source, settings);
    if (const auto ready = buffers.find(clip); ready != buffers.end()) return Start(voice.source, ready->second, 0);

    voice.awaited = clip;
    voice.awaitedSince = std::chrono::steady_clock::now();
    // Moves the clip to the front, ahead of those that were merely loaded in advance.
    std::erase(queue, clip);
    queue.push_front(std::move(clip));
    changed.notify_all();
}

void Mixer::Adjust(int number, VoiceSettings settings) {
    if (!IsOpen()) return;
    const std::scoped_lock lock(mutex);
    Apply(VoiceAt(number).source, settings);
}

void Mixer::Stop(int number) {
    if (!IsOpen()) return;
    const std::scoped_lock lock(mutex);
    Voice& voice = VoiceAt(number);
    voice.awaited = nullptr;
    alSourceStop(voice.source);
}

void Mixer::SetPaused(bool paused) {
    if (!IsOpen()) return;
    if (paused)
        alcDevicePauseSOFT(connection->device);
    else
        alcDeviceResumeSOFT(connection->device);
}

// An empty queue means that every requested clip has its buffer, as the worker removes a clip only
// after storing it.
void Mixer::FinishLoading() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return queue.empty(); });
}

Samples Mixer::Listen(float seconds) {
    Samples samples(FrameCount(seconds));
    if (IsOpen()) alcRenderSamplesSOFT(connection->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

// Creates the source at a number's first use. The caller holds the mutex.
Mixer::Voice& Mixer::VoiceAt(int number) {
    Voice& voice = voices[number];
    if (voice.source == 0) {
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE); // clips are finished stereo, not points in space
    }
    return voice;
}

void Mixer::SynthesiseQueue(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        const Clip clip = queue.front();
        // Synthesis runs unlocked so that callers need not wait for it; `clip` is a copy because
        // the queue may change meanwhile.
        lock.unlock();
        const ALuint buffer = Upload(ToPcm(Synthesise(clip->GetScore())));
        lock.lock();
        buffers[clip] = buffer;
        // Removed by value, since Play may have put another clip in front by now.
        std::erase(queue, clip);
        StartVoicesAwaiting(clip);
        changed.notify_all();
    }
}

// Needs the mutex held and the clip's buffer already stored.
void Mixer::StartVoicesAwaiting(const Clip& clip) {
    for (auto& [number, voice] : voices) {
        if (voice.awaited != clip) continue;
        voice.awaited = nullptr;
        ALint loops = AL_FALSE;
        alGetSourcei(voice.source, AL_LOOPING, &loops);
        const float late = std::chrono::duration<float>(std::chrono::steady_clock::now() - voice.awaitedSince).count();
        // A late voice joins where it would have been by now. For a clip of 3 seconds that is 4.5
        // seconds late, a loop starts at 1.5 and a single play is dropped; 1 second late, both
        // start at 1.
        if (loops || late < clip->Length()) Start(voice.source, buffers.at(clip), std::fmod(late, clip->Length()));
    }
}
