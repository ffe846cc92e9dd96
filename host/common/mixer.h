// The AudioDevice that makes sound, through OpenAL. Clips are synthesised on a thread of its own, so neither the start
// nor any frame waits for one. One mixer exists at a time; without an output device it does nothing.
#pragma once

#include "engine/audio/synthesis/samples.h"
#include "engine/platform/audio_device.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

class Mixer final : public AudioDevice {
public:
    enum class Output {
        SPEAKERS,
        LOOPBACK, // mixes only when Listen() asks
    };

    explicit Mixer(Output output);
    ~Mixer() override;

    bool IsOpen() const { return connection != nullptr; }

    void Load(std::shared_ptr<const AudioClip> clip) override;
    void Play(int voice, std::shared_ptr<const AudioClip> clip, VoiceSettings settings) override;
    void Adjust(int voice, VoiceSettings settings) override;
    void Stop(int voice) override;

    // Holds every voice where it is, or lets them go on.
    void SetPaused(bool paused);
    // Blocks until every clip asked for so far is ready.
    void FinishLoading();
    // The next stretch of the mix of a LOOPBACK mixer.
    Samples Listen(float seconds);

private:
    using Clip = std::shared_ptr<const AudioClip>;

    struct Voice {
        unsigned source = 0;
        Clip awaited; // played before it was ready
        std::chrono::steady_clock::time_point awaitedSince;
    };

    Voice& VoiceAt(int voice);
    void SynthesiseQueue(std::stop_token stop);
    void StartVoicesAwaiting(const Clip& clip);

    struct Connection;
    std::unique_ptr<Connection> connection; // null without an output device

    std::mutex mutex; // guards all that follows
    std::condition_variable_any changed;
    std::map<int, Voice> voices;
    std::map<Clip, unsigned> buffers;
    std::deque<Clip> queue; // a clip stays in it while it is being synthesised
    std::jthread worker;
};
