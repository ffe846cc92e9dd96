/*
 * Shows one piece of equipment and carries out equipping and upgrading for it, while recycling
 * goes to the equipment menu. OnShow stores the record and draws it; coin and blueprint events
 * redraw it while it is active, each time through GetUpdated. Equipping and upgrading also mark
 * which stat was touched, and HideEquipmentDialog passes those marks to the equipment menu. The
 * function number is handled apart from the rest, since an upgrade counts it up from the last
 * value stored.
 */
#include "game/menus/equipment/equipment_dialog.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shine.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/ui/ui.h"
#include "game/data/events/progression_events.h"
#include "game/data/events/user_events.h"
#include "game/data/utils/game_utils.h"
#include "game/menus/effects/ui_effect_manager.h"
#include "game/menus/equipment/equipment_menu.h"
#include "game/menus/equipment/equipment_menu_item.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/user_manager.h"

REGISTER_COMPONENT(EquipmentDialog);

namespace {

// Real seconds
constexpr float SHINE_DURATION = 0.5f;
constexpr float COUNT_DURATION = 0.3f;

constexpr Color SHORT{1, 0, 0, 1};
constexpr Color ENOUGH{1, 1, 1, 1};

} // namespace

void EquipmentDialog::Describe(Fields& fields) {
    fields.Required("qualityIcons", qualityIcons);
    fields.Action("OnClosePressed", this, &EquipmentDialog::OnClosePressed);
    fields.Action("OnBackgroundPressed", this, &EquipmentDialog::OnBackgroundPressed);
    fields.Action("OnEquipPressed", this, &EquipmentDialog::OnEquipPressed);
    fields.Action("OnUpgradePressed", this, &EquipmentDialog::OnUpgradePressed);
    fields.Action("OnUpgradeMaxPressed", this, &EquipmentDialog::OnUpgradeMaxPressed);
    fields.Action("OnRecyclePressed", this, &EquipmentDialog::OnRecyclePressed);
}

SceneObject& EquipmentDialog::Panel() const {
    return Object().Child("Panel");
}

void EquipmentDialog::OnShow(const EquipmentUiItem& shown) {
    if (!std::exchange(initialized, true)) {
        EventManager::AddListener<Events::User::CoinChange>(this, [this](const auto&) { UpdateIfActive(); });
        EventManager::AddListener<Events::Game::BlueprintsChanged>(this, &EquipmentDialog::UpdateIfActive);
        // Must be read before the first UpdateUi, which resizes the bar: this is the width of a
        // full one.
        initialFillSizeDelta = Panel().Get<RectTransform>("Level/Fill").GetSize();
        itemBackgroundShine = Panel().Get<Shine>("EquipmentBackground/EquipmentItem/Background");
        panelShine = Panel().Get<Shine>("Function/Background/Back");
    }
    data = shown;
    // Shown again while it is open, by a press on its own tile: what changed since the first show still counts.
    if (!std::exchange(open, true)) {
        attackUpgraded = false;
        healthUpgraded = false;
    }
    // Ends a shine left over from an earlier upgrade before the piece is drawn.
    itemBackgroundShine->Stop();
    panelShine->Stop();
    UpdateUi(true);
}

// Covers being disabled without HideEquipmentDialog, so that the next OnShow starts with clear
// stat marks.
void EquipmentDialog::OnDisable() {
    open = false;
}

void EquipmentDialog::UpdateIfActive() {
    // The listeners stay after the dialog closes, so events can reach it while hidden. Skipping
    // them loses nothing, as OnShow redraws everything.
    if (Object().IsActiveInHierarchy()) UpdateUi(false);
}

void EquipmentDialog::UpdateUi(bool updateFunctionNumber) {
    data = data.GetUpdated();
    SceneObject& panel = Panel();
    SceneObject& levelUp = panel.Child("BottomButtons/LevelUpButton");
    SceneObject& levelMax = panel.Child("BottomButtons/MaxLevelButton");
    const bool belowCap = data.level < data.functionMaxLevel;
    panel.Child("Price").SetActive(belowCap);
    panel.Child("MaxLevelReached").SetActive(!belowCap);
    if (!belowCap) {
        levelUp.SetActive(false);
        levelMax.SetActive(false);
    } else if (!levelUp.IsActiveSelf()) {
        // LevelUpButton's own state stands for both buttons. They play the animation only when
        // coming back from hidden; otherwise every coin change would replay it.
        for (SceneObject* button : {&levelUp, &levelMax}) {
            button->SetActive(true);
            Ui::PlayAppearAnimation(*button);
        }
    }

    panel.Get<Text>("Banner/Title").SetText(data.name);
    SceneObject& tile = panel.Child("EquipmentBackground/EquipmentItem");
    tile.Get<EquipmentMenuItem>().Init(data, EquipmentMenuType::EQUIPMENT, false, true);
    tile.SetLocalScale(SCALE);
    panel.Child("Function/AttackIcon").SetActive(data.function == EquipmentFunction::OFFENSIVE);
    panel.Child("Function/HPIcon").SetActive(data.function == EquipmentFunction::DEFENSIVE);
    // Callers that pass false leave the number alone, so a redraw does not overwrite a running
    // count.
    if (updateFunctionNumber) {
        panel.Get<Text>("Function/Number").SetText("+" + std::to_string(data.functionValue));
        lastFunctionNumber = data.functionValue;
    }
    panel.Get<Text>("Level/Description/Text").SetText(data.description);
    panel.Get<Text>("Level/Text").SetText(Format("Level: {0}/{1}", data.level, data.functionMaxLevel));

    const bool equipped = EquipmentManager::Instance().IsEquipped(data.id);
    panel.Get<Text>("BottomButtons/EquipButton/Base/Contents/Text")
        .SetText(equipped
                     ? LocalizationUtils::GetLocalizedString("SecondaryMenus", "equipment-dialog.unequip", "Unequip")
                     : LocalizationUtils::GetLocalizedString("SecondaryMenus", "equipment-dialog.equip", "Equip"));
    ShowPrice();
    panel.Get<Text>("Quality/Text").SetText(data.GetQualityName());
    // The quality's numeric value is the index, so the icons must follow the enum's order.
    panel.Get<Image>("Quality/Base").SetIcon(qualityIcons.at(static_cast<size_t>(data.quality)));

    // The bar is scaled from the stored full width, not the current one, or it would shrink at
    // each redraw. Level 15 of 60 on a 400-wide bar gives 100; a cap of 0 gives an empty bar.
    const float share = data.functionMaxLevel > 0 ? float(data.level) / float(data.functionMaxLevel) : 0;
    panel.Get<RectTransform>("Level/Fill").SetSize({initialFillSizeDelta.x * share, initialFillSizeDelta.y});
}

