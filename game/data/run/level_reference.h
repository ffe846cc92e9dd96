// How a config names a level: by the fields "story", "variation" (optional) and "arena".
#pragma once

#include "game/data/run/environment_type.h"

class Fields;

struct LevelReference {
    int storyIndex = 0;
    int variationIndex = 0;
    EnvironmentType environmentType = EnvironmentType::INFINITE_MARS;

    // Fails unless all three exist and the story can be played in the arena.
    static LevelReference Read(Fields& fields);
};
