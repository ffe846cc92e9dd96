/*
 * Keeps a stat's value in step with its layers. All layers hold one recompute callback weakly, so
 * adding a layer or setting a parameter runs Recompute, which stores the new value and then tells
 * the stat's own listeners if it differs.
 */
#include "game/data/stats/stat.h"

#include "engine/core/log.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/stats/stat_manager.h"

// The stat alone owns the callback that captures its address, so a shared layer that outlives the
// stat finds the reference expired and skips it.
Stat::Stat(std::string statId)
    : statId(std::move(statId)), onModifierSet(std::make_shared<std::function<void()>>([this] { Recompute(); })) {
    AddModifier(ModifierType::MAIN, true);
}

Stat::Stat(std::string statId, const std::vector<ModifierType>& modifierTypes, bool privateModifiers)
    : Stat(std::move(statId)) {
    AddModifiers(modifierTypes, privateModifiers);
}

Stat::Stat(std::string statId, const std::vector<std::string>& modifierIds, bool privateModifiers)
    : Stat(std::move(statId)) {
    AddModifiers(modifierIds, privateModifiers);
}

void Stat::AddModifier(ModifierType type, bool privateModifier) {
    AddModifier(StatManager::GetModifierId(type), privateModifier);
}

void Stat::AddModifier(std::string_view modifierId, bool privateModifier) {
    if (GetModifier(modifierId)) return Log::Error("Modifier is already added " + std::string(modifierId));
    modifiers.push_back(privateModifier ? std::make_shared<Modifier>(std::string(modifierId))
                                        : StatManager::Get(statId, modifierId));
    modifiers.back()->AddListener(onModifierSet);
    // A shared layer may already carry values set through another stat.
    Recompute();
}

void Stat::AddModifiers(const std::vector<ModifierType>& types, bool privateModifiers) {
    for (const ModifierType type : types) AddModifier(type, privateModifiers);
}

void Stat::AddModifiers(const std::vector<std::string>& modifierIds, bool privateModifiers) {
    for (const std::string& modifierId : modifierIds) AddModifier(modifierId, privateModifiers);
}

Modifier* Stat::GetModifier(ModifierType type) const {
    return GetModifier(StatManager::GetModifierId(type));
}

Modifier* Stat::GetModifier(std::string_view modifierId) const {
    for (const auto& modifier : modifiers) {
        if (modifier->ModifierId() == modifierId) return modifier.get();
    }
    return nullptr;
}

void Stat::AddListener(Listener listener) {
    listeners.push_back(std::move(listener));
}

float Stat::Get(const Modifier* modifier, ParameterType type) {
    return modifier ? modifier->Get(type) : 0;
}

// Addends come before factors, and factors multiply one another: BASE 6, PLUS 2 and FACTORs 50 and
// 20 give (6 + 2) * 1.5 * 1.2 = 14.4.
float Stat::Combine() const {
    float result = 0;
    for (const auto& modifier : modifiers) {
        const float base = modifier->Get(ParameterType::BASE);
        if (base == 0) continue;
        VDebug::Assert(result == 0, "Multiple base values found.");
        result = base;
    }
    for (const auto& modifier : modifiers) result += modifier->Get(ParameterType::PLUS);
    for (const auto& modifier : modifiers) result *= modifier->Get(ParameterType::FACTOR) / 100 + 1;
    return result;
}

void Stat::Recompute() {
    const CallbackData change{value, Combine()};
    value = change.newValue;
    if (change.newValue == change.oldValue) return;
    // Calls a copy, because a listener that adds another can reallocate the vector while it runs.
    for (size_t i = 0; i < listeners.size(); ++i) Listener{listeners[i]}(change);
}
