/*
 * Damage numbers are queued with a random shift, and a routine takes fresh ones out frame by
 * frame, gives each a pooled text, colours it by strength and starts its fade. The routine runs
 * from GameInit to GameEnd, and GameInit also reads the attack that the colours are measured
 * against. Healing numbers pass by the queue and the colours and use LevelPool.
 */
#include "game/run/effects/damage_text_generator.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/data/utils/game_utils.h"
#include "game/run/effects/damage_text_pool.h"
#include "game/run/effects/reusable_text.h"
#include "game/run/flow/game_manager.h"
#include "game/run/level/level_pool.h"
#include "game/run/presentation/performance_manager.h"

REGISTER_COMPONENT(DamageTextGenerator);

namespace {

constexpr float STRENGTH_STEPS[] = {2.5f, 5, 10}; // times the hero's attack, above which a number takes the next colour
constexpr float PLAIN_HOLD_TIME = 0.3f;           // seconds, where the device is too slow for the pop

} // namespace

void DamageTextGenerator::Describe(Fields& fields) {
    fields.Required("damageColors", damageColors);
}

void DamageTextGenerator::Start() {
    EventManager::AddListener<Events::GameState::GameInit>(this, &DamageTextGenerator::OnGameInit);
    EventManager::AddListener<Events::GameState::GameEnd>(this, [this] { StopAllRoutines(); });
}

void DamageTextGenerator::OnGameInit() {
    queue.clear();
    playerAttack = GameManager::Instance().GetPlayerAttack();
    // Stopping first keeps a second GameInit from leaving two routines on the same queue, which
    // would double the budget per frame.
    StopAllRoutines();
    StartRoutine(ShowQueued());
}

void DamageTextGenerator::GenerateNewDamageText(Vec3 startPos, float yOffset, float damage) {
    // A full queue gives up its oldest number, which is the nearest to expiry.
    if (std::ssize(queue) >= MAX_QUEUE_SIZE) queue.pop_front();
    // The shift is centred on the point: a draw of 0.2 gives -0.45, and 0.5 gives none.
    const float sideways = (CosmeticRandom().Value() - 0.5f) * MAX_X_OFFSET;
    const float yMovement = CosmeticRandom().Value() * MAX_Y_OFFSET;
    queue.push_back({damage, startPos + Vec3(sideways, yOffset + yMovement, 0), Time::UnscaledNow()});
}

Routine DamageTextGenerator::ShowQueued() {
    while (true) {
        // The pop is the loop's step, so it also runs after a continue, and expired numbers leave
        // without using the budget. With three expired and three fresh, one frame drops three,
        // shows two and leaves one.
        for (int budget = BUDGET_PER_FRAME; budget > 0 && !queue.empty(); queue.pop_front()) {
            if (Time::UnscaledNow() - queue.front().time >= QUEUE_EXPIRE_TIME) continue;
            Show(queue.front());
            --budget;
        }
        co_await NextFrame();
    }
}

void DamageTextGenerator::Show(const DamageTextData& number) const {
    DamageTextPool& pool = DamageTextPool::Instance();
    SceneObject& object = pool.GetDamageText();
    // The order matters: Activate resets the text, SetColor then replaces the whole colour, alpha
    // included, and the fade begins from the alpha it finds.
    pool.Activate(object);
    object.SetPosition(number.position);

    auto& text = object.Get<ReusableText>();
    text.SetText(GameUtils::Abbr(int64_t(number.damage), false));
    text.SetColor(ColorOf(number.damage));
    if (PerformanceManager::Instance().GetPerformanceTier() >= PerformanceManager::MEDIUM)
        text.MoveUp(pool);
    else
        text.FadeText(pool, PLAIN_HOLD_TIME);
}

Color DamageTextGenerator::ColorOf(float damage) const {
    const float strength = damage / float(playerAttack);
    // The count of steps exceeded is the index, 0 to 3. With an attack of 100, damage of 250
    // exceeds none and takes colour 0, while 600 exceeds 2.5 and 5 and takes colour 2.
    return damageColors[std::ranges::count_if(STRENGTH_STEPS, [strength](float step) { return strength > step; })];
}

void DamageTextGenerator::GenerateHealthIndicatorText(float yOffset, float amount, SceneObject& parent) {
    SceneObject& object = LevelPool::Instance().GetHealthIndicatorText(&parent);
    object.SetPosition(parent.Position() + Math::UP * yOffset);
    auto& text = object.Get<ReusableText>();
    text.SetText("+" + GameUtils::Abbr(int64_t(amount)));
    text.MoveUp(LevelPool::Instance());
}
