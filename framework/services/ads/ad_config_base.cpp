/*
 * Resolves ad settings from remote configuration and falls back on what the virtual GetDefault
 * methods return, so a game's override applies while no remote value is set. Times pass through
 * GetWholeSeconds. Lists of letters pass through GetLetters, whose empty result tells the caller
 * to use the default.
 */
#include "framework/services/ads/ad_config_base.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/services/remote_config/remote_config_manager.h"

namespace {

// A remote value that reads "none" counts as unset too, and brings the default back.
constexpr std::string_view UNSET = "none";
const std::vector DEFAULT_INTERSTITIAL_ORDER{AdTypes::InterstitialType::BANNER, AdTypes::InterstitialType::VIDEO};

// The default is cut to an int on its way in, so an override that returns 2.5 is passed on as 2.
float GetWholeSeconds(std::string_view key, float defaultValue) {
    return static_cast<float>(RemoteConfigManager::GetInt(key, static_cast<int>(defaultValue)));
}

// Empty when the value is not set.
std::string GetLetters(std::string_view key) {
    const std::string letters = RemoteConfigManager::GetString(key, UNSET);
    return letters == UNSET ? "" : letters;
}

} // namespace

REGISTER_COMPONENT(AdConfigBase);

float AdConfigBase::GetInterstitialAdInterval() const {
    return GetWholeSeconds("inter-interval", GetDefaultInterstitialAdInterval());
}

float AdConfigBase::GetRewardedAdInterstitialSilenceTime() const {
    return GetWholeSeconds("inter-silence", GetDefaultRewardedAdInterstitialSilenceTime());
}

float AdConfigBase::GetManualBannerRefreshInterval() const {
    return GetWholeSeconds("banner-interval", GetDefaultManualBannerRefreshInterval());
}

// Letters add up as flags, in any order: "se" gives 1 | 2 = 3. Other letters are skipped, so a set
// value without a known letter gives NONE, not the default.
int AdConfigBase::GetInterstitialLocations() const {
    const std::string letters = GetLetters("inter-location");
    if (letters.empty()) return GetDefaultInterstitialLocations();
    int locations = NONE;
    for (const char letter : letters) {
        if (letter == 's') locations |= SCENE_START;
        if (letter == 'e') locations |= LEVEL_END;
        if (letter == 'm') locations |= MANUAL;
    }
    return locations;
}

// Order and repeats are kept: "vbv" gives VIDEO, BANNER, VIDEO.
std::vector<AdTypes::InterstitialType> AdConfigBase::GetInterstitialOrder() const {
    std::vector<InterstitialType> order;
    for (const char letter : GetLetters("inter-order")) {
        if (letter == 'b' || letter == 'v')
            order.push_back(letter == 'b' ? InterstitialType::BANNER : InterstitialType::VIDEO);
        else
            Log::Error(Format("Encountered unexpected character '{0}' in remote config for interstitial order.",
                              std::string(1, letter)));
    }
    if (order.empty()) order = GetDefaultInterstitialOrder();
    // A game's override may itself return an empty list; this second fallback keeps the result
    // from being empty.
    return order.empty() ? DEFAULT_INTERSTITIAL_ORDER : order;
}

std::vector<AdTypes::InterstitialType> AdConfigBase::GetDefaultInterstitialOrder() const {
    return DEFAULT_INTERSTITIAL_ORDER;
}