void EquipmentDialog::ShowPrice() {
    const std::int64_t coins = UserManager::Instance().GetCoin();
    const int blueprints = EquipmentManager::Instance().GetBlueprint(data.category);
    SceneObject& price = Panel().Child("Price");
    Text& coinPrice = price.Get<Text>("CoinPrice");
    coinPrice.SetText(GameUtils::Abbr(coins, true) + "/" + GameUtils::Abbr(data.upgradeCoin, true));
    // Holding exactly the price counts as enough.
    coinPrice.SetColor(coins < data.upgradeCoin ? SHORT : ENOUGH);
    Text& blueprintPrice = price.Get<Text>("BlueprintPrice");
    blueprintPrice.SetText(Format("{0}/{1}", blueprints, data.upgradeBlueprint));
    blueprintPrice.SetColor(blueprints < data.upgradeBlueprint ? SHORT : ENOUGH);
    price.Get<Image>("BlueprintIcon/CategoryIcon").SetIcon(data.categoryIcon);
}

void EquipmentDialog::OnRecyclePressed() {
    EquipmentMenu::Instance().ShowRecycleDialog(data);
}

// Works as a toggle: an equipped piece comes off, another goes on, and then the dialog closes.
// Only weapons are reported to OnWeaponChanged, with UNKNOWN after one is taken off. The stat is
// marked before closing because HideEquipmentDialog hands the marks over.
void EquipmentDialog::OnEquipPressed() {
    EquipmentManager& manager = EquipmentManager::Instance();
    const bool weapon = data.category == EquipmentCategory::WEAPON;
    if (manager.IsEquipped(data.id)) {
        manager.Unequip(data.id);
        AudioManager::Sfx().Play("game", "unequip");
        if (weapon) EquipmentMenu::Instance().OnWeaponChanged(EquipmentType::UNKNOWN);
    } else {
        manager.Equip(data.id);
        AudioManager::Sfx().Play("game", "equip");
        if (weapon) EquipmentMenu::Instance().OnWeaponChanged(data.type);
    }
    MarkStat();
    HideEquipmentDialog();
}

// A shortage of coins opens the pop-up that sells them, even when blueprints are short as well.
void EquipmentDialog::Upgrade(bool max) {
    EquipmentManager& manager = EquipmentManager::Instance();
    // When the upgrade is not possible but neither coins nor blueprints are short, the press does
    // nothing.
    if (manager.IsUpgradePossible(data.id)) {
        if (max)
            manager.UpgradeMax(data.id);
        else
            manager.Upgrade(data.id);
        MarkStat();
        // Comes before the animation, since it refreshes the record whose functionValue the count
        // runs to.
        UpdateUi(false);
        PlayUpgradeAnimation();
    } else if (!manager.IsUpgradeCoinSufficient(data.id)) {
        UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::COIN, manager.GetUpgradeCoin(data.id));
    } else if (!manager.IsUpgradeBlueprintSufficient(data.id)) {
        UiManager::Instance().ShowToastMessage(
            LocalizationUtils::GetLocalizedString("Messages", "toast.not-enough-blueprints", "Not enough Blueprints!"));
    }
}

// Every function other than DEFENSIVE counts as attack. A mark stays set until OnShow opens the
// dialog afresh.
void EquipmentDialog::MarkStat() {
    if (data.function == EquipmentFunction::DEFENSIVE)
        healthUpgraded = true;
    else
        attackUpgraded = true;
}

void EquipmentDialog::PlayUpgradeAnimation() {
    SceneObject& panel = Panel();
    Text& number = panel.Get<Text>("Function/Number");
    UiEffectManager& effects = UiEffectManager::Instance();
    effects.PunchScale(number.Object());
    effects.PunchScale(panel.Child("EquipmentBackground/EquipmentItem/Level"));
    panelShine->Play(SHINE_DURATION);
    // Counts from the stored number to the new one, so 100 to 110 reads "+105" halfway. The lambda
    // reads data at each step, so a redraw that brings a newer record moves the goal without
    // restarting the count.
    effects.AnimateCountText(
        number, lastFunctionNumber, [this] { return std::int64_t(data.functionValue); }, COUNT_DURATION, "+");
    // Set at once, not when the count ends: a second upgrade during the count from 100 to 110
    // starts at 110, not at the number on screen.
    lastFunctionNumber = data.functionValue;
    itemBackgroundShine->Play(SHINE_DURATION);
}

void EquipmentDialog::HideEquipmentDialog() {
    open = false;
    UiManager::Instance().Hide(*this, true, true);
    EquipmentMenu::Instance().OnDialogClosedAfterStatChange(attackUpgraded, healthUpgraded);
    itemBackgroundShine->Stop();
    panelShine->Stop();
}
