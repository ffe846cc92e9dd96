/*
 * Runs the opening of a chest as a chain of coroutines, guarded by a stage. Pressing open moves it
 * from CLOSED to OPENING and starts Open, which fetches the rewards, waits through the shake and
 * the spin, stops the bars, shows an evolution if there is one and ends in REWARDS. Only then is
 * collecting accepted, which pays out the coins and skills. The game is paused meanwhile, so the
 * tweens and waits run in real time. A skip sets one flag, which the skippable tweens and waits
 * look at.
 */
#include "game/run/screens/chest/chest_menu.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/input/input_state.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/input/v_joystick.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/data/utils/skippable_realtime_wait.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/level/level_pool.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/run/screens/chest/chest_menu_light_bar.h"
#include "game/run/screens/chest/chest_menu_reward_panel_item.h"
#include "game/run/screens/skills/skill_button.h"
#include "game/run/screens/skills/upgrade_menu.h"
#include "game/skills/skill_manager.h"

REGISTER_COMPONENT(ChestMenu);

namespace {

// Real seconds
constexpr float COINS_SLIDE_DURATION = 0.2f;
constexpr float FIRST_SKILL_SHAKE = 0.5f;
constexpr float FURTHER_SKILL_SHAKE = 0.25f;
constexpr float SKIP_HINT_DELAY = 0.5f;
constexpr float SKIP_HINT_FADE_IN = 1;
constexpr float SKIP_HINT_FADE_OUT = 0.15f;
constexpr float LID_DURATION = 0.5f;
constexpr float HALO_FADE_DURATION = 0.25f;
constexpr float SPIN_DURATION = 3;
constexpr float STOP_INTERVAL = 0.3f;
constexpr float REWARDS_DELAY = 0.6f;
constexpr float EVOLUTION_HOLD = 2.2f; // unless the player taps on

constexpr Vec2 COINS_SHOWN_AT{0, -58};
constexpr float SHAKE_ANGLE = 20;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 25;
constexpr float LID_TILT = 30; // degrees
constexpr float LID_AMPLITUDE = 1.3f;
constexpr int HALO_COUNT = 3;

// One halo lies behind the middle bar, and one behind each pair beside it.
int HaloOf(int bar) {
    // Bar 0 gives halo 0, bars 1 and 2 give 1, bars 3 and 4 give 2. The cap keeps a later bar on
    // halo 2.
    return std::min((bar + 1) / 2, HALO_COUNT - 1);
}

} // namespace

bool ChestMenu::IsSkippable() {
    return ChapterManager::Instance().GetUnlockedChapterCount() > 1;
}

void ChestMenu::Describe(Fields& fields) {
    fields.Bind("openButton", openButton);
    fields.Bind("skipText", skipText);
    fields.Bind("chestTopClosed", chestTopClosed);
    fields.Bind("chestTopOpen", chestTopOpen);
    fields.Bind("chestFront", chestFront);
    fields.Bind("coins", coins);
    fields.Bind("coinsText", coinsText);
    fields.Bind("bars", bars);
    fields.Bind("initial", initialHalos);
    fields.Bind("selected", selectedHalos);
    fields.Bind("rewards", rewardsPanel);
    fields.Bind("purseText", purseText);
    fields.Bind("rewardRows", rewardRows);
    fields.Action("OnOpenPressed", this, &ChestMenu::OnOpenPressed);
    fields.Action("OnSkipPressed", this, &ChestMenu::OnSkipPressed);
    fields.Bind("evolution", evolution);
    fields.Bind("evolutionCard", evolutionCard);
    fields.Action("OnCollectPressed", this, &ChestMenu::OnCollectPressed);
    // Only sets a flag; the hold in RevealEvolution watches it and ends early.
    fields.Action("OnEvolutionPressed", [this] { evolutionDismissed = true; });
}

void ChestMenu::OnShow() {
    Reset();
    TimescaleManager::Instance().Pause(PauseHolder::CHEST_MENU);
}

void ChestMenu::OnHide() {
    // COLLECTED passes neither the check for opening nor the one for collecting, so presses do
    // nothing until Reset puts CLOSED back.
    stage = Stage::COLLECTED;
    StopAllRoutines();
    TimescaleManager::Instance().Resume(PauseHolder::CHEST_MENU);
}

void ChestMenu::OnOpenPressed() {
    // Update calls this each frame while the pad button is held, so repeats have to end here once
    // the opening has begun.
    if (stage != Stage::CLOSED) return;
    stage = Stage::OPENING;
    Ui::Hide(*openButton, false, true);
    StartRoutine(Open());
}

void ChestMenu::OnSkipPressed() {
    // Skipping is possible from the start of Open to the end of the spin, and once per chest. The
    // flag it sets stays up until Reset, so a skip during the shake cuts the spin short as well.
    if (!canSkip || !IsSkippable()) return;
    canSkip = false;
    skipRequested = true;
}

