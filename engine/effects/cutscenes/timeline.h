// The script of a scene: tracks that move its objects through keys, and cues that happen at a moment. It does nothing
// by itself; a ScenePlayer winds it on.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tweens/ease.h"

#include <optional>
#include <string>

struct SoundEffect;

class Timeline final : public Component {
public:
    // Poses the objects for that time, and sets off the cues that have fallen due. Time only goes forward.
    void AdvanceTo(float time);
    float Length() const { return length; }

    void Describe(Fields& fields) override;

private:
    // Each property is keyed apart from the others, so a key names only what changes.
    struct Key {
        void Describe(Fields& fields);

        float time = 0;
        Ease ease = Ease::IN_OUT_SINE; // of the way here
        std::optional<Vec3> position;
        std::optional<Vec3> rotation;
        std::optional<Vec3> scale;
        std::optional<float> zoom;  // a camera's orthographic size
        std::optional<float> alpha; // a canvas group's
    };
    struct Track {
        void Describe(Fields& fields);
        void Pose(SceneObject& object, float time) const;
        template <class T>
        std::optional<T> Sample(std::optional<T> Key::*property, float time) const;

        std::string path;
        std::vector<Key> keys;
        Ref<SceneObject> target;
    };
    struct Cue {
        void Describe(Fields& fields);

        float time = 0;
        std::string path;
        std::optional<bool> active;
        std::string action;
        std::string argument; // given to the action, if not empty
        std::string sound;
        Ref<SceneObject> target;
    };

    SceneObject& Resolve(const std::string& path, const Fields& fields) const;
    void Fire(const Cue& cue);
    void Play(const SoundEffect& sound);

    float length = 0; // seconds
    float volume = 1; // scales that of every cue's sound
    std::vector<Track> tracks;
    std::vector<Cue> cues; // by time
    size_t nextCue = 0;
};
