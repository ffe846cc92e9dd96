// Turns the files of data/sounds into clips. Entries may refer to each other across files, in any order.
// Every mistake throws a DataError.
#pragma once

#include "engine/audio/sound_effect.h"
#include "engine/audio/synthesis/score.h"

#include <map>
#include <optional>

class Fields;
struct DataNode;

class SoundReader final {
public:
    // `root` must outlive the reader.
    void AddFile(const DataNode& root, const std::string& bank);
    std::vector<SoundEffect> ReadAll();

private:
    struct Entry {
        const DataNode* element;
        SoundEffect sound;
        std::optional<Score> score; // once it has been read
        bool reading = false;
    };

    void AddInstrument(const DataNode& element);
    std::shared_ptr<const Instrument> FindInstrument(const DataNode& attribute) const;
    const Entry& FindSound(const DataNode& attribute);
    const Entry& Read(Entry& entry);
    Score ReadEffect(Fields& fields, SoundEffect& sound);
    Score ReadLayer(const DataNode& element, Fields& fields);

    std::map<std::string, std::shared_ptr<const Instrument>> instruments;
    std::vector<Entry> entries;
};
