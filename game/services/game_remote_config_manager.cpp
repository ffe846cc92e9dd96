/*
 * Turns five remote texts into difficulty records, with the caller's default record standing in
 * for each one that is absent or unusable. ProcessRemoteConfigs parses the texts into optionals,
 * and the getters hand out references to those or to the default. Two records also need parts of
 * the default, so their getters build them on request and keep them until the next parse. The
 * arrival event only raises a flag, which OnUiPreInit acts on later, because a new parse ends the
 * references given out before.
 */
#include "game/services/game_remote_config_manager.h"

#include "engine/assets/data_node.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/services/remote_config/remote_config_manager.h"
#include "game/data/events/game_state_events.h"

#include <span>

REGISTER_COMPONENT(GameRemoteConfigManager);

namespace {

constexpr std::string_view DIFFICULTY_KEY = "difficulty";
constexpr std::string_view PROGRESS_KEY = "progress";
constexpr std::string_view NORMALIZER_KEY = "normalizer";
constexpr std::string_view ENFORCER_KEY = "enforcer";
constexpr std::string_view DYNAMIC_KEY = "dynamic";

// Stands for an absent key, so a remote value with exactly this text counts as absent too.
constexpr std::string_view UNDEFINED = "UNDEFINED";

// Parses a key's text, or throws.
template <class Value>
using Processor = Value (*)(std::string_view text);

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view item : Strings::Split(text, ',')) {
        // Empty items are skipped, so "1,2,,3" gives three numbers and the 3 moves up a place.
        if (!item.empty()) numbers.push_back(RemoteConfigManager::ParseFloat(item));
    }
    return numbers;
}

template <class Record>
Record JsonProcessor(std::string_view text) {
    return Record::Read(DataNode::ParseJson(text, "remote value"));
}

// Nothing when the key is absent, or after logging a value that cannot be used.
template <class Value>
std::optional<Value> Process(std::string_view key, Processor<Value> parse) {
    const std::string text = GameRemoteConfigManager::GetValue(key, UNDEFINED);
    if (text == UNDEFINED) return std::nullopt;
    // The parsers report bad text by throwing. Catching it here lets the remaining keys still be
    // parsed.
    try {
        return parse(text);
    } catch (const std::exception& error) {
        Log::Error(Format("Remote Config failed to parse. (Key:{0}, Value:{1})\n{2}", key, text, error.what()));
        return std::nullopt;
    }
}

// The default table, with its first chapters taken from a flat list of (start, end) pairs.
std::vector<Vec2> ReplaceFirstPairs(std::vector<Vec2> table, std::span<const float> numbers) {
    const size_t chapters = numbers.size() / 2;
    // The table may grow but never shrinks: four numbers over a default of five rows replace rows
    // 0 and 1 and leave rows 2 to 4. An odd last number is ignored.
    table.resize(std::max(table.size(), chapters));
    for (size_t i = 0; i < chapters; ++i) table[i] = {numbers[2 * i], numbers[2 * i + 1]};
    return table;
}

} // namespace

void GameRemoteConfigManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &GameRemoteConfigManager::ProcessRemoteConfigs,
                                       ResourceManager::HIGHEST_PRIORITY - 1);
    EventManager::AddListener<Events::Analytics::RemoteConfigReceived>(this, [this] { remoteConfigsReceived = true; });
    EventManager::AddListener<Events::GameState::UiPreInit>(this, &GameRemoteConfigManager::OnUiPreInit);
}

void GameRemoteConfigManager::OnUiPreInit() {
    if (remoteConfigsReceived) ProcessRemoteConfigs();
    remoteConfigsReceived = false;
}

void GameRemoteConfigManager::ProcessRemoteConfigs() {
    // Both were built from the earlier numbers, and their getters would go on giving them if they
    // stayed.
    global.reset();
    progress.reset();
    // An absent or bad value empties its optional, so that record goes back to the default and not
    // to the last good remote value.
    globalFactor = Process(DIFFICULTY_KEY, RemoteConfigManager::ParseFloat);
    progressNumbers = Process(PROGRESS_KEY, ParseNumbers);
    normalizer = Process(NORMALIZER_KEY, JsonProcessor<DifficultyNormalizer>);
    enforcer = Process(ENFORCER_KEY, JsonProcessor<DifficultyEnforcer>);
    dynamic = Process(DYNAMIC_KEY, JsonProcessor<DynamicDifficulty>);
}

std::string GameRemoteConfigManager::GetValue(std::string_view key, std::string_view defaultValue) {
    return RemoteConfigManager::GetString(key, defaultValue);
}

const GlobalDifficulty& GameRemoteConfigManager::GetGlobalDifficulty(const GlobalDifficulty& defaultValue) {
    if (!globalFactor) return defaultValue;
    // Only the factor is remote. The active flag comes from the default of the first call after a
    // parse; defaults passed later are not looked at.
    if (!global) global = {defaultValue.active, *globalFactor};
    return *global;
}

const ProgressDifficulty& GameRemoteConfigManager::GetProgressDifficulty(const ProgressDifficulty& defaultValue) {
    if (!progressNumbers) return defaultValue;
    if (!progress) {
        // The attack pairs come first, then as many health pairs; numbers that make no whole chapter are left over.
        const std::span<const float> numbers = *progressNumbers;
        // Rounds down to whole pairs for each table: 10 numbers give 10 / 4 * 2 = 4, so two attack
        // pairs, two health pairs and two numbers left over. With fewer than four numbers both
        // tables keep their default rows.
        const size_t half = numbers.size() / 4 * 2;
        progress = {true, ReplaceFirstPairs(defaultValue.enemyAttack, numbers.first(half)),
                    ReplaceFirstPairs(defaultValue.enemyHealth, numbers.subspan(half, half))};
    }
    return *progress;
}

const DifficultyNormalizer&
GameRemoteConfigManager::GetDifficultyNormalizer(const DifficultyNormalizer& defaultValue) const {
    // The remote record replaces the default whole, with nothing merged, so there is nothing to
    // build or keep here.
    return normalizer ? *normalizer : defaultValue;
}

const DifficultyEnforcer& GameRemoteConfigManager::GetDifficultyEnforcer(const DifficultyEnforcer& defaultValue) const {
    return enforcer ? *enforcer : defaultValue;
}

const DynamicDifficulty& GameRemoteConfigManager::GetDynamicDifficulty(const DynamicDifficulty& defaultValue) const {
    return dynamic ? *dynamic : defaultValue;
}
