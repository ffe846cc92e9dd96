/*
 * Keeps a stat for each enemy parameter and writes the difficulty records into it as named
 * modifiers, or layers. BuildStats creates the stats and their layers at the start of a run, and
 * each timer change then has UpdateLayers overwrite the layers' values. The factors come from
 * DifficultyMath, fed with the level's range, the bosses beaten and the hero's strength. A defeat
 * changes the learned factors of the current level, which are saved to a file and reach the
 * enemies through the dynamic layer.
 */
#include "game/run/level/difficulty_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"
#include "game/data/utils/game_utils.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/run_stat.h"
#include "game/run/level/difficulty_math.h"
#include "game/run/level/story_manager.h"
#include "game/services/game_remote_config_manager.h"

REGISTER_COMPONENT(DifficultyManager);

namespace {

using enum BaseEnemyParameter;

constexpr const char* GLOBAL = "GLOBAL_DIFFICULTY";
constexpr const char* PROGRESS = "PROGRESS_DIFFICULTY";
constexpr const char* ENFORCER = "DIFFICULTY_ENFORCER";
constexpr const char* DYNAMIC = "DYNAMIC_DIFFICULTY";
constexpr const char* NORMALIZER = "DIFFICULTY_NORMALIZER";

// Has to agree with the three ints and two floats that DescribeDifficulties lists for an entry.
constexpr int SAVED_ENTRY_SIZE = 3 * GameSave::INT_SIZE + 2 * GameSave::FLOAT_SIZE;

constexpr SaveFile DIFFICULTY_FILE{DifficultyManager::SAVE_FILE_NAME, DifficultyManager::SAVE_FILE_VERSION};

// The levels' learned factors: written from the map, read back as a list of its entries.
constexpr auto DescribeDifficulties = [](SaveFields& fields, auto& difficulties) {
    // Saving and loading share this list, so the order of the fields is the layout of an entry in
    // the file.
    fields.List(difficulties, SAVED_ENTRY_SIZE, [](SaveFields& entry, auto& levelAndItem) {
        auto& [level, item] = levelAndItem;
        entry.Field(level.mode);
        entry.Field(level.level);
        entry.Field(level.subLevel);
        entry.Field(item.healthFactor);
        entry.Field(item.attackFactor);
    });
};

// The records in force: the test harness's, else the operator's, else the shipped ones.

const GlobalDifficulty& Global() {
    return GameRemoteConfigManager::Instance().GetGlobalDifficulty(DifficultyManager::Config().global);
}

const ProgressDifficulty& Progress() {
    return GameRemoteConfigManager::Instance().GetProgressDifficulty(DifficultyManager::Config().progress);
}

const DifficultyNormalizer& Normalizer() {
    // The developer's record, when there is one, wins over both the remote and the shipped one.
    if (const auto* record = DeveloperAccess::Get().GetDifficultyNormalizerConfig()) return *record;
    return GameRemoteConfigManager::Instance().GetDifficultyNormalizer(DifficultyManager::Config().normalizer);
}

const DifficultyEnforcer& Enforcer() {
    if (const auto* record = DeveloperAccess::Get().GetDifficultyEnforcerConfig()) return *record;
    return GameRemoteConfigManager::Instance().GetDifficultyEnforcer(DifficultyManager::Config().enforcer);
}

const DynamicDifficulty& Dynamic() {
    return GameRemoteConfigManager::Instance().GetDynamicDifficulty(DifficultyManager::Config().dynamic);
}

// Writes one multiplier into the same layer of several stats. It replaces the layer's factor
// instead of adding to it, so repeated updates do not pile up. The layers must have been added by
// BuildStats first.
void SetLayer(std::initializer_list<BaseEnemyParameter> parameters, const char* layer, float multiplier) {
    for (const BaseEnemyParameter parameter : parameters)
        StatManager::Get(StatManager::GetStatId(parameter), layer)
            ->Set(ParameterType::FACTOR, GameUtils::GetStatFactor(multiplier));
}

void Normalize(const DifficultyNormalizer& record, float now) {
    // Time moves in whole steps of the granularity, given in seconds, and the points are looked up
    // in minutes. With a granularity of 30, second 100 counts as 90, which is minute 1.5.
    const float minute = record.granularity * std::trunc(now / record.granularity) / 60;
    SetLayer({ENEMY_MAX_HEALTH}, NORMALIZER, DifficultyMath::ValueAt(minute, record.points));
    SetLayer({BOSS_MAX_HEALTH}, NORMALIZER, DifficultyMath::ValueAt(minute, record.bossPoints));
}

// As multiples of a new hero's.
float RelativeAttack() {
    // An attack of 150 against a base of 100 gives 1.5.
    return float(GameManager::Instance().GetPlayerAttack()) / float(GameManager::Instance().GetPlayerAttackBase());
}

float RelativeHealth() {
    return float(GameManager::Instance().GetPlayerHealth()) / float(GameManager::Instance().GetPlayerHealthBase());
}

bool IsMultiplier(float value) {
    // Also turns away NaN and infinity, which a stored factor could otherwise carry into every
    // later product.
    return std::isfinite(value) && value > 0;
}

} // namespace

