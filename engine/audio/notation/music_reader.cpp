/*
 * Turns a music element into one flat list of timed notes. Tracks are read first and kept by name;
 * a section then gives chords for its bars and names the tracks that play over them. Each track's
 * pattern is laid along those bars, and every strike becomes one note per sounding key. A running
 * bar count puts each section after the one before, so tracks must be added before the sections
 * that play them, and sections in playing order.
 */
#include "engine/audio/notation/music_reader.h"

#include "engine/assets/fields.h"
#include "engine/audio/notation/pattern.h"
#include "engine/audio/notation/pitch.h"
#include "engine/audio/notation/tone_reader.h"
#include "engine/core/strings.h"

#include <fmt/core.h>

namespace {

constexpr float BEATS_PER_BAR = 4;
constexpr float HELD_SHARE = 0.92f; // of its steps, so that repeated notes are heard apart

// Where in a section a track plays.
enum class TrackPlace { THROUGHOUT, START, END };

struct Track {
    std::shared_ptr<const Instrument> instrument;
    DataNode notes;
    int stepsPerBar = 8;
    // Key 48. Chord notes are sought from here upwards; keys named in the pattern ignore it.
    int lowest = ParseKey("C3");
    float transpose = 0; // semitones
    TrackPlace place = TrackPlace::THROUGHOUT;
    Placement placement;
};

// The chords of each bar, which share it equally.
using Bars = std::vector<std::vector<Chord>>;

// Each word is a bar and commas divide it: "Dm G7,C" gives two bars, the second shared by G7 and
// C.
Bars ParseBars(std::string_view text) {
    Bars bars;
    for (const std::string_view word : Strings::Words(text)) {
        bars.emplace_back();
        for (const std::string_view name : Strings::Split(word, ',')) bars.back().emplace_back(name);
    }
    return bars;
}

// THROUGHOUT has no spelling, so a track that extends a placed one can change its place but not
// clear it.
TrackPlace ReadPlace(const DataNode& node) {
    if (node.text != "start" && node.text != "end") node.Fail("place must be \"start\" or \"end\"");
    return node.text == "start" ? TrackPlace::START : TrackPlace::END;
}

class Arrangement final {
public:
    explicit Arrangement(float tempo) { score.beat = 60 / tempo; }

    void AddTrack(Fields& fields, const InstrumentFinder& findInstrument) {
        std::string name;
        fields.Required("name", name);
        DataNode node;
        // An extended track is copied whole, and the attributes below replace only what they name.
        // The base is looked up among the tracks added so far, so it must be read before this one.
        Track track = fields("extends", node) ? TrackNamed(node.text, node) : Track();
        if (fields("instrument", node)) track.instrument = findInstrument(node);
        if (fields("lowest", node)) track.lowest = ParseAt(node, [&node] { return ParseKey(node.text); });
        if (fields("place", node)) track.place = ReadPlace(node);
        fields("notes", track.notes);
        fields("steps", track.stepsPerBar);
        ReadWithin(fields, "transpose", track.transpose, -WIDEST_TRANSPOSE, WIDEST_TRANSPOSE);
        ReadWithin(fields, "gain", track.placement.gain, 0, HIGHEST_GAIN);
        ReadWithin(fields, "pan", track.placement.pan, -1, 1);
        ReadWithin(fields, "reverb", track.placement.reverb, 0, 1);
        ReadWithin(fields, "echo", track.placement.echo, 0, 1);
        ReadWithin(fields, "pump", track.placement.pump, 0, 1);
        // Checked after merging, since both may come from the extended track.
        fields.Check(track.instrument && !track.notes.text.empty(), "a track needs an instrument and notes");
        // Later steps are divided by this count, and zero would also switch off the pattern's
        // check of its bar lengths.
        fields.Check(track.stepsPerBar > 0, "steps must be positive");
        fields.Check(tracks.emplace(name, std::move(track)).second, "another track has this name");
    }

