// The spawner through which every enemy enters the arena. A group is a pooled object that takes one request, spreads
// it over several frames, and holds its enemies as children until the last of them has died.
//
//     EnemyGroup::Send({.enemyType = type, .groupCount = 4, .radius = 30, .referencePositionGetter = whereIsHero});
#pragma once

#include "engine/core/math.h"
#include "framework/core/pools/reusable_object.h"
#include "game/data/enemies/enemy_config.h"

#include <functional>
#include <vector>

class EnemyGroup final : public ReusableObject {
public:
    struct Request {
        EnemyType enemyType = EnemyType::ENEMY_SLIME_1;
        int groupCount = 1;                              // centres, evenly around the reference
        int inGroupCount = 1;                            // enemies at each
        float radius = 0;                                // from the reference to the centres
        float angleRange = 0;                            // degrees by which a centre strays along the circle
        float positionRange = 0;                         // units by which it strays across it
        float angleOffset = 0;                           // degrees
        std::function<Vec3()> referencePositionGetter{}; // asked at every spawn
        float waveDuration = 0;                          // story seconds
        XpStrategy overrideXpStrategy = XpStrategy::UNKNOWN;
    };

    // Takes a group from the level pool, and gives it the request.
    static EnemyGroup& Send(Request request);

    // Starts to spawn; the first enemies are there when it returns.
    void Init(Request newRequest);
    // Returns to the pool if it holds no enemy, even with some still to come. It also returns when its last centre
    // has spawned or given up and it holds no enemy, as when its chasers waited at the cap in vain.
    void CheckToBeRecycled();
    // Gives up all that it has not spawned yet.
    void OnBossAppear() { StopAllRoutines(); }

private:
    Routine InitInternal();
    std::vector<Vec3> LayOutCentres() const;
    Routine GenerateEnemyOnAScatteredCircle(Vec3 centre);
    Vec3 GetSpawnPosition(Vec3 centre, Vec3 offset) const;
    void Spawn(Vec3 position);
    void SpawningEnded();

    Request request;
    const EnemyConfig::Enemy* row = nullptr;
    int spawning = 0; // centres whose spawn routines still run
};