void DifficultyManager::Start() {
    // The saved levels are read in the loading queue, after ChapterManager has had its turn.
    ResourceManager::AddToLoadingQueue(this, &DifficultyManager::Init, After<class ChapterManager>());
    EventManager::AddListener<Events::GameState::GameInit>(this, &DifficultyManager::BuildStats);
    EventManager::AddListener<Events::Game::TimerChanged>(this, [this](const auto& timer) { UpdateLayers(timer.now); });
    EventManager::AddListener<Events::Progression::Fail>(this, &DifficultyManager::LearnFromDefeat);
}

void DifficultyManager::Init() {
    DIFFICULTY_FILE.LoadWhole([this] { Load(); });
    Global().Check();
    Progress().Check();
}

void DifficultyManager::Load() {
    std::vector<std::pair<GameLevel, DynamicDifficultyLevelItem>> stored;
    // When nothing can be loaded, the factors in memory are written out as the new file.
    if (!DIFFICULTY_FILE.Load(stored, DescribeDifficulties)) return Save();
    for (const auto& [level, item] : stored) {
        // An entry that fails a check is dropped alone and the rest are kept. Its level then
        // starts again from factors of 1 when CurrentLevelItem is next asked for it.
        if (IsDeclared(level.mode) && level.level >= 0 && level.subLevel >= 0 && IsMultiplier(item.healthFactor) &&
            IsMultiplier(item.attackFactor))
            dynamicDifficulties[level] = item;
    }
}

void DifficultyManager::Save() const {
    DIFFICULTY_FILE.Save(dynamicDifficulties, DescribeDifficulties);
}

void DifficultyManager::BuildStats() {
    // Each run starts from fresh stats, so no layer value of the last run carries over.
    for (const auto parameter : EnumValues<BaseEnemyParameter>())
        ResetMultiplier(stats[parameter], parameter, ModifierType::TRIAL);
    // The speed parameters get no layers, and UpdateLayers leaves them alone.
    for (const auto parameter : {ENEMY_MAX_HEALTH, BOSS_MAX_HEALTH, ENEMY_ATTACK, BOSS_ATTACK})
        stats[parameter]->AddModifiers(std::vector<std::string>{GLOBAL, PROGRESS, ENFORCER, DYNAMIC}, false);
    // Only health is normalized over time; attack has no such layer.
    for (const auto parameter : {ENEMY_MAX_HEALTH, BOSS_MAX_HEALTH}) stats[parameter]->AddModifier(NORMALIZER, false);
}

float DifficultyManager::ValueOf(BaseEnemyParameter parameter) const {
    // Once BuildStats has run, every parameter has an entry, so the lookup cannot miss.
    return stats.empty() ? 1 : stats.at(parameter)->Value();
}

void DifficultyManager::UpdateLayers(float now) {
    const int stage = StoryManager::Instance().GetCurrentBossesKilledCount();
    const int stages = StoryManager::Instance().GetCurrentBossesCount();
    // Ordinary enemies and bosses receive the same four values; just the normalizer tells them
    // apart. The layer of an inactive record is not touched and keeps the value it had.
    const auto update = [&](Trait trait, std::initializer_list<BaseEnemyParameter> parameters) {
        if (Global().active) SetLayer(parameters, GLOBAL, Global().factor);
        if (Progress().active) SetLayer(parameters, PROGRESS, ProgressFactor(trait, stage, stages));
        if (Enforcer().active) SetLayer(parameters, ENFORCER, EnforcerFactor(trait, stage, stages));
        if (Dynamic().active) SetLayer(parameters, DYNAMIC, DynamicFactor(trait, stage, stages));
    };
    update(Trait::ATTACK, {ENEMY_ATTACK, BOSS_ATTACK});
    update(Trait::HEALTH, {ENEMY_MAX_HEALTH, BOSS_MAX_HEALTH});
    if (Normalizer().active) Normalize(Normalizer(), now);
}

// Shifts both learned factors of the level in which the hero fell. This happens whether or not the
// dynamic record is active.
void DifficultyManager::LearnFromDefeat() {
    const int stage = StoryManager::Instance().GetCurrentBossesKilledCount();
    const int stages = StoryManager::Instance().GetCurrentBossesCount();
    for (const Trait trait : {Trait::ATTACK, Trait::HEALTH}) {
        // The enforcer's factor at the moment of defeat is the x of the record's points, and their
        // y is the amount to add. Without points the change is 0.
        const float change = DifficultyMath::ValueAt(EnforcerFactor(trait, stage, stages), Dynamic().points);
        float& factor = CurrentLevelItem().Of(trait);
        // The minimum bounds the sum: with a minimum of 0.5, a factor of 0.6 and a change of -0.2
        // give 0.5 and not 0.4.
        factor = std::max(Dynamic().min, change + factor);
    }
    Save();
}

