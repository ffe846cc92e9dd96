/*
 * Reads sounds in two passes, so that they can refer to each other in any order. AddFile builds
 * instruments at once but only records where each sound stands; ReadAll then reads the sounds,
 * following references as it meets them. Each finished score is kept in its entry and copied by
 * the sounds that build on it. All files must therefore be added before ReadAll, and the entries
 * must not grow while it runs, since references to them are held.
 */
#include "engine/audio/notation/sound_reader.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/notation/music_reader.h"
#include "engine/audio/notation/pattern.h"
#include "engine/audio/notation/pitch.h"
#include "engine/audio/notation/tone_reader.h"

#include <fmt/core.h>

namespace {

constexpr float DEFAULT_STEP = 0.1f; // seconds

// Applies the attributes `transpose` and `stretch`.
void Reshape(Score& score, Fields& fields) {
    float semitones = 0;
    float stretch = 1;
    ReadWithin(fields, "transpose", semitones, -WIDEST_TRANSPOSE, WIDEST_TRANSPOSE);
    ReadWithin(fields, "stretch", stretch, 0.05f, 20);
    score.Transpose(semitones);
    score.Stretch(stretch);
}

// The instrument playing the attribute `notes`, or struck once.
Score ReadPhrase(const DataNode& element, Fields& fields, const std::shared_ptr<const Instrument>& instrument) {
    std::string notes = "x";
    float step = DEFAULT_STEP;
    fields("notes", notes);
    ReadWithin(fields, "step", step, SHORTEST_TIME, LONGEST_TIME);
    // Mistakes in the notes are reported at the whole element.
    return ParseAt(element, [&] {
        Score phrase;
        for (const Pattern::Strike& strike : Pattern(notes).strikes) {
            // There is no chord here, so degrees and "*" are refused. The lowest key is unused,
            // since named keys ignore it.
            for (const int key : strike.KeysOver(nullptr, 0)) {
                phrase.notes.push_back({.instrument = instrument,
                                        .start = static_cast<float>(strike.step) * step,
                                        .length = static_cast<float>(strike.steps) * step,
                                        .frequency = FrequencyOfKey(key),
                                        .placement = {.gain = strike.gain}});
            }
        }
        return phrase;
    });
}

// The score is taken by value, so reshaping one variant leaves the others and the entry's own
// score as they were.
SoundEffect::Clip ReadVariant(const DataNode& element, const std::string& id, Score score) {
    SoundEffect::Clip clip;
    Fields::ReadRecord(element, [&](Fields& fields) {
        ReadWithin(fields, "volume", clip.volume, 0, 1);
        Reshape(score, fields);
    });
    clip.audioClip = std::make_shared<AudioClip>(id, std::move(score));
    return clip;
}

} // namespace

void SoundReader::AddFile(const DataNode& root, const std::string& bank) {
    for (const DataNode& element : root.items) {
        if (element.key == "Instrument") {
            AddInstrument(element);
            continue;
        }
        if (element.key != "Sound" && element.key != "Music")
            element.Fail(fmt::format("unknown element <{}>", element.key));
        const std::string& id = element.At("id").text;
        // Ids are unique across all files and banks, and sounds and music share them.
        if (std::ranges::any_of(entries, [&id](const Entry& entry) { return entry.sound.id == id; }))
            element.Fail(fmt::format("there is already a sound \"{}\"", id));
        entries.push_back({.element = &element, .sound = {.id = id, .bank = bank}});
    }
}

std::vector<SoundEffect> SoundReader::ReadAll() {
    std::vector<SoundEffect> sounds;
    for (Entry& entry : entries) sounds.push_back(Read(entry).sound);
    return sounds;
}

void SoundReader::AddInstrument(const DataNode& element) {
    Fields::ReadRecord(element, [this](Fields& fields) {
        std::string id;
        fields.Required("id", id);
        auto instrument = std::make_shared<Instrument>();
        for (const DataNode* tone : fields.TakeElements()) {
            Fields::ReadRecord(*tone, [&](Fields& toneFields) {
                instrument->push_back(ReadTone(*tone, toneFields));
                // ReadTone leaves the gain out because its meaning depends on the place: here it
                // belongs to the tone, in a layer it scales the notes.
                ReadWithin(toneFields, "gain", instrument->back().gain, 0, HIGHEST_GAIN);
            });
        }
        fields.Check(!instrument->empty(), "the instrument has no tones");
        fields.Check(instruments.emplace(id, instrument).second, "another instrument has this id");
    });
}

