/*
 * Plays a 0.99 second clip through a source and checks when it ends and which gain the test host's
 * audio receives.
 */
#include "engine/app/time.h"
#include "engine/audio/audio_group.h"
#include "engine/audio/audio_source.h"
#include "tests/engine/audio/hearing.h"
#include "tests/support/engine_test.h"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
    const std::shared_ptr<const AudioClip> second = ReadClip(R"(<Sound id="second"><Sine length=".99"/></Sound>)");
};

TEST_F(AudioSourceTest, PlaysInRealTimeAtItsPitch) {
    Time::SetScale(0);
    source.Play(second);
    RunFor(0.5f);
    // 0.49 seconds of clip are left here, which last 0.245 at double pitch: still playing after
    // 0.2, over after 0.3. The zero time scale must not matter.
    source.SetPitch(2);
    RunFor(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLooping(true);
    EXPECT_FALSE(source.IsPlaying());
    source.Play(second);
    RunFor(3);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeGroupAndMuteReachAVoiceThatIsPlaying) {
    AudioGroup group;
    group.Add(source);
    source.Play(second);
    source.SetVolume(0.5f);
    // -20 decibels is a factor of 0.1, so the gain becomes 0.5 * 0.1 = 0.05.
    group.SetDecibels(-20);
    EXPECT_FLOAT_EQ(host.audio.PlaysOf("second").settings.gain, 0.05f);
    source.SetMuted(true);
    EXPECT_EQ(host.audio.PlaysOf("second").settings.gain, 0);
}

} // namespace
