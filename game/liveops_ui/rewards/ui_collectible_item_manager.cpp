/*
 * Flies a burst of particles from a point to the counter of each reward and makes that counter
 * climb as they land. ShowRewardParticles looks up the counter, AddEffect gathers what one burst
 * needs into an Effect, and the Play routine launches the particles, waits, then sends them on;
 * Collect runs as each lands. The routine belongs to this manager, so a burst does not depend on
 * the screen that asked for it. The rewards must already be granted, because the counts are worked
 * back from the current balance.
 */
#include "game/liveops_ui/rewards/ui_collectible_item_manager.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_random.h"
#include "game/data/events/user_events.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/missions/default_missions_manager.h"
#include "game/liveops/missions/start_days_missions_manager.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_state_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

REGISTER_COMPONENT(UiCollectibleItemManager);

namespace {

// Real seconds
constexpr float DISPERSE_DURATION = 0.3f;
constexpr float SETTLE_DURATION = 0.4f;
constexpr float HOVER_DURATION = 0.05f;
constexpr float FLIGHT_DURATION = 0.5f;
constexpr float MIN_DELAY = 0.01f;
constexpr float MAX_DELAY = 0.05f;
constexpr float PUNCH_DURATION = 0.2f;
constexpr float FLASH_DURATION = 0.5f;

constexpr float MAX_HASTE = 0.3f; // the share by which a particle may beat a duration
constexpr float SWELL = 1.2f;
constexpr float PUNCH = 0.25f;
constexpr int PUNCH_VIBRATO = 3;
constexpr float FLASH_ALPHA = 0.7f;

// Also the number of steps in which a counter climbs, since CountSteps makes one text for each
// particle.
constexpr int PARTICLE_COUNT = 13;
constexpr float DISPERSE_DISTANCE = 5;

// Where the particles of one kind of reward fly. The paths lead down from the main menu.
struct Counter {
    ItemType type;
    const char* icon;
    const char* text; // null when it shows no number
};

// A kind without a row here gets no particles; ShowRewardParticles passes over it.
constexpr Counter COUNTERS[] = {
    {ItemType::GEM, "TopBar/Inventory/Gem/Icon", "TopBar/Inventory/Gem/Bar/Text"},
    {ItemType::COIN, "TopBar/Inventory/Coin/Icon", "TopBar/Inventory/Coin/Bar/Text"},
    {ItemType::XP, "TopBar/User/LevelBar/Level", nullptr},
    {ItemType::ENERGY, "TopBar/Inventory/Energy/Icon", "TopBar/Inventory/Energy/Bar/Text"},
    {ItemType::DAILY_XP, "TopMenus/MissionMenu/Panel/DailiesPanel/RewardBar/Icon",
     "TopMenus/MissionMenu/Panel/DailiesPanel/RewardBar/Icon/Text"},
    {ItemType::WEEKLY_XP, "TopMenus/MissionMenu/Panel/WeekliesPanel/RewardBar/Icon",
     "TopMenus/MissionMenu/Panel/WeekliesPanel/RewardBar/Icon/Text"},
    {ItemType::START_DAYS_XP, "TopMenus/LoginEventMenu/Panel/Main/RewardBar/Icon",
     "TopMenus/LoginEventMenu/Panel/Main/RewardBar/Text"},
};

SceneObject& CanvasObject() {
    return UiManager::Instance().Object().Child("Canvas");
}

// With MAX_HASTE at 0.3, half a second becomes anything from 0.35 to 0.5, so the particles do not
// move in lockstep.
float Hurried(float seconds) {
    return seconds * (1 - MAX_HASTE * VRandom::Range(0.0f, 1.0f));
}

std::string ParticleId(ItemType type) {
    // Besides coins and gems this takes every kind from XP onward, so the enum's order matters
    // here.
    if (type == ItemType::COIN || type == ItemType::GEM || type >= ItemType::XP)
        return GameUtils::NameToLocalizationKey(EnumName(type)) + "-particle";
    VDebug::LogError(Format("Particle template for item type {0} not found.", type));
    return "none";
}

const char* SoundOf(ItemType type) {
    return type == ItemType::COIN ? "ui-coin" : type == ItemType::GEM ? "ui-gem" : "ui-particle-generic";
}

std::int64_t CurrentCount(ItemType type) {
    const UserManager& user = UserManager::Instance();
    switch (type) {
    case ItemType::COIN: return user.GetCoin();
    case ItemType::GEM: return user.GetGem();
    case ItemType::XP: return user.GetXp();
    case ItemType::ENERGY: return user.GetEnergy();
    case ItemType::DAILY_XP: return DefaultMissionsManager::Instance().GetDailyXp();
    case ItemType::WEEKLY_XP: return DefaultMissionsManager::Instance().GetWeeklyXp();
    case ItemType::START_DAYS_XP: return StartDaysMissionsManager::Instance().GetStartDaysXp();
    default: VDebug::LogError(Format("Current count for item type \"{0}\" not found.", type)); return 0;
    }
}

// What the counter reads after each arrival.
std::vector<std::string> CountSteps(std::int64_t current, std::int64_t added, int particleCount) {
    // The balance already holds the reward, so it is taken off again: 150 now with 130 added
    // starts from 20, and 13 particles give 30, 40 and so on up to 150. A balance smaller than the
    // reward starts from 0.
    const double base = static_cast<double>(std::max<std::int64_t>(0, current - added));
    std::vector<std::string> steps;
    for (int step = 1; step <= particleCount; ++step)
        steps.push_back(GameUtils::Abbr(static_cast<std::int64_t>(base + step * double(added) / particleCount)));
    return steps;
}

} // namespace

