/*
 * Builds a rectangle of posts and four barriers round a point, and later lowers it again.
 * LayOutFor takes the size and the visible sides from the arena. InitializeWall then places the
 * full ring of posts, joins their rails, adds the barriers and last takes out the unwanted posts.
 * These steps share the list of fences, whose order gives LinkRails the neighbours and
 * RemoveFences the side, so posts must be appended in ring order. DestroyWall starts Disappear,
 * which sinks the pieces and returns them to the pool.
 */
#include "game/enemies/bosses/wall/boss_wall.h"

#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "game/enemies/bosses/wall/boss_wall_collider.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"

#include <stdexcept>

REGISTER_COMPONENT(BossWall);

namespace {

constexpr int SIDE_COUNT = 4;
constexpr Vec2 CORNERS[SIDE_COUNT] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
constexpr float FAR_THICKNESS = 6;
constexpr float THICKNESS = 10;

struct Layout {
    Vec2 size;
    bool endsShown;  // the barriers at +z and -z
    bool sidesShown; // those at +x and -x
};

Layout LayOutFor(const EnvironmentManager& arena) {
    const Vec2 bounded = arena.GetFloorSize() * 2.0f + 2.0f;
    const Vec2 open(BossWall::WIDTH, BossWall::HEIGHT);
    switch (arena.GetAreaType()) {
    // Open along x, so 52 wide, and bounded along z: the barriers at +z and -z stay unseen, and
    // those at +x and -x show.
    case AreaType::HORIZONTAL: return {{open.x, bounded.y}, false, true};
    case AreaType::VERTICAL: return {{bounded.x, open.y}, true, false};
    case AreaType::RECTANGULAR: return {bounded, false, false};
    case AreaType::CIRCULAR: return {open, false, false};
    case AreaType::INFINITE: return {open, true, true};
    }
    throw std::out_of_range("areaType");
}

} // namespace

void BossWall::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields("fenceCountPerSide", fenceCountPerSide);
    // RemoveFences divides by this count, so zero must be refused here.
    fields.Check(fenceCountPerSide > 0, "a side needs at least one post");
}

// InitializeWall only appends, so entries of an earlier use would join the ring and shift the
// indices that RemoveFences reads.
void BossWall::OnStart() {
    fences.clear();
    colliders.clear();
}

void BossWall::InitializeWall(Type type, Vec3 centerPos) {
    if (type != Type::SQUARE) return;
    const auto [size, endsShown, sidesShown] = LayOutFor(EnvironmentManager::Instance());
    PlaceFences(centerPos, size);
    // The rails are joined while the ring is still complete, so that a post beside a gap keeps its
    // rail on the wall's line.
    LinkRails();
    PlaceBarrier(centerPos, {0, 0, size.y / 2}, size.x, FAR_THICKNESS, endsShown);
    PlaceBarrier(centerPos, {0, 0, -size.y / 2}, size.x, THICKNESS, endsShown);
    PlaceBarrier(centerPos, {size.x / 2, 0, 0}, size.y, THICKNESS, sidesShown);
    PlaceBarrier(centerPos, {-size.x / 2, 0, 0}, size.y, THICKNESS, sidesShown);
    RemoveFences(!endsShown, !sidesShown, !endsShown && !sidesShown);
}

void BossWall::PlaceFences(Vec3 center, Vec2 size) {
    for (int side = 0; side < SIDE_COUNT; ++side) {
        for (int step = 0; step < fenceCountPerSide; ++step) {
            // The share stays below 1, since the next side places the shared corner as its own
            // step 0. With 4 posts on the +z side, 52 long, they stand at x = -26, -13, 0 and 13
            // from the centre.
            const float share = float(step) / float(fenceCountPerSide);
            const Vec2 offset = Math::Lerp(CORNERS[side], CORNERS[(side + 1) % SIDE_COUNT], share) * size;
            SceneObject& fence = LevelPool::Instance().GetFence(&Object());
            fence.SetPosition(center + Vec3(offset.x, 0, offset.y));
            Raise(fence);
            fences.emplace_back(fence);
        }
    }
}

void BossWall::LinkRails() const {
    for (size_t index = 0; index < fences.size(); ++index) {
        const SceneObject& fence = *fences[index].Get();
        const SceneObject& next = *fences[(index + 1) % fences.size()].Get();
        fence.Child("Model/Boss-Fence-Side-L").LookAt(next.Position());
        next.Child("Model/Boss-Fence-Side-R").LookAt(fence.Position());
    }
}

void BossWall::PlaceBarrier(Vec3 center, Vec3 offset, float length, float thickness, bool shown) {
    SceneObject& barrier = LevelPool::Instance().GetBossWallCollider(&Object());
    barrier.SetPosition(center + offset);
    barrier.LookAt(center);
    colliders.emplace_back(barrier.Get<BossWallCollider>())->Init(length, thickness, shown);
}

void BossWall::RemoveFences(bool alongX, bool alongZ, bool corners) const {
    for (int index = 0; index < std::ssize(fences); ++index) {
        // With 4 posts a side, index 4 is a corner, and index 5 is a post of side 1, which runs
        // along z. A corner stays as long as either pair of barriers is shown.
        const bool isCorner = index % fenceCountPerSide == 0;
        const bool runsAlongX = index / fenceCountPerSide % 2 == 0;
        if (isCorner ? corners : runsAlongX ? alongX : alongZ) LevelPool::Instance().Recycle(*fences[index].Get());
    }
}

void BossWall::DestroyWall() {
    StartRoutine(Disappear());
}

Routine BossWall::Disappear() {
    for (const ObjectUse& fence : fences) {
        if (fence) Sink(*fence.Get());
    }
    for (const auto& collider : colliders) collider->Disappear();
    // As long as Sink takes, so the pieces are down before they are recycled.
    co_await Seconds(DISAPPEAR_DURATION);
    LevelController::RecycleAllChildren(Object());
    LevelPool::Instance().Recycle(Object());
}

void BossWall::Raise(SceneObject& piece) {
    Tween::KillAll(piece);
    const Vec3 place = piece.LocalPosition();
    piece.SetLocalPosition({place.x, DISAPPEAR_Y, place.z});
    Tween::MoveLocal(piece, Axis::Y, 0, APPEAR_DURATION).Ease(Ease::OUT_QUAD);
}

// Starts from the piece's present height, so a wall that is destroyed while it rises turns back
// from there. The rise must be ended first, or both tweens would drive the same height.
void BossWall::Sink(SceneObject& piece) {
    Tween::KillAll(piece);
    Tween::MoveLocal(piece, Axis::Y, DISAPPEAR_Y, DISAPPEAR_DURATION).Ease(Ease::IN_QUAD);
}
