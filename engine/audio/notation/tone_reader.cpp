/*
 * Fills a tone from an element whose name chooses the wave and whose attributes set the rest. The
 * helpers share one convention: an absent attribute leaves the value it was given untouched, so
 * defaults live with the caller or the tone. Mistakes are reported at the element or attribute
 * that holds them.
 */
#include "engine/audio/notation/tone_reader.h"

#include "engine/assets/fields.h"
#include "engine/audio/notation/pitch.h"
#include "engine/core/strings.h"

#include <fmt/core.h>

namespace {

Tone::Wave WaveOf(const DataNode& element) {
    static const std::map<std::string, Tone::Wave> WAVES = {
        {"Sine", Tone::Wave::SINE},     {"Triangle", Tone::Wave::TRIANGLE}, {"Saw", Tone::Wave::SAW},
        {"Square", Tone::Wave::SQUARE}, {"Noise", Tone::Wave::NOISE},
    };
    const auto found = WAVES.find(element.key);
    if (found == WAVES.end()) element.Fail(fmt::format("unknown element <{}>", element.key));
    return found->second;
}

// Frequencies in Hz, or note names.
void ReadSweep(Fields& fields, std::string_view name, Sweep& sweep) {
    DataNode node;
    // Leaves the sweep as it was, which for a new tone is its default.
    if (!fields(name, node)) return;
    for (const std::string_view word : Strings::Words(node.text)) {
        const std::optional<float> hertz = Strings::ParseFloat(word);
        // Numbers are tried first and anything else must be a note name, so the two can be mixed:
        // "A4 880" gives 440 and then 880.
        sweep.push_back(hertz ? *hertz : FrequencyOfKey(ParseAt(node, [word] { return ParseKey(word); })));
        // Written as a negation so that NaN is refused too.
        if (!(sweep.back() > 0)) node.Fail("a frequency must be positive");
    }
}

// Both values are set or neither: they are read into a local pair first.
void ReadPair(Fields& fields, std::string_view name, float& first, float& second) {
    std::array<float, 2> pair{};
    if (fields(name, pair)) std::tie(first, second) = std::tuple(pair[0], pair[1]);
}

} // namespace

Tone ReadTone(const DataNode& element, Fields& fields) {
    Tone tone{.wave = WaveOf(element)};
    ReadSweep(fields, "pitch", tone.pitch);
    ReadWithin(fields, "ratio", tone.ratio, 0.1f, 32);
    ReadWithin(fields, "detune", tone.detune, 0, 1200);
    ReadPair(fields, "fm", tone.fmRatio, tone.fmDepth);
    ReadPair(fields, "vibrato", tone.vibrato.rate, tone.vibrato.depth);
    ReadPair(fields, "tremolo", tone.tremolo.rate, tone.tremolo.depth);

    // The lower bound refuses a time written as 0.
    ReadWithin(fields, "length", tone.length, SHORTEST_TIME, LONGEST_TIME);
    ReadWithin(fields, "glide", tone.glide, SHORTEST_TIME, LONGEST_TIME);
    ReadWithin(fields, "attack", tone.attack, SHORTEST_TIME, LONGEST_TIME);
    ReadWithin(fields, "decay", tone.decay, SHORTEST_TIME, LONGEST_TIME);
    ReadWithin(fields, "sustain", tone.sustain, 0, 1);
    ReadWithin(fields, "release", tone.release, SHORTEST_TIME, LONGEST_TIME);

    ReadWithin(fields, "drive", tone.drive, 0, 100);
    ReadSweep(fields, "lowpass", tone.lowpass);
    ReadSweep(fields, "bandpass", tone.bandpass);
    ReadSweep(fields, "highpass", tone.highpass);
    ReadWithin(fields, "sweep", tone.sweep, SHORTEST_TIME, LONGEST_TIME);
    ReadWithin(fields, "resonance", tone.resonance, 0.1f, 50);
    return tone;
}

void ReadWithin(Fields& fields, std::string_view name, float& value, float min, float max) {
    // Both bounds are allowed, and NaN fails the comparison. Only a value that was present is
    // checked, so a caller may pass a default outside the range to recognise an absent attribute.
    if (fields(name, value) && !(value >= min && value <= max))
        fields.Place().Fail(fmt::format("{} must be from {} to {}", name, min, max));
}
