/*
 * Checks sound effects and vibration through the host's record of plays and of the motor's
 * strength. The fixture boots the managers and adds the "test" configuration; PlayDrone then
 * supplies sounds that outlast a test, and FeelAfter reads the motor in the same frame as the
 * effect. Both managers refuse calls that come too soon, so the pauses and steps between calls are
 * part of what is tested.
 */
#include "engine/app/time.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/audio/vibration_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/settings/preferences.h"
#include "tests/support/framework_test.h"

namespace {

class AudioManagers : public FrameworkTest {
protected:
    AudioManagers() : FrameworkTest({"audio"}) {
        Boot(R"(<AudioManager/><SfxManager/><VibrationManager/><Object name="SFXSource"/>)");
        Sfx().AddConfig(SfxConfig("test"));
        RunFor(0.5);
    }

    static SfxManager& Sfx() { return AudioManager::Sfx(); }

    // A sound that lasts a minute, played once the repeat guard allows it.
    PlayingSoundEffect PlayDrone() {
        Step(4);
        return Sfx().Play("test", "drone").value();
    }

    // The amplitude that `effect` gives the motor after `pause` seconds of waiting.
    int FeelAfter(double pause, void (*effect)()) {
        RunFor(pause);
        effect();
        return host.haptics.Amplitude();
    }
};

TEST_F(AudioManagers, ASoundIsRefusedOnlyRightAfterItself) {
    EXPECT_TRUE(Sfx().Play("click"));
    EXPECT_TRUE(Sfx().Play("default", "click"));
    Step(2);
    EXPECT_FALSE(Sfx().Play("click"));
    EXPECT_TRUE(Sfx().Play("win"));
    Step(2);
    // Four frames have passed since the last click that was played; the one refused halfway did
    // not start the wait again.
    EXPECT_TRUE(Sfx().Play("click"));

    // An unknown configuration is refused silently, but a known one without the sound is reported.
    EXPECT_FALSE(Sfx().Play("nowhere", "click"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(Sfx().Play("test", "click"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(AudioManagers, VolumeComesFromTheDataAndTheSoundPreference) {
    EXPECT_FLOAT_EQ(PlayDrone().volume, 0.5f * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(host.audio.PlaysOf("drone").settings.gain, 0.2f);

    Preferences::SetSound(false);
    Step();
    EXPECT_EQ(host.audio.PlaysOf("drone").settings.gain, 0);
    const PlayingSoundEffect unheard = PlayDrone();
    EXPECT_EQ(unheard.volume, 0);
    EXPECT_TRUE(unheard.source->IsPlaying());
}

TEST_F(AudioManagers, AFullPoolCutsOffTheOldestSoundAndARestartStopsThemAll) {
    std::vector<PlayingSoundEffect> drones;
    for (int count = 0; count < SfxManager::SOURCE_COUNT; ++count) drones.push_back(PlayDrone());
    // A looping sound is spared, so the oldest one that may be cut off is drones[1]; its raised
    // pitch must not carry over to the next sound on that source.
    drones[0].source->SetLooping(true);
    drones[1].SetPitch(1.5f);
    EXPECT_EQ(PlayDrone().source, drones[1].source);
    EXPECT_EQ(drones[1].source->Pitch(), 1);

    // A silent source is only returned to the idle ones while game time runs.
    Time::SetScale(0);
    Sfx().Stop(drones[9]);
    RunFor(0.5);
    EXPECT_EQ(PlayDrone().source, drones[2].source);
    Time::SetScale(1);
    RunFor(0.5);
    EXPECT_EQ(PlayDrone().source, drones[9].source);

    EventManager::Call<Events::Core::Init>();
    for (const PlayingSoundEffect& drone : drones) EXPECT_FALSE(drone.source->IsPlaying());
}

TEST_F(AudioManagers, VibrationsKeepTheirDistanceAndFollowThePreference) {
    EXPECT_EQ(FeelAfter(0, VibrationManager::Heavy), 255);
    EXPECT_EQ(FeelAfter(0.3, VibrationManager::Heavy), 0);
    // This is 0.6 seconds after the first Heavy, so the refused one in between did not count.
    EXPECT_EQ(FeelAfter(0.3, VibrationManager::Fail), 127);
    EXPECT_EQ(FeelAfter(0.6, VibrationManager::Selection), 25);

    Preferences::SetVibration(false);
    EXPECT_EQ(FeelAfter(0.6, VibrationManager::Heavy), 0);
    Preferences::SetVibration(true);
    // No pause is needed: the effect refused by the preference did not start a new wait.
    EXPECT_EQ(FeelAfter(0, VibrationManager::Light), 63);

    host.haptics.amplitudeControl = false;
    VibrationManager::Init();
    EXPECT_EQ(FeelAfter(0.6, VibrationManager::Selection), 0);
    EXPECT_EQ(FeelAfter(0.3, VibrationManager::Light), 0);
}

TEST_F(AudioManagers, AWinIsFivePulses) {
    VibrationManager::Win();
    int pulses = 0;
    // Each rise over the frame before counts once, so 0, 255, 255, 0, 255 would be two pulses.
    for (int frame = 0, last = 0; frame < 180; ++frame, Step())
        pulses += std::exchange(last, host.haptics.Amplitude()) < host.haptics.Amplitude();
    EXPECT_EQ(pulses, 5);
}

} // namespace
