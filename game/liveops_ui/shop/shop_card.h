// What the shop's cards share. They find their parts by fixed child paths (see data/templates/shop/shop.xml), take
// their texts from the main menu's table, and a press only calls the action that their record carries.
#pragma once

#include "framework/core/localization/localization_utils.h"
#include "game/data/ui/shop_ui_data.h"

#include <string>
#include <string_view>

class SceneObject;

namespace ShopCard {

std::string Localized(std::string_view key, std::string_view fallback, const auto&... arguments) {
    return LocalizationUtils::GetLocalizedString("MainMenu", key, fallback, arguments...);
}

void Show(SceneObject& self, std::string_view path, bool shown);
void SetText(SceneObject& self, std::string_view path, std::string text);
void Press(const ShopBuyMethod& method);

} // namespace ShopCard
