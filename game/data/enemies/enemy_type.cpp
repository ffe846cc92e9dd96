#include "game/data/enemies/enemy_type.h"

bool IsBoss(EnemyType type) {
    return EnumName(type).starts_with("BOSS");
}

bool IsMiniBoss(EnemyType type) {
    return EnumName(type).starts_with("MINI_BOSS");
}
