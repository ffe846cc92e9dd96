/*
 * Runs the evolve page from one snapshot, menuUiData, which is fetched again on show and on
 * evolve, level, coin and locale events. The list draws its rows from that snapshot, and the
 * frontier row found in it sets where the tree opens. A pressed node comes in through
 * OnRegularPressed, which opens an info panel and sets the body and stats screens to match. Buying
 * or pressing the background ends in Deselect, which puts both screens back to default and hides
 * the panels.
 */
#include "game/menus/evolve/evolve_menu.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/progression_events.h"
#include "game/data/events/user_events.h"
#include "game/data/utils/game_utils.h"
#include "game/menus/effects/bubble_placement.h"
#include "game/menus/evolve/evolve_menu_body_screen.h"
#include "game/menus/evolve/evolve_menu_row.h"
#include "game/menus/evolve/evolve_menu_stats_screen.h"
#include "game/menus/evolve/regular_evolve_element.h"
#include "game/progression/evolve_manager.h"

#include <algorithm>

REGISTER_COMPONENT(EvolveMenu);

namespace {

using BodyState = EvolveMenuBodyScreen::State;
using StatsState = EvolveMenuStatsScreen::State;
using LockState = EvolveMenuStatsScreen::LockState;

// Canvas units
constexpr float ROW_HEIGHT = 286;
constexpr float INFO_HEADROOM = 200; // what an info panel needs above its node's centre

// Real seconds
constexpr float SLIDE_DURATION = 0.2f;
constexpr float SHINE_DURATION = 0.5f;

// Pairs the stat to show with the organ to pulse, so one node type drives both screens. A type
// outside the switch falls through to the defaults.
std::pair<StatsState, BodyState> StatesOf(EvolveRegularType type) {
    switch (type) {
    case EvolveRegularType::STRENGTH: return {StatsState::ATTACK, BodyState::MUSCLES};
    case EvolveRegularType::ARMOR: return {StatsState::ARMOR, BodyState::BONES};
    case EvolveRegularType::MEDKIT: return {StatsState::MEDKIT, BodyState::VEINS};
    case EvolveRegularType::HEALTH: return {StatsState::HP, BodyState::HEART};
    }
    return {StatsState::DEFAULT, BodyState::DEFAULT};
}

} // namespace

void EvolveMenu::Describe(Fields& fields) {
    MainMenuSection::Describe(fields);
    fields.Bind("list", list);
    fields.Bind("infoSlider", info);
    fields.Bind("infoSliderSmall", infoSmall);
    fields.Bind("characterScreen", bodyScreen);
    fields.Bind("statsScreen", statsScreen);
    fields.Action("OnBuyPressed", this, &EvolveMenu::OnBuyPressed);
    fields.Action("OnBackgroundPressed", this, &EvolveMenu::OnBackgroundPressed);
}

void EvolveMenu::Init() {
    MainMenuSection::Init();
    list->onHeight = [](int) { return ROW_HEIGHT; };
    list->onFill = [this](int index, SceneObject& row) {
        // The list counts from the top and the data from the bottom, so the index is mirrored:
        // with 10 rows, list index 0 shows row 9 and index 9 shows row 0.
        row.Get<EvolveMenuRow>().Init(menuUiData.rows.at(menuUiData.rows.size() - 1 - index));
    };
    list->SetEnabled(false);

    EventManager::AddListener<Events::Game::Evolved>(this, &EvolveMenu::OnDataNeedsRefresh);
    EventManager::AddListener<Events::User::LevelChange>(this, [this](const auto&) { OnDataNeedsRefresh(); });
    EventManager::AddListener<Events::User::CoinChange>(this, [this](const auto&) { OnDataNeedsRefresh(); });
    EventManager::AddListener<Events::Localization::LocaleChanged>(this, &EvolveMenu::OnDataNeedsRefresh);
}

void EvolveMenu::SetScrollsLocked(bool locked) {
    list->Object().Get<ScrollView>().vertical = !locked;
}

void EvolveMenu::OnFirstShow() {
    OnDataNeedsRefreshForce(true);
    // The row count comes from the snapshot, so the forced refresh has to run first.
    list->Init(static_cast<int>(menuUiData.rows.size()));
    UpdateFill();
    MainMenuSection::OnFirstShow();
}

void EvolveMenu::OnShow() {
    MainMenuSection::OnShow();
    // Catches up on events that were ignored while the page was hidden; UpdateFill then works from
    // the new rows.
    OnDataNeedsRefresh();
    UpdateFill();
    Deselect();
    list->SetEnabled(true);
    Journey::Send("EvolveMenu");
}

void EvolveMenu::OnHide() {
    MainMenuSection::OnHide();
    bodyScreen->SetState(BodyState::DEFAULT);
    list->SetEnabled(false);
    // Cleared so that a flag set during this visit cannot block background presses on the next.
    ignoreBackgroundPress = false;
}

// A hidden page catches up when it is next shown.
void EvolveMenu::OnDataNeedsRefreshForce(bool force) {
    if (!IsShowing()) return;
    menuUiData = EvolveManager::Instance().GetEvolveUiData();
    list->Refill();
    statsScreen->UpdateData(force);
}

