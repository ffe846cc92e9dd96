// What a file in data/animations says: layers of states, each with its clip, and the rules that lead from one to the
// next. It is shared by every Animator that names it. docs/formats/animation.md describes the files.
#pragma once

#include "engine/animation/key_track.h"
#include "engine/assets/data_node.h"

#include <optional>
#include <string>

namespace Animation {

inline constexpr int NONE = -1; // for any index

// Something that clips move.
struct Target {
    std::string name;
    bool isObject = false;   // a path to an object, not a part of the model
    bool isOptional = false; // a mirror image, which the model need not have
    // What any clip keys of it.
    bool turns = false;
    bool moves = false;
    bool scales = false;
};

// The keys of one target, as departures from its rest.
struct Channel {
    int target = NONE;
    std::optional<KeyTrack> rotation; // degrees
    std::optional<KeyTrack> offset;
    std::optional<KeyTrack> scale;
};

struct Clip {
    std::optional<float> length; // seconds; otherwise one cycle of the model's swing
    bool loops = true;
    float swing = 0; // how much of the model's own swing plays along
    float pace = 1;  // multiplies the rate of that swing
    std::vector<Channel> channels;
};

struct Event {
    float time = 0; // share of the clip
    std::string action;
    std::optional<float> value;
};

// Holds when each of its bools is as wanted.
struct Condition {
    struct Term {
        int parameter;
        bool wanted;
    };

    bool Holds(const std::vector<float>& values) const;

    std::vector<Term> terms;
};

// A way out of one state.
struct Exit {
    int state = NONE;
    std::vector<int> triggers; // one of these, if there are any
    Condition condition;
    bool atEnd = false; // only once the clip has played through
};

struct State {
    std::string name;
    Clip clip;
    std::vector<Event> events;       // in order of time
    float fade = 0.12f;              // seconds in which it takes over
    int speed = NONE;                // the float that multiplies its speed
    std::vector<int> triggers;       // lead here from every state
    std::optional<Condition> during; // it plays while this holds
    std::vector<Exit> exits;
};

struct Layer {
    int FindState(std::string_view name) const;

    float weight = 1;
    std::vector<State> states; // starts in the first
};

// An arm of the model that can reach for something.
struct Hand {
    int target = NONE;
    Vec3 point{0}; // where the hand is at rest, in the model file's space
};

struct Controller {
    // By the file's stem. Throws DataError for an unknown or faulty one.
    static const Controller& Get(std::string_view id);
    // One looping state, "Move", that plays the model's swing.
    static const Controller& Plain();
    // From an <animator> element.
    static Controller Read(const DataNode& root);

    int FindParameter(std::string_view name) const;

    std::vector<Layer> layers; // the base first
    std::vector<std::string> parameters;
    std::vector<float> defaults; // beside `parameters`
    std::vector<Target> targets;
    Hand rightHand;
    Hand leftHand;
};

} // namespace Animation
