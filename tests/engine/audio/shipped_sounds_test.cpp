#include "engine/audio/sound_library.h"
#include "engine/audio/synthesis/synthesiser.h"
#include "tests/engine/audio/hearing.h"
#include "tests/support/engine_test.h"

namespace {

using ShippedSounds = EngineTest;

float LargestStep(std::span<const StereoFrame> samples) {
    float largest = 0;
    for (size_t frame = 1; frame < samples.size(); ++frame)
        largest = std::max(largest, std::abs(samples[frame].left - samples[frame - 1].left));
    return largest;
}

TEST_F(ShippedSounds, AreAudibleAndNeitherClipNorClick) {
    ASSERT_FALSE(SoundLibrary::All().empty());
    for (const SoundEffect& sound : SoundLibrary::All()) {
        SCOPED_TRACE(sound.id);
        const Score& score = sound.clips.front().audioClip->GetScore();
        const Samples samples = Synthesise(score);
        EXPECT_GT(Loudness(samples), 0.02);
        EXPECT_LT(Peak(samples), 1);
        if (score.IsMusic()) {
            EXPECT_GE(score.Length(), 30);
        }

        // The step from the end to the start is a loop's seam, and for the rest the steps from and to silence.
        const float allowed = score.loopLength > 0 ? LargestStep(std::span(samples).last(FrameCount(0.005))) : 0;
        EXPECT_LE(std::abs(samples.front().left - samples.back().left), allowed + 0.001);
    }
}

} // namespace
