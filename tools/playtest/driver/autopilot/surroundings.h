// What a player can see of the arena at one glance: only what is on the screen, and of its motion only how far it has
// come since the glance before. A boss that leaves the screen is remembered. All positions are on the ground.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/physics/volume.h"

class SceneObject;

struct Surroundings {
    struct Threat {
        Volume shape;
        Vec3 velocity{0}; // units a second
        float weight = 1; // an ordinary enemy is 1
    };

    struct Lure {
        Vec3 position;
        float value; // a gem is 1
    };

    Vec3 hero{0};
    float heroSpeed = 0; // units a second
    // The way that he faces, if he holds a gun: that fires straight ahead.
    std::optional<Vec3> gunDirection;
    std::vector<Threat> threats;
    std::vector<Volume> walls;
    std::vector<Lure> lures;
    // The boss, or else the nearest enemy: the weapons need it within their reach.
    std::optional<Volume> quarry;
};

class Lookout final {
public:
    // Only in a run.
    Surroundings Look();

private:
    struct Sighting {
        uint32_t use;
        Vec3 position;
    };

    Vec3 TrackVelocity(const SceneObject& object, Vec3 position, float secondsSinceLook);
    void LookAtThreats(Surroundings& view, float secondsSinceLook);

    std::map<uint32_t, Sighting> previous; // by the object's id
    std::map<uint32_t, Sighting> current;
    std::optional<Volume> lastSeenBoss;
    double lastLookTime = 0;
};
