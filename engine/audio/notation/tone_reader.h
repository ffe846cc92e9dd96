// Reads the elements <Sine>, <Triangle>, <Saw>, <Square> and <Noise>, and the attributes that sounds and music share.
#pragma once

#include "engine/assets/data_node.h"
#include "engine/audio/synthesis/tone.h"

class Fields;

// Takes a tone's attributes, all but its gain, from `fields`, which reads `element`.
Tone ReadTone(const DataNode& element, Fields& fields);
// An optional attribute that must lie within `min`..`max`.
void ReadWithin(Fields& fields, std::string_view name, float& value, float min, float max);

// Runs `parse`, and reports its std::invalid_argument as a mistake at `node`.
template <class Parse>
auto ParseAt(const DataNode& node, Parse parse) {
    try {
        return parse();
    } catch (const std::invalid_argument& mistake) {
        node.Fail(mistake.what());
    }
}

constexpr float SHORTEST_TIME = 0.001f; // seconds
constexpr float LONGEST_TIME = 30;      // seconds
constexpr float HIGHEST_GAIN = 10;
constexpr float WIDEST_TRANSPOSE = 48; // semitones
