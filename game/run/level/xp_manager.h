// The experience of one run: drops gems where enemies die, fills the bar with those that are collected, and turns each
// full bar into a run level and one choice of skill.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/run/xp_config.h"
#include "game/data/stats/stat.h"

#include <optional>

class XpManager final : public Component, public Singleton<XpManager> {
public:
    // How many gems there are of each kind.
    using GemCounts = OrderedMap<XpType, int>;

    static const XpConfig& Config() { return XpConfig::Get(); }

    // Draws a gem from the drop table, and leaves it there.
    void EnemyKilled(XpStrategy xpStrategy, Vec3 position);
    void XpCollected(float value);

    // The run level, from 1.
    int GetXpLevel() const { return xpLevel; }
    void SetXpLevel(int level);
    float GetXpCount() const { return xpCount; }
    int GetXpBarCapacity() const { return xpBarCapacity; }
    float GetXpRatio() const { return xpCount / float(xpBarCapacity); }
    // The multiplier of collected experience, and the chance that a drawn gem really drops.
    float XpReceived() const { return xpReceivedStat ? xpReceivedStat->Value() : 1; }
    float XpSpawned() const { return xpSpawnedStat ? xpSpawnedStat->Value() : 1; }
    // The gems that lie in the arena.
    GemCounts GetXps() const;
    // Applies the skill chosen for the level last gained.
    void TakeChoice(std::string_view upgradeId);
    // What a saved run keeps. A level whose choice is still to be made is kept as the experience that earned it, so
    // that the resumed run offers the choice again.
    int GetSavedXpLevel() const { return xpLevel - (isChoiceOwed ? 1 : 0); }
    float GetSavedXpCount() const;

    void CheatXp(Vec3 position);
    // A level without its choice.
    void CheatLevel() { SetXpLevel(xpLevel + 1); }

private:
    void Start() override;
    void Update() override;

    void OnGamePreInit();
    void OnGameInit();
    // Takes the next of the levels that were earned together.
    void CatchUp();
    Routine PlaceInitialXps();
    void GenerateXp(XpType type, Vec3 position);
    // Gains at most one level. True when it did.
    bool CheckXp();
    Routine OfferChoice();
    void AnnounceBar() const;

    int xpLevel = 1;
    float xpCount = 0;
    int xpBarCapacity = 1;
    std::optional<Stat> xpSpawnedStat;
    std::optional<Stat> xpReceivedStat;
    GemCounts initialXps;
    bool instantInitialXps = false; // a resumed run finds its gems lying there
    RoutineHandle pendingChoice;    // from a level-up until its screen opens
    bool isChoiceOwed = false;      // from a level-up until its skill is applied
};
