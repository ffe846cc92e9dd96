/*
 * Builds a card for each upgrade that SkillManager offers, pauses the run and waits for one click
 * or pad press. OnShow recycles the old cards, fills `choices`, adds the new cards and only then
 * sets canSelectSkill; Choose clears it again, so that a single choice counts. A card's place
 * under `upgrades` and its entry in `choices` share one index, on which the pad buttons, the click
 * listeners and the highlighting rely. The chosen skill goes to XpManager after a short delay, and
 * OnHide lets time run again.
 */
#include "game/run/screens/skills/upgrade_menu.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/input/input_state.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/skin/palette.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/graphics/dynamic_resolution_manager.h"
#include "framework/core/input/v_joystick.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/data/events/skill_events.h"
#include "game/data/utils/game_utils.h"
#include "game/run/camera/camera_controller.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/xp_manager.h"
#include "game/run/screens/skills/skill_button.h"
#include "game/run/screens/skills/skill_looks.h"
#include "game/skills/skill_manager.h"

REGISTER_COMPONENT(UpgradeMenu);

namespace {

// Real seconds
constexpr float CARD_INTERVAL = 0.05f;
constexpr float CHOICE_DURATION = 0.4f;

// The position in this list is the index of the card that the button picks.
constexpr PadButton CARD_BUTTONS[] = {PadButton::LEFT, PadButton::UP, PadButton::RIGHT};

// For a weapon, the key is "weapons.", the converted name and then ".title" or, at level 2, ".l2".
std::string SkillText(std::string_view name, SkillType skillType, std::string_view entry) {
    const char* kind = skillType == SkillType::WEAPON ? "weapons" : "boosters";
    return LocalizationUtils::GetLocalizedString(
        "Skills", Format("{0}.{1}.{2}", kind, GameUtils::NameToLocalizationKey(name), entry), "-");
}

// Tiles beyond the last skill are hidden, and skills beyond the last tile are left out.
void FillInventory(const SceneObject& row, const std::vector<SkillUiItem>& skills) {
    for (int slot = 0; slot < row.ChildCount(); ++slot) {
        SceneObject& tile = row.Child(slot).Child("Tile");
        tile.SetActive(slot < std::ssize(skills));
        // A hidden tile has no skill behind it, and going on would index past the end of `skills`.
        if (!tile.IsActiveSelf()) continue;
        tile.Get<Box>().SetPalette(SkillLooks::Of(skills[slot]).name);
        tile.Get<Image>("Icon").SetIcon(skills[slot].icons.skillBar);
    }
}

} // namespace

std::string UpgradeMenu::GetSkillName(std::string_view name, SkillType skillType) {
    return SkillText(name, skillType, "title");
}

std::string UpgradeMenu::GetSkillLevelDescription(std::string_view name, int level, SkillType skillType) {
    // The default boosters are never owned, so their cards stay at level 0.
    return SkillText(name, skillType, Format("l{0}", std::max(level, 1)));
}

void UpgradeMenu::Describe(Fields& fields) {
    fields.Bind("upgrades", upgrades);
    fields.Bind("weapons", weapons);
    fields.Bind("boosters", boosters);
}

void UpgradeMenu::OnShow() {
    // A pop-in or a choice left over from an earlier showing would otherwise go on with cards that
    // are about to be recycled.
    StopAllRoutines();
    // The old cards must go before new ones are added, because cards are later found by their
    // child index.
    VSceneObject::RecycleAllChildren(*upgrades, LevelPool::Instance(), true);
    choices = SkillManager::Instance().GetUpgrades();
    for (int index = 0; index < std::ssize(choices); ++index) AddCard(index);
    TimescaleManager::Instance().Pause(PauseHolder::UPGRADE_MENU);
    FillInventory(*weapons, SkillManager::Instance().GetWeaponsUiData());
    FillInventory(*boosters, SkillManager::Instance().GetBoostersUiData());
    canSelectSkill = true;
    if (CameraController::Exists()) CameraController::Instance().LowerHero(true);
    DynamicResolutionManager::Instance().SetState(DynamicResolutionManager::State::UI);
}

void UpgradeMenu::OnHide() {
    StopAllRoutines();
    canSelectSkill = false;
    TimescaleManager::Instance().Resume(PauseHolder::UPGRADE_MENU);
    if (CameraController::Exists()) CameraController::Instance().LowerHero(false);
    DynamicResolutionManager::Instance().SetState(DynamicResolutionManager::State::IN_GAME);
}

std::span<const SkillUiItem> UpgradeMenu::GetOpenChoices() const {
    // Only the view is emptied after a choice. `choices` itself stays filled, as Choose still
    // reads the picked entry after its wait.
    return std::span(choices).first(canSelectSkill ? choices.size() : 0);
}

void UpgradeMenu::Update() {
    // Limited by the cards as well as by the buttons, so that a press for a card that isn't there
    // does nothing.
    const size_t cardCount = std::min(GetOpenChoices().size(), std::size(CARD_BUTTONS));
    for (int index = 0; index < int(cardCount); ++index) {
        // Fires the card's own click event, so that pad and pointer both go through the listener
        // set in AddCard.
        if (Engine::Input().WasPressed(CARD_BUTTONS[index])) return upgrades->Child(index).Get<Button>().onClick.Fire();
    }
}

void UpgradeMenu::AddCard(int index) {
    const SkillUiItem& skill = choices[index];
    SkillButton& card = LevelPool::Instance().GetSkillButton(upgrades.Get()).Get<SkillButton>();
    card.Object().SetName(Format("Card{0}", index + 1));
    card.SetText(GetSkillName(skill.name, skill.skillType),
                 GetSkillLevelDescription(skill.name, skill.level, skill.skillType));
    card.SetLevel(skill.level, skill.isEvo, true);
    card.SetSkillType(skill.skillType, skill.isEvo, skill.isDefaultBooster);
    card.SetIcon(skill.icons.coloredOutline);
    // Registered under the card itself, the key by which SkillButton::OnRecycle removes it.
    card.GetButton().onClick.AddListener(&card, [this, index] { StartRoutine(Choose(index)); });
    // Frees all the evolution icons first, since each SetEvoIcon call in the loop takes the next
    // free one.
    card.DisableAllEvoIcons();
    for (const SkillUiItem::EvoItemUiData& evo : skill.evoItems) card.SetEvoIcon(evo.isReady, evo.icons.coloredOutline);
    card.Animate();
    // The cards appear one after another: the third waits 2 * 0.05 = 0.1 seconds.
    StartRoutine(PopIn(card, float(index) * CARD_INTERVAL));
}

Routine UpgradeMenu::PopIn(Ref<SkillButton> card, float delay) {
    // Shrunk before the wait, or the card would stand there in full until its turn came.
    card->Object().SetLocalScale(0);
    co_await RealSeconds(delay);
    Ui::PlayAppearAnimation(card->Object());
}

Routine UpgradeMenu::Choose(int index) {
    // Reads the flag and clears it in one step, so that a second click during the wait below ends
    // here.
    if (!std::exchange(canSelectSkill, false)) co_return;
    for (int card = 0; card < upgrades->ChildCount(); ++card)
        upgrades->Child(card).Get<SkillButton>().SetSelected(card == index);
    AudioManager::Sfx().Play("game", "chime");
    // Has to be real time, as OnShow has paused the game's own.
    co_await RealSeconds(CHOICE_DURATION);

    XpManager::Instance().TakeChoice(choices[index].id);
    EventManager::Call<Events::Game::UpgradeSelected>();
    UiManagerBase::Main().Hide(*this, true, true);
    VJoystick::Show();
}
