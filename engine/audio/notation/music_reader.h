// Reads a <Music> element: its tracks, and the sections that arrange them over chords.
#pragma once

#include "engine/audio/synthesis/score.h"

#include <functional>

class Fields;
struct DataNode;

// Gives the instrument that an attribute names, or fails there.
using InstrumentFinder = std::function<std::shared_ptr<const Instrument>(const DataNode& attribute)>;

Score ReadMusic(Fields& fields, const InstrumentFinder& findInstrument);
