/*
 * Reads sounds and music from XML text, synthesises them and measures the samples, or compares the
 * notes of the score before any synthesis. ReadSound returns the last entry of its text, so
 * instruments and base sounds stand first and the entry under test comes last. Pitch is measured
 * over windows that keep clear of where notes start and end. The last test feeds in faulty text
 * and looks for the message that names the mistake.
 */
#include "engine/audio/notation/pitch.h"
#include "engine/audio/synthesis/synthesiser.h"
#include "tests/engine/audio/hearing.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

const std::string ORGAN = R"(<Instrument id="organ"><Sine sustain="1"/></Instrument>)";

Samples Render(const std::string& entries) {
    return Synthesise(ReadClip(entries)->GetScore());
}

TEST(Synthesis, ASoundBuiltFromAnotherIsShiftedStretchedAndAsLongAsPromised) {
    // The stretch of 2 also moves the layer's start, from 0.5 to 1 second, so one window lies in
    // the first beep and the other in the layer. Twelve semitones are an octave: 440 becomes 880
    // in the layer and 220 in the second variant.
    const SoundEffect sound = ReadSound(R"(
        <Sound id="beep" volume=".3"><Sine pitch="A4" length=".49" sustain="1"/></Sound>
        <Sound id="pair" extends="beep" stretch="2">
          <Layer sound="beep" at=".5" transpose="12" gain=".5"/>
          <Variant/><Variant transpose="-12" volume=".5"/>
        </Sound>)");
    ASSERT_EQ(sound.clips.size(), 2u);
    EXPECT_FLOAT_EQ(sound.volume, 0.3f);
    EXPECT_FLOAT_EQ(sound.clips[1].volume, 0.5f);
    EXPECT_NEAR(sound.clips[0].audioClip->Length(), 2, 1e-4);

    const Samples samples = Synthesise(sound.clips[0].audioClip->GetScore());
    ASSERT_EQ(samples.size(), FrameCount(2));
    EXPECT_NEAR(PitchOf(Between(samples, 0.2, 0.7)), 440, 3);
    EXPECT_NEAR(PitchOf(Between(samples, 1.2, 1.7)), 880, 3);
    // Volume stays beside the samples as a number: the beep peaks at EFFECT_PEAK although its
    // volume is 0.3. A layer's gain does go into the samples.
    EXPECT_NEAR(Peak(Between(samples, 0.2, 0.7)), EFFECT_PEAK, 0.01);
    EXPECT_NEAR(Peak(Between(samples, 1.2, 1.7)), EFFECT_PEAK / 2, 0.01);
    // Between returns a view into the temporary samples, which live until the end of this full
    // expression, so the view must be used up within it.
    EXPECT_NEAR(PitchOf(Between(Synthesise(sound.clips[1].audioClip->GetScore()), 0.2, 0.7)), 220, 3);
}

TEST(Synthesis, EachFilterKeepsItsSideOfTheSpectrum) {
    // Both tones get the same filter. PitchOf counts zero crossings, so the wrong tone surviving
    // would give a reading far from the expected one.
    for (const auto& [filter, survivor] : {std::pair{R"(lowpass="200")", 100}, {R"(highpass="4000")", 8000}}) {
        const Samples samples = Render(fmt::format(R"(<Sound id="two">
            <Sine pitch="100" length="1" sustain="1" {0}/><Sine pitch="8000" length="1" sustain="1" {0}/></Sound>)",
                                                   filter));
        EXPECT_NEAR(PitchOf(Between(samples, 0.2, 0.7)), survivor, 4) << filter;
    }
}

