// The meteorites that a void gun's black holes drop round themselves.
#pragma once

struct MeteorShower {
    int count = 0;          // for each hole
    float radiusOffset = 1; // units beyond the rim of the hole
};
