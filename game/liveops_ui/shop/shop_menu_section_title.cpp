/*
 * Plays a half-second shine on the title's "Base" child, and stops any shine left there whenever
 * the title is enabled again.
 */
#include "game/liveops_ui/shop/shop_menu_section_title.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/shine.h"

REGISTER_COMPONENT(ShopMenuSectionTitle);

namespace {

constexpr float SHINE_SECONDS = 0.5f;

} // namespace

void ShopMenuSectionTitle::Shine() {
    Object().Get<::Shine>("Base").Play(SHINE_SECONDS);
}

void ShopMenuSectionTitle::OnEnable() {
    if (auto* shine = Object().Child("Base").Find<::Shine>()) shine->Stop();
}
