// The vocabulary that the analytics facade and its providers share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One to five for a custom event, one to three for a progression event.
using EventParts = std::vector<std::string>;

// An exact amount of money.
struct Money {
    std::int64_t micros = 0; // millionths of the currency's unit
};

struct AnalyticsTypes {
    enum class ProgressionStatus { START = 0, WIN = 1, FAIL = 2 };
    enum class ResourceFlowType { SOURCE = 0, SINK = 1 };
    enum class AdZoneType { BANNER = 0, REWARDED = 1, INTERSTITIAL = 2 };
    enum class GemSource { IAP = 0, LEVEL_REWARD, CHALLENGE_REWARD, BONUS, BONUS_AD, AD, CHEST, SOCIAL, ROULETTE };
    enum class GemSink { SKIN = 0 };
};