std::shared_ptr<const Instrument> SoundReader::FindInstrument(const DataNode& attribute) const {
    const auto found = instruments.find(attribute.text);
    if (found == instruments.end()) attribute.Fail(fmt::format("no instrument \"{}\"", attribute.text));
    return found->second;
}

const SoundReader::Entry& SoundReader::FindSound(const DataNode& attribute) {
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& entry) { return entry.sound.id == attribute.text; });
    if (found == entries.end()) attribute.Fail(fmt::format("no sound \"{}\"", attribute.text));
    // An entry still being read has been reached through its own references, as when A extends B
    // and B layers A. Without this check the two would recurse without end.
    if (found->reading) attribute.Fail(fmt::format("the sound \"{}\" is made from itself", attribute.text));
    return Read(*found);
}

const SoundReader::Entry& SoundReader::Read(Entry& entry) {
    // A sound already read through a reference isn't read again, so its clips are added only once.
    if (entry.score) return entry;
    entry.reading = true;
    SoundEffect& sound = entry.sound;
    Fields::ReadRecord(*entry.element, [&](Fields& fields) {
        fields("id", sound.id);
        const std::vector<const DataNode*> variants = fields.TakeElements("Variant");
        entry.score = entry.element->key == "Music"
                          ? ReadMusic(fields, std::bind_front(&SoundReader::FindInstrument, this))
                          : ReadEffect(fields, sound);
        fields.Check(!entry.score->notes.empty(), "there is nothing to play");
        // Variants start from the complete score, after the sound's own transpose and stretch, and
        // apply theirs on top.
        for (const DataNode* variant : variants) sound.clips.push_back(ReadVariant(*variant, sound.id, *entry.score));
        // Without variants the score itself becomes the one clip, so that no sound is left without
        // clips.
        if (variants.empty()) sound.clips.push_back({std::make_shared<AudioClip>(sound.id, *entry.score)});
    });
    entry.reading = false;
    return entry;
}

Score SoundReader::ReadEffect(Fields& fields, SoundEffect& sound) {
    Score score;
    if (DataNode id; fields("extends", id)) {
        const Entry& base = FindSound(id);
        // The base's score has already been reshaped, and this sound's transpose and stretch apply
        // to it again. The base's variants aren't inherited.
        score = *base.score;
        sound.volume = base.sound.volume;
    }
    for (const DataNode* element : fields.TakeElements()) {
        // Variants aren't layers; Read applies them once this score is finished.
        if (element->key == "Variant") continue;
        Fields::ReadRecord(*element, [&](Fields& layerFields) {
            // Only the notes are taken, so layering a looping piece of music doesn't make this
            // sound loop.
            std::ranges::copy(ReadLayer(*element, layerFields).notes, std::back_inserter(score.notes));
        });
    }
    // -1 lies outside the permitted range and means that the attribute is absent. An explicit 0
    // thus still replaces the reverb of every note, inherited ones included.
    float reverb = -1;
    ReadWithin(fields, "reverb", reverb, 0, 1);
    if (reverb >= 0) {
        for (Note& note : score.notes) note.placement.reverb = reverb;
    }
    ReadWithin(fields, "volume", sound.volume, 0, 1);
    Reshape(score, fields);
    return score;
}

Score SoundReader::ReadLayer(const DataNode& element, Fields& fields) {
    Score layer;
    DataNode id;
    if (element.key == "Layer") {
        fields.Required("sound", id);
        // A copy, because the changes below must not reach the sound referred to.
        layer = *FindSound(id).score;
    } else if (element.key == "Play") {
        fields.Required("instrument", id);
        layer = ReadPhrase(element, fields, FindInstrument(id));
    } else {
        // Any other element is read as a tone and becomes an instrument of its own; ReadTone
        // rejects unknown names.
        layer = ReadPhrase(element, fields, std::make_shared<Instrument>(1, ReadTone(element, fields)));
    }
    // Done before `at` is added, so the layer's own stretch doesn't move its starting time. The
    // stretch of the whole sound, applied later, covers both.
    Reshape(layer, fields);

    float at = 0;
    float gain = 1;
    ReadWithin(fields, "at", at, 0, LONGEST_TIME);
    ReadWithin(fields, "gain", gain, 0, HIGHEST_GAIN);
    for (Note& note : layer.notes) {
        note.start += at;
        note.placement.gain *= gain;
    }
    return layer;
}