int EvolveMenu::FindFrontierRow() const {
    int lastBought = -1;
    for (int index = 0; const EvolveRowUiData& row : menuUiData.rows) {
        // A purchasable node wins at once, even in a row with bought ones. If rows 0 to 2 are
        // bought and row 3 has the next node, the result is 3; with nothing purchasable it is 2.
        if (std::ranges::any_of(row.regulars, &EvolveRegularUiData::purchasable)) return index;
        if (std::ranges::any_of(row.regulars, &EvolveRegularUiData::purchased)) lastBought = index;
        ++index;
    }
    return lastBought;
}

void EvolveMenu::UpdateFill() {
    const int row = FindFrontierRow();
    // Row 3 gives 4.5 * 286 = 1287 plus the bottom padding and two spacings. The max keeps row 0
    // from subtracting a spacing.
    fillY = row < 0 ? -1 : (row + 1.5f) * ROW_HEIGHT + list->padding.bottom + list->spacing * std::max(row - 1, 0);
}

// Puts the middle of the frontier row one row's height above the bottom of the view.
float EvolveMenu::GetInitialScrollPosition() {
    if (fillY < 0) return 1;
    const float range = scroll->GetContent().GetSize().y - scroll->GetViewport().GetSize().y;
    // 0 is the bottom of the tree and 1 the top. Leaving out padding and spacing, row 3 with a
    // range of 2000 gives (1287 - 572) / 2000, about 0.36, while row 0 comes out negative and
    // clamps to 0. Content that fits the view has no range to divide by.
    return range > 0 ? std::clamp((fillY - 2 * ROW_HEIGHT) / range, 0.0f, 1.0f) : 0;
}

void EvolveMenu::OnRegularPressed(const EvolveRegularUiData& node, RegularEvolveElement& button) {
    ShowInfo(node, button.Object().Position());
    const auto [stat, organ] = StatesOf(node.type);
    bodyScreen->SetState(organ);
    const LockState lockState = node.purchasable ? LockState::UNLOCKED
                                : node.purchased ? LockState::BOUGHT
                                                 : LockState::LOCKED;
    statsScreen->SetState(stat, GameUtils::Abbr(node.amount), lockState);
    // Assigned after ShowInfo, whose HideInfo must still reach the previously selected node.
    currentSelectedRegular = button;
}

void EvolveMenu::OnBuyPressed() {
    // Asked before the purchase, which can change the answer; the animations below depend on the
    // state before it.
    const bool possible = EvolveManager::Instance().IsRegularEvolvePossible();
    EvolveManager::Instance().EvolveRegular();
    if (possible) {
        statsScreen->PlayRegularEvolveAnimation();
        if (currentSelectedRegular) currentSelectedRegular->PlayPurchase(SHINE_DURATION);
    }
    Deselect();
}

void EvolveMenu::OnBackgroundPressed() {
    if (!ignoreBackgroundPress) Deselect();
}

void EvolveMenu::Deselect() {
    bodyScreen->SetState(BodyState::DEFAULT);
    statsScreen->SetState(StatsState::DEFAULT, "", LockState::UNLOCKED);
    HideInfo();
}

void EvolveMenu::ShowInfo(const EvolveRegularUiData& node, Vec3 position) {
    // Both panels are closed first, because the new node may need the other one, and a slide still
    // running must not compete with the new one.
    HideInfo();
    SceneObject& panel = node.purchasable ? *info : *infoSmall;
    PlaceInfo(panel, position);

    SceneObject& slider = panel.Child("Mask/Slider");
    slider.Get<Text>("Title").SetText(node.name);
    slider.Get<Text>("Description").SetText(Format("{0} <nobr>+{1}</nobr>", node.description, node.amount));
    if (node.purchasable) {
        slider.Child("BuyButton").SetLocalScale(1);
        slider.Get<Text>("BuyButton/Base/Contents/Price/Text").SetText(GameUtils::Abbr(node.price));
    }

    panel.SetActive(true);
    RectTransform& rect = slider.Get<RectTransform>();
    // Back to the start, since the last slide left it one width along; without this a reopened
    // panel would have no distance to travel.
    rect.SetAnchoredPosition({0, 0});
    Tween::MoveAnchored(rect, Axis::X, rect.GetSize().x, SLIDE_DURATION).RealTime();
}

// Above the node, or below it where the top of the view would cut the panel off.
void EvolveMenu::PlaceInfo(SceneObject& panel, Vec3 position) const {
    const RectTransform& view = scroll->GetViewport();
    // In a view 1000 high, a node at y 350 has 500 - 350 = 150 of headroom, under 200, so the
    // panel goes below and its pointer flips. At y 300 it stays above.
    const float headroom = view.GetSize().y / 2 - view.Object().WorldToLocal(position).y;
    const float side = headroom < INFO_HEADROOM ? -1 : 1;
    panel.SetPosition(position);
    panel.Child("Pointer").SetLocalScale({1, side, 1});
    RectTransform& body = panel.Get<RectTransform>("Mask");
    // The panel is reused and its offset may still be negative from the last placement, so abs
    // leaves the sign to side alone.
    body.SetAnchoredPosition({0, side * std::abs(body.GetAnchoredPosition().y)});
    KeepBubbleOnScreen(body);
}

void EvolveMenu::HideInfo() {
    for (SceneObject* panel : {info.Get(), infoSmall.Get()}) {
        Tween::KillAll(panel->Child("Mask/Slider"));
        panel->SetActive(false);
    }
    // The selection is kept after hiding, so a node can be told to hide more than once.
    if (currentSelectedRegular) currentSelectedRegular->OnInfoHide();
}
