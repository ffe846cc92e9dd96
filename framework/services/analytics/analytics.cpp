/*
 * Fans each event out to the registered providers through CallForEachProvider, which checks the
 * gate and isolates failures. The named helpers for buttons, sharing, gems and purchases build on
 * the general events by filling in fixed category names. Providers join the list through
 * AddProvider, and their Init runs later as a step of the loading queue, so they should be
 * registered before that step.
 */
#include "framework/services/analytics/analytics.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/services/analytics/analytics_extensions_base.h"
#include "framework/services/analytics/analytics_provider_interface.h"

#include <array>

namespace {

using Provider = IAnalyticsProviderInterface;

// By Analytics::GemSource.
constexpr std::array GEM_SOURCE_IDS{"IAP", "LevelReward", "ChallengeReward", "Bonus",   "BonusAd",
                                    "Ad",  "Chest",       "Social",          "Roulette"};

AppStatic<std::vector<Ref<Provider>>> providers;

// The operation is a pointer to a Provider member function. The arguments are passed as const
// references, so each provider receives the same values.
template <class Operation, class... Arguments>
void CallForEachProvider(Operation operation, const Arguments&... arguments) {
    // Without an extensions component the gate counts as open. Provider initialisation passes
    // through this gate too.
    if (AnalyticsExtensionsBase::Exists() && !AnalyticsExtensionsBase::Instance().IsAnalyticsActive()) return;
    // An index, not an iterator, because a provider added during a call may reallocate the vector.
    // The size is read again on each pass, so such a provider is reached as well.
    for (std::size_t i = 0; i < providers->size(); ++i) {
        const Ref<Provider> provider = (*providers)[i];
        try {
            std::invoke(operation, *provider, arguments...);
        } catch (const std::exception& failure) {
            // The reference can yield null, and typeid on a dereferenced null pointer would throw
            // std::bad_typeid out of this handler.
            const Provider* culprit = provider.Get();
            Log::Error(Format("Error sending event for provider \"{0}\": {1}",
                              culprit ? TypeName(typeid(*culprit)) : "null", failure.what()));
        }
    }
}

// The flow alone tells earning from spending; the amount keeps its sign. As a float it is exact
// for whole numbers up to 16,777,216.
void SendGemFlow(Analytics::ResourceFlowType flow, int amount, const std::string& itemId) {
    CallForEachProvider(&Provider::SendResourceEvent, flow, "Gem", static_cast<float>(amount), "Default", itemId);
}

// The event value is fetched before the gate is asked, so it is computed even when nothing is
// delivered.
void SendIapStep(const std::string& itemId, const std::string& cartType, const std::string& step) {
    Analytics::SendCustomEvent({"Monetization", "Iap", itemId, cartType, step},
                               AnalyticsExtensionsBase::Instance().GetIapEventValue());
}

} // namespace

REGISTER_COMPONENT(Analytics);

void Analytics::Start() {
    ResourceManager::AddToLoadingQueue(this, &Analytics::Init, ResourceManager::HIGHEST_PRIORITY);
}

void Analytics::Init() {
    // An empty list is checked only here; a later send would simply loop zero times.
    VDebug::Assert(!providers->empty(), "No analytics providers present");
    CallForEachProvider(&Provider::Init);
}

void Analytics::AddProvider(Provider& provider) {
    // There is no check for duplicates: a provider added twice would receive each event twice.
    providers->emplace_back(&provider);
}

void Analytics::SendCustomEvent(const EventParts& parts, int value) {
    CallForEachProvider(&Provider::SendCustomEvent, parts, value);
}

void Analytics::SendProgressionEvent(ProgressionStatus status, const EventParts& parts, int value) {
    CallForEachProvider(&Provider::SendProgressionEvent, status, parts, value);
}

void Analytics::SendJourneyEvent(const std::string& name) {
    CallForEachProvider(&Provider::SendJourneyEvent, name);
}

void Analytics::SendQueryEvent(const std::string& queryName, const std::string& stateName) {
    CallForEachProvider(&Provider::SendQueryEvent, queryName, stateName);
}

void Analytics::SendRedFlagEvent(const std::string& name, const std::string& type) {
    CallForEachProvider(&Provider::SendRedFlagEvent, name, type);
}

void Analytics::SendError(const std::string& message) {
    CallForEachProvider(&Provider::SendError, message);
}

void Analytics::SendRewardedAdStart(const std::string& zoneName) {
    CallForEachProvider(&Provider::SendRewardedAdStart, zoneName);
}

void Analytics::SendRewardedAdFinish(const std::string& zoneName) {
    CallForEachProvider(&Provider::SendRewardedAdFinish, zoneName);
}

void Analytics::SendInterstitialAdStart() {
    CallForEachProvider(&Provider::SendInterstitialAdStart);
}

void Analytics::SendCustomAdImpressionEvent(const std::string& zoneName, AdZoneType adZoneType,
                                            const std::string& currency, Money revenue) {
    CallForEachProvider(&Provider::SendCustomAdImpressionEvent, zoneName, adZoneType, currency, revenue);
}

void Analytics::SendButtonPressed(const std::string& name) {
    SendCustomEvent({"UI", "Button", name}, 1);
}

void Analytics::SendScreenTime(const std::string& name, float seconds) {
    // The fraction is cut off, not rounded: 59.9 seconds are sent as 59.
    SendCustomEvent({"UI", "ScreenTime", name}, static_cast<int>(seconds));
}

void Analytics::SendShare() {
    SendCustomEvent({"Social", "Share"}, 1);
}

void Analytics::SendInstagram() {
    SendCustomEvent({"Social", "Instagram"}, 1);
}

void Analytics::SendPreferenceChange(const std::string& preference, const std::string& value) {
    SendCustomEvent({"Preferences", preference, value}, 1);
}

void Analytics::SendEarnGems(int amount, GemSource source) {
    // The enum value is the index into GEM_SOURCE_IDS, so both must keep the same order: CHEST is
    // 6 and gives "Chest". A value past the end sends nothing, and a negative one becomes a huge
    // index and is dropped too.
    const auto index = static_cast<std::size_t>(source);
    if (index < GEM_SOURCE_IDS.size()) SendGemFlow(ResourceFlowType::SOURCE, amount, GEM_SOURCE_IDS[index]);
}

void Analytics::SendSpendGems(int amount, GemSink sink) {
    // Any other sink is ignored, so a new one needs its own item id here.
    if (sink == GemSink::SKIN) SendGemFlow(ResourceFlowType::SINK, amount, "Skin");
}

void Analytics::SendIapStart(const std::string& /*itemType*/, const std::string& itemId, const std::string& cartType) {
    SendIapStep(itemId, cartType, "Start");
}

void Analytics::SendIapSuccess(const std::string& itemType, const std::string& itemId, const std::string& cartType,
                               const std::string& currency, Money price) {
    // A success produces two events: the step, which completes the series begun by SendIapStart,
    // and the purchase itself, which alone carries the price, currency and item type.
    SendIapStep(itemId, cartType, "Success");
    CallForEachProvider(&Provider::SendIap, currency, price, itemType, itemId, cartType);
}

void Analytics::SendIapFail(const std::string& /*itemType*/, const std::string& itemId, const std::string& cartType) {
    SendIapStep(itemId, cartType, "Fail");
}