void UiCollectibleItemManager::ShowRewardParticles(const ItemList& items) {
    ShowRewardParticles(items, CanvasObject().Position());
}

void UiCollectibleItemManager::ShowRewardParticles(const ItemList& items, Vec3 sourcePosition) {
    for (const ItemPtr& item : items) {
        const Counter* counter = std::ranges::find(COUNTERS, item->type, &Counter::type);
        if (counter == std::end(COUNTERS)) continue;

        const SceneObject& menu = CanvasObject().Child("MainMenu");
        // Stays null for a counter without a number; its particles still fly and its icon still
        // reacts.
        Text* text = counter->text ? &menu.Get<Text>(counter->text) : nullptr;
        // Energy is shown against its maximum, so 12 with a maximum of 30 reads 12/30.
        const std::string suffix =
            item->type == ItemType::ENERGY ? Format("/{0}", UserManager::Instance().GetMaxEnergy()) : "";
        Instance().AddEffect(item->type, CanvasObject().Child("UIEffects"), PARTICLE_COUNT, sourcePosition,
                             DISPERSE_DISTANCE, menu.Child(counter->icon), text, item->count, suffix);
    }
}

// The state of one burst, shared by the routine and the landing callbacks, and freed when the last
// of them lets go.
struct UiCollectibleItemManager::Effect {
    struct Particle {
        Ref<SceneObject> object;
        float delay; // real seconds until the next one follows it
    };

    ItemType type;
    const Template& source;
    Ref<SceneObject> parent;
    Vec3 sourcePosition;
    float disperseDistance;
    Ref<SceneObject> targetGraphic;
    Vec3 targetPosition;
    Ref<Text> targetText;
    std::string textSuffix;
    std::vector<std::string> steps; // one for each particle
    std::vector<Particle> particles{};
    // Counts landings, whatever their order, and picks the next entry of steps.
    int collected = 0;
};

void UiCollectibleItemManager::AddEffect(ItemType type, SceneObject& parent, int particleCount, Vec3 sourcePosition,
                                         float disperseDistance, SceneObject& targetGraphic, Text* targetTextField,
                                         std::int64_t addedCount, std::string textSuffix) {
    const Template* source = GetTemplate(ParticleId(type));
    if (!source) return;
    const auto effect = std::make_shared<Effect>(Effect{
        .type = type,
        .source = *source,
        .parent = parent,
        .sourcePosition = sourcePosition,
        .disperseDistance = disperseDistance,
        .targetGraphic = targetGraphic,
        .targetPosition = targetGraphic.Position(),
        .targetText = targetTextField,
        .textSuffix = std::move(textSuffix),
        .steps = CountSteps(CurrentCount(type), addedCount, particleCount),
    });
    StartRoutine(Play(effect));
}

