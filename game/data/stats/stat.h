// A tunable number of a run, combined from named layers: the one non-zero BASE, plus every PLUS, times every FACTOR.
// A private layer belongs to this stat alone. A shared one comes from StatManager, and reaches every stat of the same
// id.
//
//     auto speed = std::make_shared<Stat>(StatManager::GetStatId(PlayerParameter::SPEED),
//                                         std::vector{ModifierType::BOOSTER}, false);
//     speed->GetModifier(ModifierType::MAIN)->Set(ParameterType::BASE, 6);
//
// Its layers know its address, so a stat cannot be copied or moved: hold it by pointer, in a std::map or in an
// optional.
#pragma once

#include "game/data/stats/modifier.h"

#include <string_view>

class Stat final {
public:
    struct CallbackData {
        float oldValue = 0;
        float newValue = 0;
    };
    using Listener = std::function<void(const CallbackData&)>;

    // Every stat starts with a private MAIN layer; the given layers follow it.
    explicit Stat(std::string statId);
    Stat(std::string statId, const std::vector<ModifierType>& modifierTypes, bool privateModifiers);
    Stat(std::string statId, const std::vector<std::string>& modifierIds, bool privateModifiers);
    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;

    float Value() const { return value; }

    void AddModifier(ModifierType type, bool privateModifier);
    void AddModifier(std::string_view modifierId, bool privateModifier);
    void AddModifiers(const std::vector<ModifierType>& types, bool privateModifiers);
    void AddModifiers(const std::vector<std::string>& modifierIds, bool privateModifiers);

    // Null when the stat has no such layer.
    Modifier* GetModifier(ModifierType type) const;
    Modifier* GetModifier(std::string_view modifierId) const;

    // Called whenever the value has changed.
    void AddListener(Listener listener);

    // The layer's parameter, or 0 without a layer.
    static float Get(const Modifier* modifier, ParameterType type);

private:
    float Combine() const;
    void Recompute();

    std::string statId;
    float value = 0;
    std::vector<std::shared_ptr<Modifier>> modifiers; // in the order in which they were added
    std::vector<Listener> listeners;
    std::shared_ptr<std::function<void()>> onModifierSet;
};