TEST(Synthesis, TracksFollowTheChordsAndTakeTheirPlacesInEachSection) {
    // At tempo 240 a beat takes 0.25 seconds and a bar 1. The comma splits bar two between C and
    // G, so the bass plays C's first degree at 1 and G's third, B2, at 1.5. The fill sounds in its
    // section's last bar, the chord in its section's first. Each chord note takes the lowest
    // octave from G4 up, which puts A4 below D5 and F5.
    const auto clip = ReadClip(ORGAN + R"(
        <Music id="song" tempo="240">
          <Track name="bass" instrument="organ" lowest="E2" steps="2" notes="1 3"/>
          <Track name="fill" instrument="organ" steps="4" place="end" notes=". . C6 -"/>
          <Track name="chord" instrument="organ" lowest="G4" steps="1" place="start" notes="*"/>
          <Section chords="Am C,G" play="bass fill"/>
          <Section chords="Dm Dm" play="chord"/>
        </Music>)");
    const std::vector<std::pair<float, const char*>> expected = {{0, "A2"},   {0.5, "C3"}, {1, "C3"}, {1.5, "B2"},
                                                                 {1.5, "C6"}, {2, "D5"},   {2, "F5"}, {2, "A4"}};
    const std::vector<Note>& notes = clip->GetScore().notes;
    ASSERT_EQ(notes.size(), expected.size());
    for (size_t index = 0; index < notes.size(); ++index) {
        EXPECT_FLOAT_EQ(notes[index].start, expected[index].first) << index;
        EXPECT_FLOAT_EQ(notes[index].frequency, FrequencyOfKey(ParseKey(expected[index].second))) << index;
    }
    EXPECT_FLOAT_EQ(clip->Length(), 4);
}

TEST(Synthesis, ANoteThatRingsPastTheEndOfALoopGoesOnAtItsStart) {
    // The note starts on the fourth step, at 0.75, and lasts 0.6 seconds, so 0.35 seconds of it
    // pass the end of the one second loop.
    const Samples samples = Render(R"(
        <Instrument id="long"><Sine length=".6" sustain="1"/></Instrument>
        <Music id="song" tempo="240">
          <Track name="late" instrument="long" steps="4" notes=". . . A2"/><Section chords="A" play="late"/>
        </Music>)");
    EXPECT_NEAR(PitchOf(Between(samples, 0, 0.3)), 110, 4);
    // 1/440 second is a quarter period of 110 Hz. The tone has run 27.5 periods by the seam, so it
    // is near a trough here, hence the absolute value.
    EXPECT_GT(std::abs(samples[SAMPLE_RATE / 440].left), 0.2);
    EXPECT_NEAR(samples.front().left, samples.back().left, 0.01);
}

TEST(Synthesis, MistakesAreReportedWithTheirPlace) {
    const auto song = [](std::string notes, std::string chords) {
        return fmt::format(R"({}<Music id="m"><Track name="t" instrument="organ" steps="2" notes="{}"/>
                              <Section chords="{}" play="t"/></Music>)",
                           ORGAN, notes, chords);
    };
    const std::pair<std::string, const char*> cases[] = {
        {R"(<Sound id="a" extends="b"/><Sound id="b"><Layer sound="a"/></Sound>)", "made from itself"},
        {R"(<Sound id="a"><Sine/></Sound><Sound id="a"><Saw/></Sound>)", "already a sound"},
        {R"(<Sound id="a"><Play instrument="kazoo"/></Sound>)", "test.xml:1: no instrument \"kazoo\""},
        {R"(<Sound id="a"><Sine lenght="1"/></Sound>)", "lenght"},
        {R"(<Sound id="a"><Sine attack="0"/></Sound>)", "attack must be from"},
        {R"(<Sound id="a"><Sine pitch="440 0"/></Sound>)", "must be positive"},
        {R"(<Sound id="a"><Sine notes="1 3"/></Sound>)", "need the chords"},
        {R"(<Sound id="a"/>)", "nothing to play"},
        {song("C4 D4 | E4", "C"), "bar 2 has 1 steps, not 2"},
        {song("H4 .", "C"), "no note \"H4\""},
        {song(". -", "C"), "no note to hold"},
        {song("1 4", "C"), "no chord degree 4"},
        {song("1 3", "Cx"), "test.xml:2: no chord \"Cx\""},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { ReadSound(mistake.first); }, ThrowsMessage<DataError>(HasSubstr(mistake.second)));
}

} // namespace
