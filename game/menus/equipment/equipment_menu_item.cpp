/*
 * Draws one equipment tile for the equipment tab, the merge page and the rewards. Both ways in end
 * in the public Init, which copies the item into `data` and then runs the steps that bind the
 * press and set icons, quality, badges, numbers and merge state. Tiles are pooled, so each step
 * also switches off what it does not need, or a reused tile would still show parts of its former
 * item. A press leads to EquipmentMenu or MergeMenu, depending on the mode given to Init.
 */
#include "game/menus/equipment/equipment_menu_item.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/skin/palette.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops_ui/rewards/views/equipment_blueprint_ui_item.h"
#include "game/liveops_ui/rewards/views/item_darker.h"
#include "game/menus/equipment/equipment_menu.h"
#include "game/menus/equipment/merge_menu.h"
#include "game/menus/equipment/upgrade_notification.h"
#include "game/menus/shell/ui_manager.h"
#include "game/menus/shell/ui_notification.h"
#include "game/progression/equipment/equipment_manager.h"

REGISTER_COMPONENT(EquipmentMenuItem);

namespace {

constexpr float LEVEL_FONT_SIZE = 20;
constexpr float LARGE_LEVEL_FONT_SIZE = 24;

std::string PaletteOf(EquipmentQuality quality) {
    // Anything outside this range has no palette of its own and takes the neutral one; the test
    // relies on NORMAL and LEGEND being the ends of the enum's run of qualities.
    if (quality < EquipmentQuality::NORMAL || quality > EquipmentQuality::LEGEND) return "resource";
    return GameUtils::NameToLocalizationKey(EnumName(quality));
}

// Each mode looks at its own flag only: a better piece is marked on the equipment tab but not on
// the merge page, and a possible merge the other way round.
UiNotification::Notification BadgeFor(const EquipmentUiItem& tile, EquipmentMenuType mode) {
    using enum UiNotification::Notification;
    if (tile.isNotificationDisabled) return NONE;
    if (mode == EquipmentMenuType::EQUIPMENT && tile.isBetterThanEquipped) return EQUIPMENT;
    return mode == EquipmentMenuType::MERGE && tile.isMergePossible ? DEFAULT : NONE;
}

} // namespace

Color EquipmentMenuItem::GetQualityColor(EquipmentQuality quality) {
    return Palette::Get(PaletteOf(quality)).base;
}

void EquipmentMenuItem::Describe(Fields& fields) {
    IRewardUiItem::Describe(fields);
    fields.Reference("unknownEquipmentIcon", unknownEquipmentIcon, "icon");
    fields("slotBackground", slotBackground);
}

// The way in for rewards. A material carries its count, while a piece is described by type and
// quality alone. Callbacks are off, so a tile in a reward does not open the dialog.
void EquipmentMenuItem::InitInternal(const Item& item) {
    const EquipmentItem& piece = item.As<EquipmentItem>();
    const EquipmentManager& manager = EquipmentManager::Instance();
    Init(piece.isMaterial
             ? manager.GetRewardUpgradeMaterialUiItem(piece.equipmentCategory, piece.equipmentQuality, piece.count)
             : manager.GetRewardEquipmentUiItem(piece.equipmentType, piece.equipmentQuality),
         EquipmentMenuType::EQUIPMENT, false, false);
}

void EquipmentMenuItem::Init(const EquipmentUiItem& shown, EquipmentMenuType mode, bool large, bool addCallbacks) {
    Object().SetLocalScale(1);
    SetHalo(false);
    // Must come before the steps below, which take no item and read `data`.
    data = shown;
    BindPress(mode, addCallbacks);
    ShowIcons();
    ShowQuality();
    ShowBadges(mode);
    ShowNumbers(large);
    ShowMergeState();
}

std::string EquipmentMenuItem::GetTitle() const {
    // Three cases: an empty tile has no title, a definite piece has its own name, and a generic
    // one is called "Random" and its category, or "Random Equipment" when it has none.
    if (IsEmpty()) return "";
    // The refund and reward screens that open over these two pages show no names.
    if (!IsGeneric())
        return EquipmentMenu::Instance().IsShowing() || MergeMenu::Instance().IsShowing() ? "" : data.name;
    const std::string type = HasCategory()
                                 ? EquipmentBlueprintUiItem::CategoryToLocalizedName(data.category)
                                 : LocalizationUtils::GetLocalizedString("Items", "equipment.any", "Equipment");
    return LocalizationUtils::GetLocalizedString("Items", "equipment.random-title", "Random " + type,
                                                 Named("type", type));
}

// An empty slot or placeholder takes presses and does nothing with them.
void EquipmentMenuItem::BindPress(EquipmentMenuType mode, bool addCallbacks) {
    auto& onClick = Object().Get<Button>().onClick;
    // A pooled tile still has the listener of its last use; without this, one press would act
    // twice.
    onClick.RemoveAllListeners();
    if (!addCallbacks || data.id == 0) return;
    // The callback reads `data` when it is pressed, so it passes on the item that the tile shows
    // at that time.
    if (mode == EquipmentMenuType::EQUIPMENT)
        onClick.AddListener(this, [this] { EquipmentMenu::Instance().ShowEquipmentDialog(data); });
    else if (mode == EquipmentMenuType::MERGE)
        onClick.AddListener(this, &EquipmentMenuItem::OnMergeMenuItemPressed);
}

