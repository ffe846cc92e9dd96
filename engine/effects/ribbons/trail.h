// A ribbon along the way that its object has come. It starts at the object and, unless data says otherwise, thins and
// fades to nothing at its end. Its width ignores the object's scale. It is cleared whenever it is enabled.
#pragma once

#include "engine/effects/ribbons/ribbon.h"

#include <deque>

class Trail final : public Ribbon {
public:
    Trail();

    // Forgets the way so far: call it after moving the object by a leap.
    void Clear() { marks.clear(); }
    // The length of what is left of the way.
    float Length() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override;
    void Submit(RenderView& view) override;

    float time = 0.25f; // seconds of game time for which a point lasts

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    std::vector<PathPoint> Path() const;

    const SpriteShape* head = nullptr; // rounds off its start
    std::deque<Mark> marks;            // the newest first
};