DifficultyManager::DynamicDifficultyLevelItem& DifficultyManager::CurrentLevelItem() {
    const GameLevel level = GameManager::Instance().GetLevel();
    // The first question about a level stores an entry with both factors at 1 and saves the file.
    // Even reading a stage's difficulty can therefore write to disk, which is why the functions
    // that lead here are not const.
    if (!dynamicDifficulties.Contains(level)) {
        dynamicDifficulties[level] = {};
        Save();
    }
    return dynamicDifficulties.At(level);
}

Vec2 DifficultyManager::LevelRange(Trait trait) {
    const GameManager& game = GameManager::Instance();
    if (trait == Trait::ATTACK) return {game.GetLevelEnemyAttackStart(), game.GetLevelEnemyAttackEnd()};
    return {game.GetLevelEnemyHealthStart(), game.GetLevelEnemyHealthEnd()};
}

float DifficultyManager::ProgressFactor(Trait trait, int stage, int stages) {
    return DifficultyMath::Progress(LevelRange(trait), stage, stages);
}

// The enemies' attack answers the hero's health, and their health the hero's attack.
float DifficultyManager::EnforcerFactor(Trait trait, int stage, int stages) {
    // A hero of twice the starting attack has a power of 2 when the enemies' health is worked out,
    // and it is compared with the level's health range. Each trait also has its own granularity
    // for power outside that range.
    const DifficultyEnforcer& record = Enforcer();
    const bool isAttack = trait == Trait::ATTACK;
    return DifficultyMath::Enforcer(record, LevelRange(trait), stage, stages,
                                    isAttack ? RelativeHealth() : RelativeAttack(),
                                    isAttack ? record.outsideAttackGranularity : record.outsideHealthGranularity);
}

float DifficultyManager::DynamicFactor(Trait trait, int stage, int stages) {
    const float learnt = CurrentLevelItem().Of(trait);
    // The learned factor counts only while the enforcer's factor is below the record's limit. With
    // a limit of 1.2, an enforcer factor of 1.1 lets it through, and one of 1.2 gives 1 instead.
    return EnforcerFactor(trait, stage, stages) < Dynamic().maxEnforcerToApply ? learnt : 1;
}

float DifficultyManager::GetAttackEnforcerFactor(int stage, int stages) const {
    return EnforcerFactor(Trait::ATTACK, stage, stages);
}

float DifficultyManager::GetHealthEnforcerFactor(int stage, int stages) const {
    return EnforcerFactor(Trait::HEALTH, stage, stages);
}

float DifficultyManager::GetGlobalDifficultyFactor() const {
    return Global().factor;
}

float DifficultyManager::GetCurrentStageDifficulty() {
    const StoryManager& story = StoryManager::Instance();
    return GetStageDifficulty(story.GetCurrentBossesKilledCount(), story.GetCurrentBossesCount());
}

float DifficultyManager::GetStageDifficulty(int stage, int stages) {
    // Dividing by the hero's attack makes the result relative: if the product is 3 and he hits
    // twice as hard as a new hero, the stage rates 1.5. The normalizer, which follows the clock
    // and not the stage, is no part of it.
    return Global().factor * ProgressFactor(Trait::HEALTH, stage, stages) *
           EnforcerFactor(Trait::HEALTH, stage, stages) * DynamicFactor(Trait::HEALTH, stage, stages) /
           RelativeAttack();
}

void DifficultyManager::LogDifficulty(int stage) {
    const GameManager& game = GameManager::Instance();
    // The hero's attack is printed above the enemies' health factors and his health above their
    // attack factors, since these are the pairs that the enforcer compares.
    Log::Info(Format("Difficulty:\n\nPlayerAttack: {0}\n{1}\nPlayerHealth: {2}\n{3}\n", game.GetPlayerAttack(),
                     DescribeStages(Trait::HEALTH, stage), game.GetPlayerHealth(),
                     DescribeStages(Trait::ATTACK, stage)));
}

std::string DifficultyManager::DescribeStages(Trait trait, int markedStage) {
    const int stages = StoryManager::Instance().GetCurrentBossesCount();
    const auto line = [&](std::string text, const auto& factorAt) {
        // Stages count from 0. A marked stage outside the level's range marks nothing; marking
        // stage 1 gives a line such as "1.00, !1.25, ".
        for (int stage = 0; stage < stages; ++stage)
            text += Format("{0}{1:F2}, ", stage == markedStage ? "!" : "", factorAt(trait, stage, stages));
        return text + '\n';
    };
    // ProgressFactor and EnforcerFactor are static and can be passed as they are, but
    // DynamicFactor needs its object bound first.
    return Format("Global: {0}\n", Global().factor) + line("Progress: ", ProgressFactor) +
           line("Enforcer: ", EnforcerFactor) +
           line("Dynamic: ", std::bind_front(&DifficultyManager::DynamicFactor, this));
}
