/*
 * Passes analytics calls on to the platform's analytics service, which is looked up through the
 * host at each use. Enums are converted to the service's own, prices are cut down from micros, and
 * an ad impression is written out as JSON. Calls without a matching service method meet in
 * SendCustomEvent, which makes one name of their parts. The one thing remembered is whether Init
 * has run.
 */
#include "game/services/analytics/game_analytics_interface.h"

#include "engine/app/engine.h"
#include "engine/assets/data_node.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/platform/host.h"
#include "engine/platform/services/analytics_service.h"
#include "engine/platform/services/services.h"
#include "framework/services/engagement/playtime_manager.h"

#include <stdexcept>
#include <utility>

namespace {

// A currency unit is 1,000,000 micros or 100 minor units, so one minor unit is 10,000 micros.
constexpr std::int64_t MICROS_PER_MINOR_UNIT = 10'000;
constexpr const char* IMPRESSION_VERSION = "1.0";
constexpr const char* NETWORK_CLASS_NAME = "com.google.ads.mediation.admob.AdMobAdapter";

AnalyticsService& Service() {
    return Engine::GetHost().GetServices().Analytics();
}

int Playtime() {
    return PlaytimeManager::Instance().GetWholePlaytimeSeconds();
}

// The switch has no default, so a compiler can warn when a new status lacks a case.
AnalyticsService::Progression Convert(AnalyticsTypes::ProgressionStatus status) {
    switch (status) {
    case AnalyticsTypes::ProgressionStatus::START: return AnalyticsService::Progression::START;
    case AnalyticsTypes::ProgressionStatus::WIN: return AnalyticsService::Progression::COMPLETE;
    case AnalyticsTypes::ProgressionStatus::FAIL: return AnalyticsService::Progression::FAIL;
    }
    // Only a value outside the cases gets here. It is logged, and the event still goes out, as a
    // failure.
    Log::Error(Format("Could not convert progression status {0} to GA", static_cast<int>(status)));
    return AnalyticsService::Progression::FAIL;
}

AnalyticsService::Flow Convert(AnalyticsTypes::ResourceFlowType flowType) {
    switch (flowType) {
    case AnalyticsTypes::ResourceFlowType::SOURCE: return AnalyticsService::Flow::SOURCE;
    case AnalyticsTypes::ResourceFlowType::SINK: return AnalyticsService::Flow::SINK;
    }
    // As with the statuses, an unknown flow is logged and still reported, here as a source.
    Log::Error(Format("Could not convert resource flow type {0} to GA", static_cast<int>(flowType)));
    return AnalyticsService::Flow::SOURCE;
}

const char* FormatName(AnalyticsTypes::AdZoneType type) {
    using enum AnalyticsTypes::AdZoneType;
    // Whatever is neither an interstitial nor a rewarded ad counts as a banner, so a new zone type
    // needs its own branch here.
    return type == INTERSTITIAL ? "INTERSTITIAL" : type == REWARDED ? "REWARDED_VIDEO" : "BANNER";
}

struct CustomAdImpressionData {
    std::string adUnitId;
    std::string currency;
    AnalyticsTypes::AdZoneType format;
    std::int64_t revenue; // micros

    std::string ToJson() const {
        // The unit id and the currency come from outside and pass through JsonQuote, which adds
        // their quotation marks; that is why {0} and {1} stand bare. The format and the class name
        // are fixed texts with nothing to escape, so the template quotes them itself. The revenue
        // stays a bare number.
        const std::string fields = Format(
            R"("adunit_id":{0},"currency":{1},"precision":1,"adunit_format":"{2}","network_class_name":"{3}","revenue":{4})",
            JsonQuote(adUnitId), JsonQuote(currency), FormatName(format), NETWORK_CLASS_NAME, revenue);
        // The outer braces are added afterwards because Format would take them for a placeholder.
        return "{" + fields + "}";
    }
};

} // namespace

REGISTER_COMPONENT(GameAnalyticsInterface);

void GameAnalyticsInterface::Init() {
    Service().Initialize();
    // Set last, so an Initialize that throws leaves impressions refused.
    initialized = true;
}

// The parts {"Query", "A", "B"} become "Query:A:B". A part should hold no colon of its own, or it
// would read as two. As a float the value is exact up to 16,777,216.
void GameAnalyticsInterface::SendCustomEvent(const EventParts& parts, int value) {
    Service().AddDesignEvent(Strings::Join(parts, ":"), static_cast<float>(value));
}

void GameAnalyticsInterface::SendProgressionEvent(ProgressionStatus status, const EventParts& parts, int value) {
    Service().AddProgressionEvent(Convert(status), parts, value);
}

// The value 1 makes the sum of these events equal their number.
void GameAnalyticsInterface::SendRewardedAdStart(const std::string& zoneName) {
    SendCustomEvent({"Monetization", "RewardedAd", zoneName, "Start"}, 1);
}

void GameAnalyticsInterface::SendRewardedAdFinish(const std::string& zoneName) {
    SendCustomEvent({"Monetization", "RewardedAd", zoneName, "Finish"}, 1);
}

void GameAnalyticsInterface::SendInterstitialAdStart() {
    SendCustomEvent({"Monetization", "InterstitialAd", "Start"}, 1);
}

void GameAnalyticsInterface::SendCustomAdImpressionEvent(const std::string& zoneName, AdZoneType adZoneType,
                                                         const std::string& currency, Money revenue) {
    // An impression that comes before Init is logged and dropped, not kept for later.
    if (!initialized) return Log::Error("GA is null");
    // The fields are filled by position. The first two are both strings, so swapping them would
    // still compile and report the currency as the ad unit.
    const CustomAdImpressionData impression{zoneName, currency, adZoneType, revenue.micros};
    Service().AddImpressionEvent(IMPRESSION_VERSION, impression.ToJson());
}

void GameAnalyticsInterface::SendIap(const std::string& currency, Money price, const std::string& itemType,
                                     const std::string& itemId, const std::string& cartType) {
    // The division drops what is below a minor unit: 4,990,000 micros give 499, and so do
    // 4,999,999.
    const std::int64_t amount = price.micros / MICROS_PER_MINOR_UNIT;
    // Checked before the cast, which would otherwise change the amount without notice. The largest
    // price that passes is 2,147,483,647 minor units; above it the caller gets the exception and
    // nothing is sent.
    if (!std::in_range<int>(amount)) throw std::overflow_error("The price is too large to report");
    Service().AddBusinessEvent(currency, static_cast<int>(amount), itemType, itemId, cartType);
}

void GameAnalyticsInterface::SendError(const std::string& message) {
    Service().AddErrorEvent(message);
}

void GameAnalyticsInterface::SendResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                                               const std::string& itemType, const std::string& itemId) {
    Service().AddResourceEvent(Convert(flowType), currency, amount, itemType, itemId);
}

// The time is read at the moment of sending, so a milestone reached after 754 seconds of play
// carries 754.
void GameAnalyticsInterface::SendJourneyEvent(const std::string& name) {
    SendCustomEvent({"Journey", name}, Playtime());
}

void GameAnalyticsInterface::SendQueryEvent(const std::string& queryName, const std::string& stateName) {
    SendCustomEvent({"Query", queryName, stateName}, Playtime());
}

void GameAnalyticsInterface::SendRedFlagEvent(const std::string& name, const std::string& type) {
    SendCustomEvent({"RedFlags", name, type}, Playtime());
}
