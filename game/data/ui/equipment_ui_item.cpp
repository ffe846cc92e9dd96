/*
 * Turns a quality into its localization key and that key into the name shown, with "N/A" passed as
 * the fallback text.
 */
#include "game/data/ui/equipment_ui_item.h"

#include "engine/core/strings.h"
#include "framework/core/localization/localization_utils.h"

std::string EquipmentUiItem::GetQualityNameKey(EquipmentQuality quality) {
    return IsDeclared(quality) ? "quality." + Strings::ToLower(EnumName(quality)) : "";
}

std::string EquipmentUiItem::GetQualityName(EquipmentQuality quality, int grade) {
    const std::string name = LocalizationUtils::GetLocalizedString("Equipment", GetQualityNameKey(quality), "N/A");
    // Grade 0 is the plain quality, so no number follows the name.
    return grade == 0 ? name : name + " " + std::to_string(grade);
}
