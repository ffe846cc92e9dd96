/*
 * Reads four hero stats from the game and evolve managers and writes them to their text lines,
 * then fades a bonus label in beside one of them. SetState drives it: it refreshes the numbers,
 * fades out the label of the old state, stores the new state and fades in that line's label. The
 * last value seen for a stat decides whether its text is touched.
 */
#include "game/menus/evolve/evolve_menu_stats_screen.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/data/utils/game_utils.h"
#include "game/menus/effects/pulse.h"
#include "game/menus/effects/ui_effect_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/run/flow/game_manager.h"

REGISTER_COMPONENT(EvolveMenuStatsScreen);

namespace {

using State = EvolveMenuStatsScreen::State;

// DEFAULT has no line, so LineOf must not be called with it; its callers here either test for it
// first or name a stat.
constexpr const char* LINES[] = {nullptr, "Attack", "HP", "Armor", "Medkit"}; // by state
constexpr float ADDED_ALPHAS[] = {0.7f, 1, 0.3f};                             // by lock state
constexpr float COUNT_DURATION = 0.25f;                                       // real seconds

int ValueOf(State stat) {
    switch (stat) {
    case State::ATTACK: return GameManager::Instance().GetPlayerAttack();
    case State::HP: return GameManager::Instance().GetPlayerHealth();
    case State::ARMOR: return EvolveManager::Instance().GetArmorBase();
    case State::MEDKIT: return EvolveManager::Instance().GetMedkitBase();
    default: return 0;
    }
}

} // namespace

void EvolveMenuStatsScreen::OnCreate() {
    // SetState overwrites this label's colour, so the colour set in the scene has to be read
    // before the first call.
    unlockedTextColor = LineOf(State::MEDKIT).Get<Text>("Added").GetColor();
}

void EvolveMenuStatsScreen::UpdateData(bool force) {
    for (const State stat : {State::ATTACK, State::HP, State::ARMOR, State::MEDKIT}) {
        const int value = ValueOf(stat);
        // The stored values start at -1, so a stat of 0 still counts as changed on the first pass
        // and gets written.
        const int last = std::exchange(lastValues[static_cast<int>(stat)], value);
        if (value == last) continue;
        Text& text = LineOf(stat).Get<Text>("Main");
        if (force)
            text.SetText(GameUtils::Abbr(value));
        else
            UiEffectManager::Instance().AnimateCountText(
                text, last, [stat] { return ValueOf(stat); }, COUNT_DURATION);
    }
}

void EvolveMenuStatsScreen::SetState(State newState, const std::string& addedValue, LockState lockState) {
    UpdateData(false);
    // This must run before the state is replaced, as it is the old line that fades out.
    if (state != State::DEFAULT) Pulse::FadeOut(LineOf(state).Get<CanvasGroup>("Added"), FADE_DURATION);
    state = newState;
    if (state == State::DEFAULT) return;

    SceneObject& added = LineOf(state).Child("Added");
    added.Get<Text>().SetText("+" + addedValue);
    added.Get<Text>().SetColor(lockState == LockState::UNLOCKED ? unlockedTextColor : Color{1, 1, 1, 1});
    Pulse::FadeIn(added.Get<CanvasGroup>(), ADDED_ALPHAS[static_cast<int>(lockState)]);
}

void EvolveMenuStatsScreen::PlayRegularEvolveAnimation() {
    if (state != State::DEFAULT) UiEffectManager::Instance().PunchScale(LineOf(state).Child("Main"));
}

SceneObject& EvolveMenuStatsScreen::LineOf(State stat) const {
    return Object().Child("Texts").Child(LINES[static_cast<int>(stat)]);
}
