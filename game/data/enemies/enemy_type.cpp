/*
 * Tells bosses and mini-bosses by how the enum entry's name begins, so naming a new kind also
 * classes it.
 */
#include "game/data/enemies/enemy_type.h"

namespace {

bool NameStartsWith(EnemyType type, std::string_view prefix) {
    // A value without an entry gives null here and counts as neither.
    const EnumInfo::Entry* entry = DescribeEnum(type).Find(static_cast<int>(type));
    return entry && entry->name.starts_with(prefix);
}

} // namespace

bool IsBoss(EnemyType type) {
    return NameStartsWith(type, "BOSS");
}

bool IsMiniBoss(EnemyType type) {
    return NameStartsWith(type, "MINI_BOSS");
}
