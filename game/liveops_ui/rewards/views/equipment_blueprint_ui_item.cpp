/*
 * Shows a count of blueprints with the icon of their equipment category, and builds the texts
 * around the category's name. Both ways of filling the view end in the two-argument Init, which
 * stores the category that GetTitle and GetDescription read later. UNKNOWN stands for a random
 * category and has its own texts.
 */
#include "game/liveops_ui/rewards/views/equipment_blueprint_ui_item.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/core/localization/localization_utils.h"
#include "game/data/utils/game_utils.h"
#include "game/progression/equipment/equipment_manager.h"

REGISTER_COMPONENT(EquipmentBlueprintUiItem);

namespace {

std::string CategoryToLocalizationKey(EquipmentCategory category) {
    return "category." + GameUtils::NameToLocalizationKey(EnumName(category));
}

// "Weapon" for WEAPON.
std::string CategoryToName(EquipmentCategory category) {
    // Keeps the first capital and takes the rest from the lower-case key, so the name must not be
    // empty.
    const std::string name = EnumName(category);
    return name.front() + GameUtils::NameToLocalizationKey(name).substr(1);
}

} // namespace

std::string EquipmentBlueprintUiItem::CategoryToLocalizedName(EquipmentCategory category) {
    // UNKNOWN skips the table and gives its plain name; the title and description handle that
    // category before they get here.
    if (category == EquipmentCategory::UNKNOWN) return CategoryToName(category);
    return LocalizationUtils::GetLocalizedString("Equipment", CategoryToLocalizationKey(category),
                                                 CategoryToName(category));
}

void EquipmentBlueprintUiItem::InitInternal(const Item& item) {
    Init(item.As<BlueprintItem>().equipmentCategory, item.count);
}

void EquipmentBlueprintUiItem::Init(EquipmentCategory shown, int count) {
    SetHalo(false);
    // Stored before the icon is fetched, since the next line reads the member and not the
    // parameter.
    category = shown;
    Object().Get<Image>("Center/BlueprintIcon/CategoryIcon").SetIcon(EquipmentManager::GetCategoryIcon(category));
    SetCount(std::to_string(count));
}

std::string EquipmentBlueprintUiItem::GetTitle() const {
    const std::string type = category == EquipmentCategory::UNKNOWN
                                 ? LocalizationUtils::GetLocalizedString("Items", "blueprint.random", "Random")
                                 : CategoryToLocalizedName(category);
    // The category's name goes in twice: joined into the fallback, such as "Weapon Blueprints",
    // and as the argument "type" for the localized entry.
    return LocalizationUtils::GetLocalizedString("Items", "blueprint.title", type + " Blueprints", Named("type", type));
}

std::string EquipmentBlueprintUiItem::GetDescription() const {
    if (category == EquipmentCategory::UNKNOWN)
        return LocalizationUtils::GetLocalizedString("Items", "blueprint.random-description",
                                                     "Used to level up equipment");
    const std::string type = CategoryToLocalizedName(category);
    return LocalizationUtils::GetLocalizedString("Items", "blueprint.description",
                                                 "Used to level up " + type + " equipment", Named("type", type));
}
