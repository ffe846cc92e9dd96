// Owns what lies on the ground: puts boxes just outside the view, turns broken ones into power-ups, places chests, and
// makes a collected power-up take effect.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/run/powerup_type.h"
#include "game/data/stats/stat.h"

#include <algorithm>
#include <optional>
#include <vector>

class CollectibleGenerator final : public Component, public Singleton<CollectibleGenerator> {
public:
    using PowerupType = ::PowerupType;

    // Of the rings in which gems and chests lie round the hero when a run begins.
    static constexpr float CLEARING = 4;    // units in the middle that stay free
    static constexpr float RING_SPREAD = 5; // degrees by which each may lie off its place

    // Drops a power-up, drawn at random unless its type is given. Null for coins in a trial.
    SceneObject* GetPowerUp(Vec3 position);
    SceneObject* GetPowerUp(Vec3 position, PowerupType type);
    // `powerUp` may be null; `value` is a number of coins.
    void Activate(PowerupType type, SceneObject* powerUp, int value);
    // Pulls every gem to the hero.
    void MoveXpsTowardPlayer();

    void GenerateBox(Vec3 position);
    // Breaks a box. Nothing happens to one that is broken already.
    void OnBoxDestroyed(SceneObject& box);
    // The boxes, which have the tag "PowerUp", and what broken ones have dropped. Breaking one changes the list.
    const std::vector<Ref<SceneObject>>& GetBoxes() const { return boxes; }
    // The chance that a box is placed when one is due.
    float CollectibleSpawned() const { return collectibleSpawnedStat->Value(); }

    void SetChest(Vec3 position);
    // A collected chest counts until its screen has paid out, so that a run saved meanwhile does not lose it.
    void OnChestCollected() { ++chestsBeingOpened; }
    void OnChestPaid() { chestsBeingOpened = std::max(chestsBeingOpened - 1, 0); }
    // The chests that the run still holds: those in the arena and those being opened.
    int GetChestCount() const;

    // How far from the origin that many restored objects are spread.
    static float GetRadius(int count);

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void OnGameInit();
    void OnGameEnd();
    void InitialChests();
    void SetChestIndicator(SceneObject& chest) const;
    // Draws whether a box that is due really comes.
    bool LetSpawn() const;
    void GetBox();
    void Detonate();
    Routine AnimateBombFlash();
    Routine MoveXpsTowardPlayerInternal();

    Ref<SceneObject> chestsParent;
    Ref<SceneObject> xpsParent;
    Ref<SceneObject> boxesParent;
    Ref<SceneObject> powerupsParent;
    std::vector<Ref<SceneObject>> boxes;
    std::optional<Stat> collectibleSpawnedStat;
    float medkitBase = 0; // health that a medkit gives on top of its share
    float savedTime = 0;  // seconds toward the next box
    int chestsBeingOpened = 0;
    RoutineHandle bombFlash;
};
