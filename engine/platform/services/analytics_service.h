// The analytics service that the game reports to and reads remote values from. Every call may be made before or after
// Initialize, and none fails.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

class AnalyticsService {
public:
    enum class Progression { START = 1, COMPLETE = 2, FAIL = 3 };
    enum class Flow { SOURCE = 1, SINK = 2 };

    static constexpr int DIMENSION_COUNT = 3;

    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;

    // The id is the event's parts joined with ":".
    virtual void AddDesignEvent(std::string_view id, float value) = 0;
    // One to three level names.
    virtual void AddProgressionEvent(Progression status, std::span<const std::string> levels, int score) = 0;
    // The amount is in minor units of the currency.
    virtual void AddBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                  std::string_view itemId, std::string_view cartType) = 0;
    virtual void AddResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                                  std::string_view itemId) = 0;
    virtual void AddErrorEvent(std::string_view message) = 0;
    // One paid impression, as a JSON record.
    virtual void AddImpressionEvent(std::string_view networkVersion, std::string_view record) = 0;
    // Has each paid impression of the ad loaded for that zone reported.
    virtual void WatchImpressions(std::string_view zoneName) = 0;
    // Tags later events; dimensions count from 1.
    virtual void SetCustomDimension(int dimension, std::string_view value) = 0;

    virtual std::string GetRemoteValue(std::string_view key, std::string_view fallback) = 0;
    // Replaces the listener that hears, at any time, that new remote values were stored. An empty one stops listening.
    virtual void SetRemoteValuesListener(std::function<void()> listener) = 0;
};
