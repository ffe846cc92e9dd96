// The fence round a boss fight: posts and four barriers in a rectangle. Where the arena has an edge of its own, the
// barrier there is unseen. The wall and its pieces come from the level pool, and go back when it has sunk.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/pools/reusable_object.h"

class BossWallCollider;

class BossWall final : public ReusableObject {
public:
    enum class Type { SQUARE, CIRCLE };

    static constexpr float APPEAR_DURATION = 1;       // seconds
    static constexpr float DISAPPEAR_DURATION = 0.3f; // seconds
    static constexpr float DISAPPEAR_Y = -3.2f;       // the height of a sunk piece
    // Its size along an axis on which the arena is open.
    static constexpr float WIDTH = 52;
    static constexpr float HEIGHT = 72;

    static float GetBossAreaWidth() { return WIDTH; }
    static float GetBossAreaHeight() { return HEIGHT; }

    // The barriers block at once, while they still rise. CIRCLE builds nothing.
    void InitializeWall(Type type, Vec3 centerPos);
    // Opens the barriers at once, and lets all pieces sink.
    void DestroyWall();

    // The two motions of a piece, in its local height.
    static void Raise(SceneObject& piece);
    static void Sink(SceneObject& piece);

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    // In a size, y runs along the world's z.
    void PlaceFences(Vec3 center, Vec2 size);
    void LinkRails() const;
    void PlaceBarrier(Vec3 center, Vec3 offset, float length, float thickness, bool shown);
    void RemoveFences(bool alongX, bool alongZ, bool corners) const;
    Routine Disappear();

    int fenceCountPerSide = 4;
    std::vector<ObjectUse> fences;                // clockwise from the (-x, +z) corner
    std::vector<Ref<BossWallCollider>> colliders; // at +z, -z, +x, -x
};