// Pays out the same data that Open fetched and the bars showed, so the player gets what was on
// screen.
void ChestMenu::OnCollectPressed() {
    if (stage != Stage::REWARDS) return;
    UiManager::Instance().Hide(*this, false, true);
    VJoystick::Show();
    CollectibleGenerator::Instance().OnChestPaid();
    GameManager::Instance().AddCoin(chestUiData.coin);
    for (const SkillUiItem& skill : chestUiData.chosens) SkillManager::Instance().SetUpgrade(skill.id);
}

// A button that stays held opens the chest and later collects the rewards without a new press; the
// stage decides which of the two calls acts.
void ChestMenu::Update() {
    if (!Engine::Input().IsHeld(PadButton::SOUTH)) return;
    OnOpenPressed();
    OnCollectPressed();
}

void ChestMenu::Reset() {
    StopAllRoutines();
    stage = Stage::CLOSED;
    canSkip = false;
    skipRequested = false;
    // The rows and the card were taken from the pool by ShowRewards and RevealEvolution. Left
    // here, they would show up again beside those of the next chest.
    VSceneObject::RecycleAllChildren(*rewardRows, LevelPool::Instance(), true);
    VSceneObject::RecycleAllChildren(*evolutionCard, LevelPool::Instance(), true);
    rewardsPanel->Object().SetActive(false);
    evolution->Object().SetActive(false);
    Ui::Show(*openButton, false, true);
    chestTopClosed->SetActive(true);
    chestTopOpen->SetActive(false);
    coins->SetAnchoredPosition({0, 0});
    // It lies over the closed chest, unseen until it slides out.
    Tween::KillAll(CoinsGroup());
    CoinsGroup().SetAlpha(0);
    // Spin switches on just as many bars as there are skills, so all of them start out dark.
    for (ChestMenuLightBar* bar : Bars()) {
        bar->PreInit();
        bar->Object().SetActive(false);
    }
    initialHalos->SetActive(false);
    selectedHalos->SetActive(false);
    // A fade still running would overwrite the alpha set next.
    Tween::KillAll(*skipText);
    skipText->SetAlpha(0);
}

Routine ChestMenu::Open() {
    Tween::MoveAnchored(*coins, COINS_SHOWN_AT, COINS_SLIDE_DURATION).RealTime();
    Tween::Fade(CoinsGroup(), 1, COINS_SLIDE_DURATION).RealTime();
    coinsText->SetText("0");
    // Has to come before Shake and Spin: the number of skills sets the length of the shake, and
    // the spin needs the options, the chosen skills and the coins.
    chestUiData = SkillManager::Instance().GetChestUpgrades();
    canSkip = true;
    if (IsSkippable()) Tween::Fade(*skipText, 1, SKIP_HINT_FADE_IN).Linear().Delay(SKIP_HINT_DELAY).RealTime();
    co_await Shake();
    co_await Spin();

    canSkip = false;
    // After a quick skip the hint may still be waiting to fade in, and would come back over the
    // fade-out below.
    Tween::KillAll(*skipText);
    Tween::Fade(*skipText, 0, SKIP_HINT_FADE_OUT).Linear().RealTime();
    // From here on the waits ignore a skip, so the bars stop one by one even for a player in a
    // hurry. The evolution card has its own way to be dismissed.
    co_await StopBars();
    co_await RealSeconds(REWARDS_DELAY);
    co_await RevealEvolution();
    ShowRewards();
}

// An evolution is the biggest find of a run: it shows alone, as its level-up card would, before the list.
Routine ChestMenu::RevealEvolution() {
    // Takes the first evolution in the list; a second one would appear among the rewards only.
    const auto evolved = std::ranges::find_if(chestUiData.chosens, &SkillUiItem::isEvo);
    if (evolved == chestUiData.chosens.end()) co_return;
    SkillButton& card = LevelPool::Instance().GetSkillButton(evolutionCard.Get()).Get<SkillButton>();
    card.SetText(UpgradeMenu::GetSkillName(evolved->name, evolved->skillType),
                 UpgradeMenu::GetSkillLevelDescription(evolved->name, evolved->level, evolved->skillType));
    card.SetLevel(evolved->level, true, false);
    card.SetSkillType(evolved->skillType, true, evolved->isDefaultBooster);
    card.SetIcon(evolved->icons.coloredOutline);
    card.DisableAllEvoIcons();
    card.Animate();
    // A tap left over from an earlier card would otherwise end this hold at once.
    evolutionDismissed = false;
    Ui::Show(*evolution, true, true);
    AudioManager::Sfx().Play("game", "evolution");
    SkippableRealtimeWait hold(EVOLUTION_HOLD, [this] { return evolutionDismissed; });
    co_await hold.Run();
    Ui::Hide(*evolution, true, true);
}

