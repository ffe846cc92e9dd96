/*
 * Holds what boss fights have in common: the entrance, the health bar, movement, and the end with
 * its drops. Init starts ShowBossSign, which keeps the boss hidden and out of collisions until
 * ActiveBoss brings it in; a derived boss starts its own attacks from there. Movement goes through
 * the body's velocity, along a direction that Chase renews and Charge takes as it stands.
 */
#include "game/enemies/bosses/boss_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/run_events.h"
#include "game/data/utils/game_utils.h"
#include "game/enemies/bosses/wall/boss_wall.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/pickups/collectible_generator.h"

namespace {

constexpr float SIGN_LIFETIME = 2;        // seconds for which the mark on the ground shows
constexpr float FIRST_FIRE_SHARE = 0.47f; // of the period, already counted when the fight begins
constexpr float TURN_SHARE = 0.1f;
constexpr int DROP_PLACES = 4;

} // namespace

void BossController::Describe(Fields& fields) {
    EnemyController::Describe(fields);
    fields("warning", warning);
}

void BossController::Init() {
    bossStartPos = Math::Flat(Object().Position());
    // Stored now because OnDeathCompleted needs it after BossKilled has already been reported to
    // the story manager.
    isFinalBoss = StoryManager::Instance().IsFinalBossActive();
    bossWall = LevelController::Instance().GetBossWall();
    signedIn = false;
    // The boss may come back from a death that had stopped its animator.
    ResetAnimationSpeed();
    Telegraph(false);
    VfxManager::Instance().AddBossAppearffect(Object().Position());
    UpdateBossBar();
    StartRoutine(ShowBossSign());
}

// With the model hidden and the colliders off, the boss can neither be touched nor touch anything
// while the sign shows.
Routine BossController::ShowBossSign() {
    GetModelTransform().SetActive(false);
    ActiveColliders(false);
    VfxManager::Instance().AddBossAppear1(Object().Position(), SIGN_LIFETIME);
    co_await Seconds(SIGN_DURATION);
    ActiveBoss();
}

void BossController::ActiveBoss() {
    signedIn = true;
    ActiveColliders(true);
    GetModelTransform().SetActive(true);
    // With a generateInterval of 10 the count starts at 4.7, which leaves 5.3 until the first
    // shot.
    fireTime = generateInterval * FIRST_FIRE_SHARE;
    UiManager::Instance().ShowBossBar(1);
    VfxManager::Instance().AddEffect("boss-landing", Object().Position());
    PlaySound("roar");
}

void BossController::ActiveColliders(bool active) {
    for (Collider* collider : Object().FindAll<Collider>()) collider->SetEnabled(active);
}

void BossController::UpdateBossBar() const {
    // Sent as a share of full health: 300 of 1200 gives 0.25.
    EventManager::Call(Events::Game::BossBarChange(GetCurrentHealth() / MaxHealth()));
}

void BossController::OnHit() {
    // Comes before the test for life, so that the killing blow also reaches the bar.
    UpdateBossBar();
    if (IsAlive()) return;
    // Without its collider it would slide through the wall, and take its drops along.
    Halt();
    Telegraph(false);
    VfxManager::Instance().AddEffect("boss-death", Object().Position());
}

void BossController::OnDeathStarted() {
    // Holds the pose of the last moment until OnDeathCompleted sets the speed back to 1. An
    // override that skips this call lets the animation run on.
    animator->speed = 0;
}

void BossController::OnDeathCompleted() {
    InActiveBoss();
    // Shots still in flight are removed before the drops appear, so they cannot hit the hero as he
    // collects them.
    LevelController::Instance().RecycleEnemyProjectiles();
    if (!isFinalBoss) DropPowerUps();
    PlaySound("boss-death");
    EventManager::Call<Events::Game::BossDefeated>();
    ResetAnimationSpeed();
}

void BossController::InActiveBoss() {
    // A fight may have no wall, in which case the pointer is null.
    if (bossWall) bossWall->DestroyWall();
    StoryManager::Instance().BossKilled();
    UiManager::Instance().HideBossBar();
}

std::vector<Vec3> BossController::GetPositions(int num) const {
    std::vector<Vec3> positions;
    for (int i = 0; i < num; ++i)
        positions.push_back(GameUtils::GetPositionOnCircle(Object().Position(), i, num, 1, 0));
    return positions;
}

// Uses places 1 to 3 of the circle, so DROP_PLACES must be at least 4. Place 3 is filled in
// chapter mode only.
void BossController::DropPowerUps() const {
    const std::vector<Vec3> places = GetPositions(DROP_PLACES);
    CollectibleGenerator& collectibles = CollectibleGenerator::Instance();
    collectibles.GetPowerUp(places[1], PowerupType::MAGNET);
    collectibles.GetPowerUp(places[2], PowerupType::MEDKIT);
    if (GameManager::Instance().GetLevel().mode == GameMode::CHAPTER)
        collectibles.GetPowerUp(places[3], PowerupType::BLUEPRINT);
}

void BossController::LookAtPlayer() {
    const Quat target = Math::LookRotation(GetDirectionTowardPlayer());
    // Closes a tenth of the remaining angle per call: from 90 degrees off to 81, then 72.9. The
    // pace therefore depends on how often it is called.
    Object().SetLocalRotation(Math::Slerp(Object().LocalRotation(), target, TURN_SHARE));
}

void BossController::Chase() {
    // Velocity stays on the body until it is changed, so the boss has to be stopped explicitly
    // once play ends.
    if (!GameManager::Instance().IsPlaying()) return Halt();
    movementDirection = GetDirectionTowardPlayer();
    Charge();
}

// Needs movementDirection to be set beforehand. It does not check whether the game is being
// played; Chase does that for itself.
void BossController::Charge() {
    body->velocity = movementDirection * GameManager::Instance().GetRealSpeed(movementDirection, Speed());
}

void BossController::Halt() {
    body->velocity = Vec3(0);
}

void BossController::ResetAnimationSpeed() {
    animator->speed = 1;
}

void BossController::SetWalkingSpeed(float speed) {
    // Changes the base value alone and leaves the stat's other modifiers, such as a charge factor,
    // in place.
    speedStat->GetModifier(ModifierType::MAIN)->Set(ParameterType::BASE, speed);
}

void BossController::TurnModelToViewer() {
    // These are world angles, so the model faces the same way however the boss itself is turned.
    GetModelTransform().SetEulerAngles({0, 180, 0});
}

void BossController::TurnModelToward(Vec3 direction) {
    SceneObject& model = GetModelTransform();
    const float yaw = model.LocalEulerAngles().y;
    // Closes a third of the gap per call, the short way round: from 350 toward 20 the difference
    // is 30, so the yaw grows by 10 instead of swinging back by 330.
    model.SetLocalEulerAngles({0, yaw + Math::DeltaAngle(yaw, Math::Yaw(direction)) / 3, 0});
}

void BossController::Telegraph(bool shown) {
    if (warning) warning->SetActive(shown);
}

void BossController::PlaySound(std::string_view id) {
    AudioManager::Sfx().Play("game", id);
}
