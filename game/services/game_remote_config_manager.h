// Lets the operator retune the enemies' difficulty from afar. The remote values are parsed at start-up, and again when
// the menus are next entered after new ones have arrived, so they never change during a run.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/enemies/difficulty_records.h"

#include <optional>
#include <string>
#include <string_view>

class GameRemoteConfigManager final : public Component, public Singleton<GameRemoteConfigManager> {
public:
    // Each gives the remote record, valid until the menus are next entered, or else the very record that it was given.
    const GlobalDifficulty& GetGlobalDifficulty(const GlobalDifficulty& defaultValue);
    const ProgressDifficulty& GetProgressDifficulty(const ProgressDifficulty& defaultValue);
    const DifficultyNormalizer& GetDifficultyNormalizer(const DifficultyNormalizer& defaultValue) const;
    const DifficultyEnforcer& GetDifficultyEnforcer(const DifficultyEnforcer& defaultValue) const;
    const DynamicDifficulty& GetDynamicDifficulty(const DynamicDifficulty& defaultValue) const;

    // The service's text for any key.
    static std::string GetValue(std::string_view key, std::string_view defaultValue);

    void Start() override;

private:
    void ProcessRemoteConfigs();
    void OnUiPreInit();

    std::optional<float> globalFactor;
    std::optional<std::vector<float>> progressNumbers;
    std::optional<DifficultyNormalizer> normalizer;
    std::optional<DifficultyEnforcer> enforcer;
    std::optional<DynamicDifficulty> dynamic;

    // These two need their defaults, so they are built on the first request.
    std::optional<GlobalDifficulty> global;
    std::optional<ProgressDifficulty> progress;

    bool remoteConfigsReceived = false;
};