    void AddSection(Fields& fields) {
        DataNode chords;
        DataNode play;
        fields.Required("chords", chords);
        fields.Required("play", play);
        const Bars bars = ParseAt(chords, [&chords] { return ParseBars(chords.text); });
        for (const std::string_view name : Strings::Words(play.text)) {
            const Track& track = TrackNamed(name, play);
            // Notes are parsed at each playing rather than in AddTrack, so mistakes in a track
            // that no section plays go unreported. A degree that the chord refuses is also
            // reported at the track's notes.
            ParseAt(track.notes, [&] { Play(track, bars); });
        }
        // Advanced only once all the tracks have played, because they share the section's first
        // bar.
        barCount += static_cast<int>(bars.size());
    }

    Score Finish(bool loop) {
        // The loop is measured in whole bars, not to the end of the last note: 8 bars at tempo 120
        // last 16 seconds.
        if (loop) score.loopLength = static_cast<float>(barCount) * BarLength();
        return std::move(score);
    }

private:
    float BarLength() const { return BEATS_PER_BAR * score.beat; }

    const Track& TrackNamed(std::string_view name, const DataNode& where) const {
        const auto found = tracks.find(name);
        if (found == tracks.end()) where.Fail(fmt::format("no track \"{}\"", name));
        return found->second;
    }

    void Play(const Track& track, const Bars& bars) {
        const Pattern pattern(track.notes.text, track.stepsPerBar);
        const int steps = static_cast<int>(bars.size()) * track.stepsPerBar;
        // With 4 bars of 8 steps and a pattern of 16, END plays once from step 16, START once up
        // to step 16, and THROUGHOUT from 0 and again from 16. A pattern longer than the section
        // starts at 0 and is cut short. The loop ends because a pattern has at least one step.
        const int first = track.place == TrackPlace::END ? std::max(steps - pattern.steps, 0) : 0;
        const int end = track.place == TrackPlace::START ? std::min(pattern.steps, steps) : steps;
        for (int origin = first; origin < end; origin += pattern.steps) {
            for (const Pattern::Strike& strike : pattern.strikes) {
                // A strike past the end is dropped; one that begins before it keeps its full
                // length, even beyond the section.
                if (origin + strike.step < end) AddNotes(track, strike, origin + strike.step, bars);
            }
        }
    }

    void AddNotes(const Track& track, const Pattern::Strike& strike, int step, const Bars& bars) {
        const std::vector<Chord>& chords = bars[step / track.stepsPerBar];
        // Multiplying before dividing shares the bar out in integers: with 8 steps and 2 chords,
        // steps 0 to 3 take the first and 4 to 7 the second.
        const Chord& chord = chords[step % track.stepsPerBar * chords.size() / track.stepsPerBar];
        const float stepLength = BarLength() / static_cast<float>(track.stepsPerBar);
        // At tempo 120 with 8 steps a bar, a step lasts 0.25 s. Step 3 of a section that follows 4
        // bars starts at (32 + 3) * 0.25 = 8.75 s, and a strike of 2 steps lasts 0.46 s.
        Note note{.instrument = track.instrument,
                  .start = static_cast<float>(barCount * track.stepsPerBar + step) * stepLength,
                  .length = static_cast<float>(strike.steps) * stepLength * HELD_SHARE,
                  .placement = track.placement};
        note.placement.gain *= strike.gain;
        for (const int key : strike.KeysOver(&chord, track.lowest)) {
            // Transposing acts on the frequency, after the keys are chosen, so it may be
            // fractional and may take notes below the track's lowest key.
            note.frequency = FrequencyOfKey(key) * SemitoneRatio(track.transpose);
            score.notes.push_back(note);
        }
    }

    std::map<std::string, Track, std::less<>> tracks;
    int barCount = 0;
    Score score;
};

} // namespace

Score ReadMusic(Fields& fields, const InstrumentFinder& findInstrument) {
    float tempo = 120; // beats a minute
    bool loop = true;
    ReadWithin(fields, "tempo", tempo, 30, 300);
    fields("loop", loop);

    Arrangement arrangement(tempo);
    for (const DataNode* track : fields.TakeElements("Track"))
        Fields::ReadRecord(*track, [&](Fields& trackFields) { arrangement.AddTrack(trackFields, findInstrument); });
    for (const DataNode* section : fields.TakeElements("Section"))
        Fields::ReadRecord(*section, [&](Fields& sectionFields) { arrangement.AddSection(sectionFields); });
    return arrangement.Finish(loop);
}
