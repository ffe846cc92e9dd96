/*
 * Stateless helpers that switch a card's child, write one of its texts or run the action of a buy
 * method.
 */
#include "game/liveops_ui/shop/shop_card.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/data/utils/game_utils.h"

#include <functional>

namespace ShopCard {

void Show(SceneObject& self, std::string_view path, bool shown) {
    GameUtils::SetActive(self.Child(path), shown);
}

void SetText(SceneObject& self, std::string_view path, std::string text) {
    self.Get<Text>(path).SetText(std::move(text));
}

void Press(const ShopBuyMethod& method) {
    // Calls a copy, so the action stays alive even if it replaces the record that holds it. An
    // empty action does nothing.
    if (method.pressed) std::function<void()>(method.pressed)();
}

} // namespace ShopCard