Routine ChestMenu::Shake() {
    // The first skill gives 0.5 seconds and each further one 0.25, so three skills shake for 0.5 +
    // 2 * 0.25 = 1 second.
    const float duration = FIRST_SKILL_SHAKE + float(chestUiData.count - 1) * FURTHER_SKILL_SHAKE;
    Tween::ShakeRotation(*chestTopClosed, SHAKE_ANGLE, duration, SHAKE_VIBRATO, SHAKE_RANDOMNESS).Linear().RealTime();
    Tween::ShakeRotation(*chestFront, SHAKE_ANGLE, duration, SHAKE_VIBRATO, SHAKE_RANDOMNESS).Linear().RealTime();
    AudioManager::Sfx().Play("game", "charge-up");
    co_await WaitUnlessSkipped(duration);
}

Routine ChestMenu::Spin() {
    chestTopClosed->SetActive(false);
    chestTopOpen->SetActive(true);
    // The lid starts out tilted and springs back to zero, overshooting on the way because of the
    // elastic ease.
    chestTopOpen->SetLocalEulerAngles({0, 0, LID_TILT});
    PlaySkippable(Tween::RotateLocal(*chestTopOpen, Vec3(0), LID_DURATION).Ease(Ease::OUT_ELASTIC, LID_AMPLITUDE));
    AudioManager::Sfx().Play("game", "sparkle");
    LightInitialHalos();

    const std::vector<ChestMenuLightBar*> lights = Bars();
    // Bar and chosen skill share an index, which StopBars relies on too. If there are fewer bars
    // than skills, at() throws rather than reading past the end.
    for (int index = 0; index < chestUiData.count; ++index) {
        lights.at(index)->Object().SetActive(true);
        lights.at(index)->Init(chestUiData.options, chestUiData.chosens.at(index));
    }
    const auto showCount = [this](float count) { coinsText->SetText(std::to_string(Math::RoundToInt(count))); };
    // The counter takes as long as the wait below, and a skip completes both, so it shows the full
    // sum before the bars stop.
    PlaySkippable(Tween::Value(*coinsText, 0.0f, float(chestUiData.coin), SPIN_DURATION, showCount).Linear());
    co_await WaitUnlessSkipped(SPIN_DURATION);
}

Routine ChestMenu::StopBars() {
    for (SceneObject* halo : selectedHalos->Children()) halo->SetActive(false);
    selectedHalos->SetActive(true);
    for (int index = 0; index < chestUiData.count; ++index) {
        // The first bar stops at once: three bars stop after 0, 0.3 and 0.6 seconds.
        if (index > 0) co_await RealSeconds(STOP_INTERVAL);
        Bars().at(index)->EndAnimation();
        // The halo changes from its initial to its selected look with the first bar that belongs
        // to it. Bars 1 and 2 share one, so for bar 2 these two lines change nothing.
        selectedHalos->Child(HaloOf(index)).SetActive(true);
        initialHalos->Child(HaloOf(index)).SetActive(false);
        AudioManager::Sfx().Play("game", "chest-open");
    }
}

void ChestMenu::ShowRewards() {
    for (const SkillUiItem& skill : chestUiData.chosens) {
        auto& row = LevelPool::Instance().GetSkillItem(rewardRows.Get()).Get<ChestMenuRewardPanelItem>();
        row.SetText(UpgradeMenu::GetSkillName(skill.name, skill.skillType),
                    UpgradeMenu::GetSkillLevelDescription(skill.name, skill.level, skill.skillType));
        row.SetLevel(skill.level, skill.isEvo, false);
        row.SetSkillType(skill.skillType, skill.isEvo, skill.isDefaultBooster);
        row.SetIcon(skill.icons.coloredOutline);
    }
    purseText->SetText(std::to_string(chestUiData.coin));
    // Set after the rows are filled, since from now on a press collects and closes the menu.
    stage = Stage::REWARDS;
    Ui::Show(*rewardsPanel, false, true);
}

void ChestMenu::LightInitialHalos() {
    initialHalos->SetActive(true);
    for (int tier = 0; tier < HALO_COUNT; ++tier) {
        Graphic& halo = initialHalos->Child(tier).Get<Graphic>();
        // Tiers 0, 1 and 2 need 1, 3 and 5 skills, so a chest with three skills lights two halos.
        halo.Object().SetActive(chestUiData.count >= 2 * tier + 1);
        halo.SetAlpha(0);
        PlaySkippable(Tween::Fade(halo, 1, HALO_FADE_DURATION).Linear());
    }
}

CanvasGroup& ChestMenu::CoinsGroup() const {
    return coins->Object().Get<CanvasGroup>();
}

std::vector<ChestMenuLightBar*> ChestMenu::Bars() const {
    return bars->FindAllInChildren<ChestMenuLightBar>();
}

void ChestMenu::PlaySkippable(const Tween& tween) {
    // The callback keeps its own copy of the tween, because callers pass temporaries that are gone
    // when it runs.
    tween.RealTime().OnUpdate([this, tween] {
        if (skipRequested) tween.Complete();
    });
}

Routine ChestMenu::WaitUnlessSkipped(float realSeconds) {
    // The wait lives in this coroutine's frame, so it outlasts the suspension in the next line.
    SkippableRealtimeWait wait(realSeconds, [this] { return skipRequested; });
    co_await wait.Run();
}
