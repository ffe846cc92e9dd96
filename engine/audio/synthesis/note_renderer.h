// Turns one note into dry samples: oscillator, overdrive, filters and envelope for each tone of its instrument.
#pragma once

#include "engine/audio/synthesis/samples.h"

struct Note;

// Ignores the note's start and placement, so that the result serves every repeat of it. Equal notes render equally.
Samples RenderNote(const Note& note);
