/*
 * Sets up a run without the hero's weapons and gives the enemy tests short ways to place, kill and
 * count. The weapons go off in the constructor, before a test body runs, so they take no health
 * from the enemies that a test places. The accessors look the singletons up at each call and hold
 * nothing themselves.
 */
#pragma once

#include "engine/physics/body.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/enemy_group.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/skills/skill_manager.h"
#include "game/skills/weapons/weapon_controller.h"
#include "tests/support/run_test.h"

// A quiet run whose hero stands at the origin and does not shoot.
class EnemyTest : public RunTest {
protected:
    explicit EnemyTest(std::vector<std::string> overlays = {}) : RunTest(std::move(overlays)) {
        for (const auto& [type, weapon] : SkillManager::Instance().GetWeaponControllers())
            weapon->Object().SetActive(false);
    }

    static PlayerController& Hero() { return PlayerController::Instance(); }
    static const std::vector<EnemyController*>& Enemies() { return LevelController::Instance().GetEnemyList(); }
    static SceneObject& Shots() { return LevelController::Instance().EnemyProjectilesParent(); }
    static Vec3 Origin() { return Vec3(0); }

    // One enemy, exactly there.
    static EnemyController& Place(EnemyType type, Vec3 position, XpStrategy xp = XpStrategy::NONE) {
        EnemyGroup::Send(
            {.enemyType = type, .referencePositionGetter = [position] { return position; }, .overrideXpStrategy = xp});
        // Relies on Send having added the enemy before it returned, so the newest entry is this
        // one.
        EnemyController& enemy = *Enemies().back();
        // A group may put its enemy slightly off the reference point, so the place is set again
        // here.
        enemy.Object().SetPosition(position);
        return enemy;
    }

    // Returns the health it took, so 0 for an enemy that was dead already.
    static float Kill(EnemyController& enemy) { return enemy.Hit(EnemyController::KILL, 0, Vec3(0), false); }
    static float DistanceToHero(const Component& other) {
        return glm::length(Math::Flat(other.Object().Position() - Hero().Object().Position()));
    }
    // How many objects from that template lie about.
    static int CountLive(std::string_view id) {
        const auto pooled = LevelController::Instance().Object().FindAllInChildren<ReusableObject>(Search::ACTIVE_ONLY);
        return int(std::ranges::count(pooled, id, &ReusableObject::Id));
    }
};
