/*
 * Keeps a pointer to the opened tools and answers Get with them or, while it is null, with a Shut
 * object that inherits the default answers.
 */
#include "game/data/devtools/developer_access.h"

#include "engine/core/app_static.h"

namespace {

class Shut final : public DeveloperAccess {};

AppStatic<DeveloperAccess*> opened;
AppStatic<Shut> shut;

} // namespace

DeveloperAccess& DeveloperAccess::Get() {
    return *opened ? **opened : *shut;
}

const std::vector<SkillAtLevel<WeaponType>>& DeveloperAccess::GetWeaponsForInitialization() const {
    static const std::vector<SkillAtLevel<WeaponType>> NONE;
    return NONE;
}

const std::vector<SkillAtLevel<BoosterType>>& DeveloperAccess::GetBoostersForInitialization() const {
    static const std::vector<SkillAtLevel<BoosterType>> NONE;
    return NONE;
}

void DeveloperAccess::Open(DeveloperAccess& tools) {
    *opened = &tools;
}

void DeveloperAccess::Close(const DeveloperAccess& tools) {
    // Closing tools that another Open has since replaced leaves the newer ones in place.
    if (*opened == &tools) *opened = nullptr;
}
