// The keys of the sample of the ready-made screens (playtest --kit). Elsewhere they read 0, false or empty.

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "framework/common_ui/ad_bar.h"
#include "framework/services/ads/ad_manager.h"
#include "kit/sample/sample_wallet.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"
#include "tools/playtest/driver/visible_interface.h"

namespace {

const StateKey KIT_GEMS("kitGems", [](Playtest& playtest) -> StateValue {
    return playtest.IsRunning() && SampleWallet::Exists() ? SampleWallet::Instance().Gems() : 0.0;
});

const StateKey NO_ADS("noAds", [](Playtest& playtest) -> StateValue {
    return playtest.IsRunning() && AdManager::Exists() && AdManager::IsNoAdsOwned();
});

// Whether the bar that keeps room for the banner is showing.
const StateKey AD_BAR("adBar", [](Playtest& playtest) -> StateValue {
    return playtest.IsRunning() && !Scene::Current().FindComponents<AdBar>(Search::ACTIVE_ONLY).empty();
});

// The buttons that can be seen, as "Parent/Name", in the order of drawing.
const StateKey BUTTONS("buttons", [](Playtest& playtest) -> StateValue {
    StateList names;
    if (!playtest.IsRunning()) return names;
    const VisibleInterface visible;
    for (const SceneObject* target : visible.Targets()) {
        if (!target->Find<Button>()) continue;
        const SceneObject* parent = target->Parent();
        names.push_back((parent ? parent->Name() + "/" : std::string()) + target->Name());
    }
    return names;
});

// What the device's stand-ins did in place of the outside world: shares, opened pages, notifications.
const StateKey JOURNAL("journal", [](Playtest& playtest) -> StateValue {
    const auto& lines = playtest.host.services.Journal().Lines();
    return StateList(lines.begin(), lines.end());
});

// How often each address has been opened: "opened.market://details?id=org.example.velmora.kit".
const StateKey OPENED("opened", [](Playtest& playtest) -> StateValue {
    constexpr std::string_view OPEN = "open ";
    StateMap counts;
    for (const std::string& line : playtest.host.services.Journal().Lines()) {
        if (line.starts_with(OPEN)) ++counts[line.substr(OPEN.size())];
    }
    return counts;
});

const StateKey SHARED("shared", [](Playtest& playtest) -> StateValue {
    const auto& lines = playtest.host.services.Journal().Lines();
    return double(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("share "); }));
});

} // namespace
