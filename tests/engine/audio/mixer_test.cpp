/*
 * Plays voices on a loopback mixer, whose output the test takes back as samples and measures for
 * pitch, peak and loudness. Clips are loaded before they are needed, or FinishLoading is called
 * after Play, so that listening does not race the synthesis.
 */
#include "host/common/mixer.h"
#include "tests/engine/audio/hearing.h"

namespace {

class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mixer.IsOpen());
        mixer.Load(beep);
        mixer.FinishLoading();
    }

    // Lets a change settle, then listens for a quarter of a second.
    Samples Hear() {
        mixer.Listen(0.05f);
        return mixer.Listen(0.25f);
    }

    const std::shared_ptr<const AudioClip> beep =
        ReadClip(R"(<Sound id="beep"><Sine pitch="440" length="2" sustain="1"/></Sound>)");
    Mixer mixer{Mixer::Output::LOOPBACK};
};

TEST_F(MixerTest, AVoiceIsHeardAtItsPitchAndGainUntilItIsStopped) {
    EXPECT_LT(Peak(Hear()), 1e-4);

    mixer.Play(0, beep, {.gain = 0.2f});
    const Samples plain = Hear();
    EXPECT_NEAR(PitchOf(plain), 440, 5);
    EXPECT_GT(Peak(plain), 0.1);

    // Pitch scales frequency, 440 * 1.5 = 660, and half the gain gives half the loudness of the
    // first take.
    mixer.Adjust(0, {.gain = 0.1f, .pitch = 1.5f});
    const Samples changed = Hear();
    EXPECT_NEAR(PitchOf(changed), 660, 5);
    EXPECT_NEAR(Loudness(changed) / Loudness(plain), 0.5, 0.03);

    mixer.Stop(0);
    EXPECT_LT(Peak(Hear()), 1e-4);
}

TEST_F(MixerTest, OnlyALoopOutlastsItsClipAndItMayStartBeforeItIsSynthesised) {
    mixer.Play(0, beep, {.gain = 0.2f});
    mixer.Play(1, ReadClip(R"(<Sound id="hum"><Sine pitch="120" length="1" sustain="1"/></Sound>)"),
               {.gain = 0.2f, .loop = true});
    mixer.FinishLoading();
    // By 2.1 seconds the 2 second beep is over and the 1 second hum has wrapped round, so the next
    // second should hold 120 Hz alone.
    mixer.Listen(2.1f);
    EXPECT_NEAR(PitchOf(mixer.Listen(1)), 120, 3);
}

TEST_F(MixerTest, AFullMixDoesNotClip) {
    // Added up plainly, 33 equal voices in step would reach 16.5 times the clip's own peak.
    for (int voice = 0; voice < 33; ++voice) mixer.Play(voice, beep, {.gain = 0.5f});
    const Samples mix = mixer.Listen(0.5f);
    EXPECT_LE(Peak(mix), 1.001);
    // A clipped sine would be nearly square, and so as loud as its peak.
    const auto settled = Between(mix, 0.25, 0.5);
    EXPECT_NEAR(Loudness(settled) / Peak(settled), std::sqrt(0.5), 0.05);
}

} // namespace