void EquipmentMenuItem::OnMergeMenuItemPressed() {
    // A material can be chosen even without a next step; any other piece without one gets only the
    // message.
    if (data.isMaterial || data.hasNextForMerge) return MergeMenu::Instance().EquipmentSelected(*this);
    UiManager::Instance().ShowToastMessage(
        LocalizationUtils::GetLocalizedString("Messages", "toast.max-grade", "Max quality and grade reached!"));
}

// A tile has a picture of its own with the category in its corner, or else the category in its middle.
void EquipmentMenuItem::ShowIcons() {
    // A definite piece has a picture, and so has a random one of no category, which gets the
    // unknown icon below. A slot, or a random piece of a known category, shows the category in the
    // middle instead.
    const bool hasPicture = !IsSlot() && (!IsGeneric() || !HasCategory());
    Image& icon = Object().Get<Image>("Icon");
    icon.SetEnabled(hasPicture);
    icon.SetIcon(HasCategory() ? data.icon : unknownEquipmentIcon);
    Object().Child("Type").SetActive(hasPicture);

    Image& middle = Object().Get<Image>("Center/CategoryIcon");
    middle.Object().SetActive(!hasPicture && !data.isMaterial);
    // White puts back the icon's own colors on a tile that was a tinted slot before.
    middle.SetColor(IsSlot() ? slotBackground : Color{1, 1, 1, 1});
    Object().Child("Background/MaterialBackground").SetActive(data.isMaterial);

    // All three get the category's icon, whether they are visible or not; the switches above
    // decide which are seen.
    for (const char* path : {"Type/Center/Icon", "Center/CategoryIcon", "Background/MaterialBackground/Icon"})
        Object().Get<Image>(path).SetIcon(data.categoryIcon);
}

void EquipmentMenuItem::ShowQuality() {
    Object().Child("Background").SetActive(!IsSlot());
    Object().Child("EmptyBackground").SetActive(IsSlot());
    Object().Child("Grade").SetActive(data.grade > 0);
    Object().Child("SGrade").SetActive(data.special);

    const std::string palette = PaletteOf(data.quality);
    for (const char* path : {"Background", "Type/Center"}) Object().Get<Box>(path).SetPalette(palette);
    Object().Get<Image>("Grade/Base").SetPalette(palette);
}

void EquipmentMenuItem::ShowBadges(EquipmentMenuType mode) {
    // Only a worn piece on the equipment tab gets the upgrade mark. It takes the place of the
    // other badge, so the two never show together.
    const bool upgradable = mode == EquipmentMenuType::EQUIPMENT && !data.isNotificationDisabled &&
                            data.isUpgradePossible && data.isEquipped;
    Object().Get<UpgradeNotification>("UpgradeNotification").SetActive(upgradable);
    Object()
        .Get<UiNotification>("Notification")
        .SetNotification(upgradable ? UiNotification::Notification::NONE : BadgeFor(data, mode));
}

void EquipmentMenuItem::ShowNumbers(bool large) {
    Text& level = Object().Get<Text>("Level");
    // The text is emptied and not skipped, so that a level from the tile's last use does not stay.
    // Level 7 reads "Lv.7", and level 0 shows nothing.
    level.SetText(HasCategory() && !IsEmpty() && data.level != 0 ? Format("Lv.{0}", data.level) : "");
    level.SetFontSize(large ? LARGE_LEVEL_FONT_SIZE : LEVEL_FONT_SIZE);
    level.Object().SetLocalScale(1);

    Object().Get<Text>("Grade/Text").SetText(std::to_string(data.grade));
    Object().Child("Count").SetActive(data.aggregatedUpgradeMaterial);
    // Only a tile that stands for a whole stack of materials shows a number; the others clear it.
    SetCount(data.aggregatedUpgradeMaterial ? std::to_string(data.upgradeMaterialCount) : "");
}

// Locked and selected tiles are both darkened, but only locked ones stop taking presses. A
// selected tile that is not locked stays pressable and has the check mark as well.
void EquipmentMenuItem::ShowMergeState() {
    const bool locked =
        data.isMergeLocked || data.isMergeSelectionLocked || data.itemType == EquipmentUiItemType::MERGE_SLOT;
    // The path "." is the tile itself; the grade and the type corner have darkeners of their own
    // and must be set along with it.
    for (const char* path : {".", "Grade", "Type"})
        Object().Get<ItemDarker>(path).SetDarkMask(locked || data.isMergeSelected);
    SetButton(!locked);
    Object().Child("CheckMark").SetActive(data.isMergeSelected);
}

// The button and the animation are separate components, and are switched together so that a locked
// tile neither acts nor animates.
void EquipmentMenuItem::SetButton(bool pressable) {
    Object().Get<Button>().SetInteractable(pressable);
    Object().Get<AnimatedUiElement>().SetEnabled(pressable);
}
