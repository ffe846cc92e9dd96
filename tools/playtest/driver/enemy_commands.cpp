// `spawn TYPE COUNT [RADIUS]` sends enemies at the hero as a wave would.

#include "game/enemies/enemy_group.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"
#include "tools/playtest/driver/script.h"

namespace {

constexpr float WAVE_RADIUS = 30;
constexpr float BOSS_RADIUS = 8;

const Command SPAWN("spawn", "TYPE INTEGER [NUMBER]", [](Playtest&, const Arguments& arguments) {
    const auto type = arguments.Enum<EnemyType>(0);
    const int count = arguments.Integer(1);
    if (count < 0) throw BadScript("a count cannot be negative");
    if (!GameManager::Exists() || !GameManager::Instance().IsPlaying()) throw CommandFailed("no run is being played");

    const float usualRadius = IsBoss(type) ? BOSS_RADIUS : WAVE_RADIUS;
    // A group brings one enemy a frame; a group for each brings them all at once.
    for (int index = 0; index < count; ++index) {
        EnemyGroup::Send({.enemyType = type,
                          .groupCount = 1,
                          .radius = arguments.Count() > 2 ? float(arguments.Number(2)) : usualRadius,
                          .angleRange = IsBoss(type) ? 0.0f : 20.0f,
                          .positionRange = IsBoss(type) ? 0.0f : 2.0f,
                          .angleOffset = 360.0f * float(index) / float(count),
                          .referencePositionGetter = [] { return PlayerController::Instance().Position(); }});
    }
});

} // namespace
