/*
 * Forwards each change of a weapon's stats to the weapon's own listeners, along with the parameter
 * that changed.
 */
#include "game/skills/weapon.h"

Weapon::Weapon(WeaponType type, StatMap stats) : type(type), stats(std::move(stats)) {
    // The qualified name is needed: the constructor's argument of the same name has been moved
    // from.
    for (auto& [parameter, stat] : this->stats)
        stat.AddListener(std::bind_front(&Weapon::CallListeners, this, parameter));
}

void Weapon::CallListeners(WeaponParameter parameter, const Stat::CallbackData& data) {
    // Calls a copy, by index, so that a listener may change the list while it runs.
    for (size_t i = 0; i < listeners.size(); ++i) Listener{listeners[i]}(parameter, data);
}
