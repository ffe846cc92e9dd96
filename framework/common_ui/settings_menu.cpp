#include "framework/common_ui/settings_menu.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_to_content.h"
#include "framework/common_ui/offer_rules.h"
#include "framework/core/debug/debug_console.h"
#include "framework/services/ads/ad_manager.h"

REGISTER_COMPONENT(SettingsMenu);

// The panel's layout closes the gap that the row leaves. A row that the template has is otherwise left alone: its
// NoAdsButton hides it once the pack is owned.
void SettingsMenu::ShowOwnRows() {
    if (AdManager::AreAdsEnabled() && OfferRules::CanOfferNoAds()) return;
    SceneObject& panel = Object().Child("Panel");
    panel.Child("NoAdsButton").SetActive(false);
    if (auto* layout = panel.Find<LayoutGroup>()) layout->SetEnabled(true);
    if (auto* fitter = panel.Find<SizeToContent>()) fitter->SetEnabled(true);
}

void SettingsMenu::OpenConsole() {
    if (!DebugConsole::IsVisible()) DebugConsole::Show();
}