Routine UiCollectibleItemManager::Play(std::shared_ptr<Effect> effect) {
    const int count = static_cast<int>(effect->steps.size());
    float lastDispersal = 0;
    for (int index = 0; index < count; ++index) {
        // Waits for the delay that the previous Launch stored; the first particle leaves at once.
        if (index > 0) co_await RealSeconds(effect->particles.back().delay);
        lastDispersal = Launch(*effect);
    }
    // Only the last particle's spread is waited for, plus 0.05 seconds. Its settling takes 0.4, so
    // it sets off while still shrinking to its normal size.
    co_await RealSeconds(lastDispersal + HOVER_DURATION);

    for (int index = 0; index < count; ++index) {
        // The callback holds the effect by its shared pointer, since the last flight lands after
        // this routine has ended.
        Tween::Move(*effect->particles[index].object, effect->targetPosition, Hurried(FLIGHT_DURATION))
            .Ease(Ease::IN_QUAD)
            .RealTime()
            .OnComplete([this, effect, index] { Collect(*effect, index); });
        co_await RealSeconds(effect->particles[index].delay);
    }
    if (effect->targetText)
        effect->targetText->SetText(std::to_string(CurrentCount(effect->type)) + effect->textSuffix);
}

float UiCollectibleItemManager::Launch(Effect& effect) {
    SceneObject& particle = *GetObject(effect.source, effect.parent.Get());
    particle.SetPosition(effect.sourcePosition);
    particle.SetLocalScale(0);

    const float angle = VRandom::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // At a distance of 5 the radius lies between 2.5 and 5, so the middle of the burst stays
    // clear.
    const float radius = VRandom::Range(0.5f, 1.0f) * effect.disperseDistance;
    const float seconds = Hurried(DISPERSE_DURATION);
    // Taken from the template, because the particle's own scale has just been set to 0.
    const Vec3 scale = effect.source.Prototype().LocalScale();
    Tween::Move(particle, effect.sourcePosition + Vec3(std::cos(angle), std::sin(angle), 0) * radius, seconds)
        .RealTime();
    Tween::Sequence(particle)
        .Then(Tween::Scale(particle, scale * SWELL, seconds))
        .Then(Tween::Scale(particle, scale, SETTLE_DURATION).Ease(Ease::IN_OUT_QUAD))
        .RealTime();

    // Play reads this delay from the back of the list straight after, so each launch must add
    // exactly one entry, in order of index.
    effect.particles.push_back({particle, VRandom::Range(MIN_DELAY, MAX_DELAY)});
    AudioManager::Sfx().Play("game", SoundOf(effect.type));
    return seconds;
}

void UiCollectibleItemManager::Collect(Effect& effect, int index) {
    // Landings can follow each other faster than a 0.2 second punch ends. The running one is
    // completed first, or the next would start from a scale in mid-punch and the icon could drift
    // from its size.
    Tween::CompleteAll(*effect.targetGraphic);
    Tween::PunchScale(*effect.targetGraphic, Vec3(PUNCH), PUNCH_DURATION, PUNCH_VIBRATO).RealTime();
    Recycle(*effect.particles[index].object);
    Flash(effect);

    // Taken by order of landing, not by index: flight times vary, so a later particle may land
    // first, and the counter must still climb.
    const std::string text = effect.steps[effect.collected++] + effect.textSuffix;
    if (effect.targetText) effect.targetText->SetText(text);
    const bool inMenus = GameStateManager::Instance().GetGameState() == AppState::UI;
    EventManager::Call(
        Events::User::RewardParticleCollected(effect.type, text, index + 1 == std::ssize(effect.steps), inMenus));
}

void UiCollectibleItemManager::Flash(const Effect& effect) {
    CanvasGroup& group = GetObject<CanvasGroup>("ui-particle-collect-effect", effect.parent.Get());
    SceneObject& flash = group.Object();
    // A reused flash may still be faded and at full size from its last run, so position, scale and
    // alpha are all set again.
    flash.SetPosition(effect.targetPosition);
    flash.SetLocalScale(0);
    group.SetAlpha(FLASH_ALPHA);
    Tween::Fade(group, 0, FLASH_DURATION).Linear().RealTime();
    // The fade lasts just as long as the growth, so the flash has faded out by the time it is
    // recycled.
    Tween::Scale(flash, 1, FLASH_DURATION).RealTime().OnComplete([this, &flash] { Recycle(flash); });
}
