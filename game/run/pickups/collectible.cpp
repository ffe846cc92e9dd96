/*
 * Runs a pickup's life from its hop into the arena to its collection. A touch and the magnet both
 * end in a timer that calls OnCollect, and three flags, cleared at each use, keep the two from
 * starting the same pickup twice. Flight and timer are tweens on the object itself, so StopMoving
 * ends both and must come before new ones are set; spin and hover belong to the `regular` child
 * and go on until the pickup is recycled.
 */
#include "game/run/pickups/collectible.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/effects/sprites/sprite.h"
#include "engine/tweens/tween.h"
#include "framework/core/audio/audio_manager.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/level/level_pool.h"
#include "game/run/pickups/collectible_kind.h"

REGISTER_COMPONENT(Collectible);

namespace {

constexpr float SCATTER = 1.25f; // units that it may land from where it appeared, on each axis
constexpr float JUMP_HEIGHT = 2;
constexpr float JUMP_DURATION = 0.3f; // seconds
constexpr float SPIN_PERIOD = 4;
constexpr float HOVER_HEIGHT = 0.35f;
constexpr float HOVER_DURATION = 1;
constexpr float PULLED_TOUCH_DELAY = 0.05f; // seconds from the touch of a pulled pickup to its collection

} // namespace

void Collectible::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields("hasIdleAnimation", hasIdleAnimation);
    fields("hasCollectEffect", hasCollectEffect);
    fields("themeColor", themeColor);
}

void Collectible::OnCreate() {
    kind = Object().Get<CollectibleKind>();
    // Without the idle animation `regular` stays empty, which is why OnRecycle tests it.
    if (!hasIdleAnimation) return;
    regular = Object().Child("Regular");
    initialRegularModelY = regular->LocalPosition().y;
    regular->Get<Sprite>("Glow/Model").color = themeColor;
}

void Collectible::OnStart() {
    // Pooled objects come back with the flags of their last use.
    pulled = hit = collected = false;
    kind->OnStart();
    if (GameManager::Exists() && GameManager::Instance().IsPlaying()) StartRoutine(Appear());
    if (hasIdleAnimation) StartIdling();
}

// No timer outlives the use that set it.
void Collectible::OnRecycle() {
    StopMoving();
    if (regular) Tween::KillAll(*regular);
}

void Collectible::StopMoving() {
    StopAllRoutines();
    Tween::KillAll(Object());
}

Routine Collectible::Appear() {
    co_await NextFrame(); // by then it has been placed
    RandomStream& random = EngineRandom();
    const float angle = random.Range(0.0f, 2 * Math::PI);
    const float x = std::cos(angle) * random.Value();
    const float z = std::sin(angle) * random.Value();
    Tween::Jump(Object(), Object().Position() + Vec3(x, 0, z) * SCATTER, JUMP_HEIGHT, JUMP_DURATION).Linear();
}

void Collectible::StartIdling() {
    const Ref<SceneObject> model = regular->Child("Model");
    const auto setYaw = [model](float yaw) { model->SetLocalEulerAngles({0, yaw, 0}); };
    // From 180 to 540 is one full turn, so each repeat starts at the angle where the last one
    // ended.
    Tween::Value(*regular, 180.0f, 540.0f, SPIN_PERIOD, setYaw).Linear().Forever();
    // A reused pickup may have been stopped in mid-hover; without this the hover would start from
    // that height.
    regular->SetLocalPosition({0, initialRegularModelY, 0});
    Tween::MoveLocal(*regular, Axis::Y, initialRegularModelY + HOVER_HEIGHT, HOVER_DURATION)
        .Ease(Ease::IN_OUT_SINE)
        .Yoyo()
        .Forever();
}

// A touch cuts short a magnet flight: StopMoving drops its timer, and a new one collects almost at
// once. An untouched, unpulled pickup does its run-up first.
void Collectible::OnPlayerHit(SceneObject& player) {
    if (hit || IsIdle()) return;
    hit = true;
    StopMoving();
    kind->OnCollectStart();
    if (pulled)
        CollectAfter(PULLED_TOUCH_DELAY, player, true);
    else
        MoveTowardsPlayer(player);
}

void Collectible::SetTarget(SceneObject& player, bool instant) {
    if (hit || pulled) return; // it is on its way already
    pulled = true;
    StopMoving();
    if (!instant) return MoveTowardsPlayer(player);
    hit = true;
    // A fallback in case the caller is slow to collect it. Whichever comes second finds
    // `collected` set and does nothing.
    CollectAfter(FlightTime(player) + RUN_UP_DURATION + EngineRandom().Value(), player, false);
}

// A touched pickup takes 0.185 seconds. A pulled one takes longer with distance, but only
// slightly: from 32 units the factor is 32^0.2 = 2, so 0.37 seconds.
float Collectible::FlightTime(const SceneObject& player) const {
    return COLLECT_DURATION * (pulled ? std::pow(glm::distance(Object().Position(), player.Position()), 0.2f) : 1);
}

// Backs off from the hero, then homes in. The collection timer starts now and covers both parts:
// after a touch, 0.22 + 0.185 = 0.405 seconds.
void Collectible::MoveTowardsPlayer(SceneObject& player) {
    const float seconds = FlightTime(player);
    const Vec3 toward = Math::Normalized(player.Position() - Object().Position());
    Tween::Move(Object(), Object().Position() - toward * RUN_UP_DISTANCE, RUN_UP_DURATION)
        .Ease(Ease::OUT_SINE)
        .OnComplete([this, hero = Ref<SceneObject>(player), seconds] { HomeIn(*hero, seconds); });
    CollectAfter(RUN_UP_DURATION + seconds, player, true);
}

// Each frame covers its share of what is left of the way, so it arrives on time however the hero moves.
void Collectible::HomeIn(SceneObject& player, float seconds) {
    // `left / before` is the part of the remaining distance to keep. When `left` goes from 0.75 to
    // 0.5, two thirds of it stay. The test avoids dividing by zero once the end is reached.
    const auto approach = [this, hero = Ref<SceneObject>(player), before = 1.0f](float left) mutable {
        if (before > 0) Object().SetPosition(Math::Lerp(hero->Position(), Object().Position(), left / before));
        before = left;
    };
    Tween::Value(Object(), 1.0f, 0.0f, seconds, approach).Linear();
}

void Collectible::CollectAfter(float seconds, SceneObject& player, bool recycle) {
    Tween::Timer(Object(), seconds, [this, hero = Ref<SceneObject>(player), recycle] { OnCollect(*hero, recycle); });
}

// The kind acts before the object goes back to the pool. Without `recycle` there is no pickup
// sound, so gems gathered in bulk stay silent here.
void Collectible::OnCollect(SceneObject& player, bool recycle) {
    if (std::exchange(collected, true)) return;
    kind->OnCollect();
    if (recycle) LevelPool::Instance().Recycle(Object());
    if (hasCollectEffect) VfxManager::Instance().AddCollectibleCollect(player, themeColor);
    if (recycle) AudioManager::Sfx().Play("game", "xp-pickup");
}
