// The keys of the sample of the ready-made screens (playtest --kit). Elsewhere they read 0, false or empty.

#include <algorithm>

#include "framework/services/ads/ad_manager.h"
#include "kit/sample/sample_wallet.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

namespace {

const StateKey KIT_GEMS("kitGems", [](Playtest& playtest) -> StateValue {
    return playtest.IsRunning() && SampleWallet::Exists() ? SampleWallet::Instance().Gems() : 0.0;
});

const StateKey NO_ADS("noAds", [](Playtest& playtest) -> StateValue {
    return playtest.IsRunning() && AdManager::Exists() && AdManager::IsNoAdsOwned();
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
