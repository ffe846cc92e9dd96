/*
 * Effects are shown at once through AddEffect, or wait in a queue that a routine empties a little
 * each frame. Both ways end in one list of effects in use, which a second routine searches for
 * expired ones. The two routines run from core Init to core End, and End also recycles what is
 * still in use and drops what still waits.
 */
#include "game/run/effects/vfx_manager.h"

#include "engine/app/time.h"
#include "engine/effects/particles/particle_system.h"
#include "framework/core/events/event_manager.h"
#include "game/run/effects/movement_line.h"
#include "game/run/effects/reusable_vfx.h"

#include <stdexcept>

REGISTER_COMPONENT(VfxManager);

namespace {

constexpr float LIFESPAN_CHECK_INTERVAL = 0.1f; // seconds
constexpr float MOVEMENT_LINE_LENGTH = 10;

} // namespace

void VfxManager::Init() {
    vfxParent = SceneObject::Create("VFX", &Object());
    EventManager::AddListener<Events::Core::Init>(this, &VfxManager::OnInit);
    EventManager::AddListener<Events::Core::End>(this, &VfxManager::OnEnd);
}

void VfxManager::OnInit() {
    lifespanRoutine = StartRoutine(RecycleExpired());
    queueRoutine = StartRoutine(ShowQueued());
}

void VfxManager::OnEnd() {
    lifespanRoutine.Stop();
    queueRoutine.Stop();
    // The list is emptied before the walk, so an effect added during a recycle would go into the
    // new list and not disturb this one.
    for (const ObjectUse& effect : std::exchange(vfxList, {})) {
        if (effect) Recycle(*effect.Get());
    }
    vfxQueue.clear();
}

SceneObject& VfxManager::AddEffect(std::string_view id, Vec3 position, SceneObject* parent) {
    SceneObject& effect = *GetObject(id, parent ? parent : vfxParent.Get());
    // A pooled effect may still have the scale of its last use. Callers that want another scale
    // must set it after this call.
    effect.SetLocalScale(1);
    effect.SetPosition(position);
    vfxList.emplace_back(effect);
    return effect;
}

void VfxManager::QueueEffect(std::string_view id, Vec3 position, SceneObject* parent) {
    if (std::ssize(vfxQueue) >= MAX_QUEUE_SIZE) vfxQueue.pop_front();
    // The time is game time, so a waiting effect does not age while the game's clock stands still.
    vfxQueue.push_back({id, position, parent, Time::Now()});
}

Routine VfxManager::RecycleExpired() {
    while (true) {
        // The interval makes the end inexact: a lifespan of 1 second may last until about 1.1.
        co_await Seconds(LIFESPAN_CHECK_INTERVAL);
        // The index and the size read anew keep the walk valid even if a recycle leads to an
        // effect being added.
        for (std::size_t i = 0; i < vfxList.size(); ++i) {
            SceneObject* effect = vfxList[i].Get();
            if (effect && effect->Get<ReusableVfx>().ShouldDie()) Recycle(*effect);
        }
        // Entries whose use is over test false, so those just recycled leave the list here, after
        // the walk, when no index can be upset.
        std::erase_if(vfxList, [](const ObjectUse& effect) { return !effect; });
    }
}

Routine VfxManager::ShowQueued() {
    while (true) {
        // Expired entries are popped without using the budget: with one expired and two fresh, a
        // frame drops one, shows one and leaves one. At 60 frames a second and normal speed, a
        // burst shows about six before the rest expire.
        for (int budget = QUEUE_BUDGET_PER_FRAME; budget > 0 && !vfxQueue.empty(); vfxQueue.pop_front()) {
            const EffectQueueElement& oldest = vfxQueue.front();
            if (Time::Now() - oldest.time >= QUEUE_EXPIRE_TIME) continue;
            // If the parent's ref is null by now, AddEffect falls back to the common parent.
            AddEffect(oldest.id, oldest.position, oldest.parent.Get());
            --budget;
        }
        co_await NextFrame();
    }
}

void VfxManager::AddCollectibleCollect(SceneObject& player, Color themeColor) {
    SceneObject& effect = AddEffect("collectible-collect-effect", player.Position(), &player);
    // The alpha is forced to 1, so a theme colour that is partly transparent still gives solid
    // particles.
    effect.Child(0).Get<ParticleSystem>().SetStartColor(themeColor.WithAlpha(1));
}

void VfxManager::AddFireEffect(Vec3 position, Vec3 angles, SceneObject* parent) {
    AddEffect("fire-effect", position, parent).SetEulerAngles(angles);
}

SceneObject& VfxManager::AddSwordrojectileTrail(SceneObject& parent) {
    return AddEffect("sword-projectile-trail", parent.Position(), &parent);
}

SceneObject& VfxManager::AddEvoSwordrojectileTrail(SceneObject& parent) {
    SceneObject& trail = AddEffect("evo-sword-projectile-trail", parent.Position(), &parent);
    // The angles are local, so the trail keeps its quarter turn about x relative to the projectile
    // however that is turned.
    trail.SetLocalEulerAngles({90, 0, 0});
    return trail;
}

SceneObject& VfxManager::AddPoison(Vec3 position, PoisonType type) {
    // Without this check the choice below would show an undeclared value as purple.
    if (!IsDeclared(type)) throw std::out_of_range("type: " + EnumName(type));
    return AddEffect(type == PoisonType::GREEN ? "green-poison" : "purple-poison", position);
}

SceneObject& VfxManager::AddPoisonBubble(EnemyType enemyType, Vec3 position, SceneObject* parent) {
    if (enemyType == EnemyType::BOSS_SEAL_1) return AddEffect("poison-bubble-purple", position, parent);
    if (enemyType == EnemyType::BOSS_SEAL_2) return AddEffect("poison-bubble-green", position, parent);
    throw std::out_of_range("enemyType: " + EnumName(enemyType));
}

void VfxManager::AddMovementLine(SceneObject& parent, float aimingInterval, float /*distance*/) {
    // Init must follow AddEffect, because the start of a use puts back the template's lifespan and
    // would undo the aiming interval.
    AddEffect("movement-line", parent.Position())
        .Get<MovementLine>()
        .Init(parent, aimingInterval, MOVEMENT_LINE_LENGTH);
}

void VfxManager::AddBossAppear1(Vec3 position, float lifeTime) {
    auto& particles = AddEffect("boss-area-effect", position).Get<ParticleSystem>("Particle");
    // The lifetime is set before Play, since particles take it when they are emitted. The pooled
    // effect itself keeps its template's lifespan.
    particles.SetStartLifetime(lifeTime);
    particles.Play();
}

void VfxManager::AddWallAppear(const SceneObject& wall, float /*interval*/) {
    AddEffect("wall-area-effect", wall.Position()).SetRotation(wall.Rotation());
}

SceneObject& VfxManager::AddSealBossAimingArea(Vec3 position, float scale) {
    SceneObject& area = AddEffect("seal-boss-projectile-aiming-area", position);
    area.SetLocalScale(scale);
    return area;
}

void VfxManager::AddPowerExplosionEffect(Vec3 position, float scale) {
    AddEffect("dragonfly-explosion-vertical", position);
    // The scale widens the horizontal part alone, and the vertical one stays at 1.
    AddEffect("dragonfly-explosion-horizontal", position).SetLocalScale(scale);
}
