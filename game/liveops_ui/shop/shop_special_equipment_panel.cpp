/*
 * Copies a crate record, writes its gem prices, guarantee counts and name into the panel, and
 * hands the matching price to Press when a button is pressed. Init must run before either button
 * is used, because the handlers read the stored record; until then the assertion stops them.
 */
#include "game/liveops_ui/shop/shop_special_equipment_panel.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "framework/core/logging/v_debug.h"
#include "game/liveops_ui/shop/shop_card.h"

REGISTER_COMPONENT(ShopSpecialEquipmentPanel);

namespace {

// "Get ... in 1 open", "... in 2 opens".
std::string Opens(int count) {
    return Format("{0} open{1}", count, count >= 2 ? "s" : "");
}

} // namespace

using namespace ShopCard;

void ShopSpecialEquipmentPanel::Describe(Fields& fields) {
    fields.Action("OnX1Pressed", this, &ShopSpecialEquipmentPanel::OnX1Pressed);
    fields.Action("OnX10Pressed", this, &ShopSpecialEquipmentPanel::OnX10Pressed);
}

void ShopSpecialEquipmentPanel::Init(const ShopSpecialCrateUiData& crate) {
    // A copy, so the handlers still have their prices after the caller's record is gone.
    data = crate;
    SceneObject& top = Object().Child("TopStroke");
    SetText(top, "BottomButtons/GemButton1/Base/Contents2/Text", Format("x{0}", crate.x1Gem.count));
    SetText(top, "BottomButtons/GemButton10/Base/Contents2/Text", Format("x{0}", crate.x10Gem.count));
    // Scans the reward rows for an excellent piece with the asked special flag. A later match
    // overwrites an earlier one, and no match gives 0: with matching rows at 7 and then 4, the
    // panel counts 4.
    const auto last = [&](bool special) {
        int left = 0;
        for (const ShopSpecialCrateUiData::PossibleReward& row : crate.possibleRewards)
            if (row.reward.quality == EquipmentQuality::EXCELLENT && row.reward.special == special)
                left = row.currentGuarantee;
        return left;
    };
    const int excellent = last(false);
    const int special = last(true);
    // The localized text gets both the bare number and the finished phrase, such as 7 and "7
    // opens".
    SetText(top, "NextGroup/NextExcellentText",
            Localized("shop.special-supplies-count-excellent",
                      "Get <color=#cf56dd>Excellent</color> in " + Opens(excellent), Named("times", excellent),
                      Named("opens", Opens(excellent))));
    SetText(top, "NextGroup/NextSpecialExcellentText",
            Localized("shop.special-supplies-count-special-excellent",
                      "Get <color=#cf56dd>Special Excellent</color> in " + Opens(special), Named("times", special),
                      Named("opens", Opens(special))));
    SetText(top, "Title/Text", crate.name);
}

void ShopSpecialEquipmentPanel::OnX1Pressed() {
    if (VDebug::Assert(data.has_value(), "Special crate data is null")) Press(data->x1Gem);
}

void ShopSpecialEquipmentPanel::OnX10Pressed() {
    if (VDebug::Assert(data.has_value(), "Special crate data is null")) Press(data->x10Gem);
}
