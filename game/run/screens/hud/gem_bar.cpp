/*
 * Keeps the length, colour and level number of the experience bar in step with the events of a
 * run. A gain slides the bar and flashes it, while a level-up locks it at full length and cycles
 * its colours. Unlock ends that state and restores the plain look, after an upgrade is chosen,
 * when a game begins or ends, and when the bar is shown. Flash and cycle tint the same fill, so
 * either one is stopped before the other starts.
 */
#include "game/run/screens/hud/gem_bar.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shine.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"
#include "game/data/events/skill_events.h"
#include "game/run/level/xp_manager.h"

REGISTER_COMPONENT(GemBar);

namespace {

// Real seconds
constexpr float SLIDE_DURATION = 0.075f;
constexpr float FLASH_DURATION = 0.075f; // each way
constexpr float SHINE_DURATION = 0.2f;
constexpr float LEVEL_POP_DURATION = 0.5f;
constexpr float CYCLE_STEP_DURATION = 0.5f;

constexpr float LEVEL_POP_SCALE = 3;
constexpr Color CYCLE_COLORS[] = {{1, 0, 0}, {0, 0, 1}, {1, 0.92156863f, 0.015686275f}};

} // namespace

void GemBar::Describe(Fields& fields) {
    fields.Bind("bar", barParent);
    fields.Bind("fill", gemBarFill);
    fields.Bind("levelNumber", levelText);
    fields.Bind("levelUpEffect", levelUpEffect);
}

void GemBar::OnCreate() {
    shineEffect = gemBarFill->Object().Get<Shine>();
    initialColor = gemBarFill->GetColor();
    brightColor = initialColor.WithAlpha(1);
}

void GemBar::Start() {
    using namespace Events::Game;
    // While the bar is locked, 1 takes the place of the reported amount, so gems gathered after a
    // level-up do not pull it back.
    EventManager::AddListener<XpBarChange>(
        this, [this](const XpBarChange& change) { UpdateGemBar(lockBar ? 1 : change.amount, false); });
    EventManager::AddListener<SkillLevelChange>(this,
                                                [this](const SkillLevelChange& change) { UpdateLevel(change.level); });
    EventManager::AddListener<UpgradeSelected>(this, &GemBar::OnUpgradeSelected);
    EventManager::AddListener<Events::GameState::GameEnd>(this, &GemBar::Unlock);
    EventManager::AddListener<Events::GameState::GameInit>(this, [this] {
        Unlock();
        UpdateGemBar(0, true);
    });
}

void GemBar::OnShow() {
    Unlock();
    UpdateGemBar(XpManager::Instance().GetXpRatio(), true);
    levelText->SetText(std::to_string(XpManager::Instance().GetXpLevel()));
    // Counts as a shine just played, which holds back the next one for 0.2 seconds.
    lastFlashTime = Time::Real();
}

void GemBar::UpdateLevel(int level) {
    levelText->SetText(std::to_string(level));
    // Level 1 is where a run starts, not a level gained, so it changes the number and nothing
    // else.
    if (level == 1) return;
    lockBar = true;
    UpdateBarLength(1, true);
    // The hexagon pops with its number, which would otherwise burst out of it.
    for (SceneObject* popping : {&levelText->Object(), &Object().Child("Badge")}) {
        // A pop still running from the previous level would fight the new one over the scale.
        Tween::KillAll(*popping);
        popping->SetLocalScale(LEVEL_POP_SCALE);
        Tween::Scale(*popping, 1, LEVEL_POP_DURATION).Ease(Ease::IN_QUAD).RealTime();
    }
    CycleColors();
    levelUpEffect->SetActive(true);
}

void GemBar::OnUpgradeSelected() {
    // Has to come first: on a locked bar UpdateGemBar returns before its flash, and the colours
    // would go on cycling.
    Unlock();
    UpdateGemBar(XpManager::Instance().GetXpRatio(), false);
}

void GemBar::Unlock() {
    lockBar = false;
    StopColors();
    gemBarFill->SetColor(initialColor);
    levelUpEffect->SetActive(false);
}

void GemBar::UpdateGemBar(float amount, bool instant) {
    instant ? shineEffect->Stop() : PlayShine();
    UpdateBarLength(amount, !instant);
    // A locked bar belongs to the colour cycle, which the flash below would cut off.
    if (lockBar) return;
    StopColors();
    colorTween = Tween::Sequence(*this)
                     .Then(Tween::Tint(*gemBarFill, brightColor, FLASH_DURATION).Linear())
                     .Then(Tween::Tint(*gemBarFill, initialColor, FLASH_DURATION).Linear())
                     .RealTime();
}

void GemBar::UpdateBarLength(float amount, bool animated) {
    RectTransform& fill = gemBarFill->GetRectTransform();
    const auto setEdge = [&fill](float offset) { fill.SetOffsetMax({offset, fill.GetOffsetMax().y}); };
    const float width = barParent->GetSize().x;
    // The offset of the right edge from its place on a full bar: with a width of 200, an amount of
    // 0.25 gives 50 - 200 = -150, and 1 gives 0.
    const float edge = Math::Clamp01(amount) * width - width;
    // An earlier slide would otherwise keep moving the edge after it has been set.
    barTween.Kill();
    if (animated)
        barTween = Tween::Value(fill, fill.GetOffsetMax().x, edge, SLIDE_DURATION, setEdge).RealTime();
    else
        setEdge(edge);
}

void GemBar::PlayShine() {
    // Gems picked up in quick succession share one shine instead of starting it over each time.
    if (!Object().IsActiveInHierarchy() || Time::Real() - lastFlashTime < SHINE_DURATION) return;
    shineEffect->Play(SHINE_DURATION);
    lastFlashTime = Time::Real();
}

void GemBar::StopColors() {
    colorTween.Kill();
    colorSequence.Kill();
}

void GemBar::CycleColors() {
    StopColors();
    colorSequence = Tween::Sequence(*this).RealTime();
    for (const Color color : CYCLE_COLORS)
        colorSequence.Then(Tween::Tint(*gemBarFill, color, CYCLE_STEP_DURATION).Linear());
    // The way back to the initial colour closes the circle, so the repeat starts without a jump.
    // Four steps of half a second make a round of 2 seconds, repeated until StopColors.
    colorSequence.Then(Tween::Tint(*gemBarFill, initialColor, CYCLE_STEP_DURATION).Linear()).Forever();
}
