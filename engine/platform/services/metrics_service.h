// A service that counts short events and purchases.
#pragma once

#include <string_view>

// A pure interface for the platform to implement; no call returns anything, so the caller gets no
// answer about whether an event or purchase was recorded.
class MetricsService {
public:
    virtual ~MetricsService() = default;

    virtual void Initialize() = 0;
    virtual void AddCustomEvent(std::string_view name) = 0;
    virtual void AddCustomEvent(std::string_view name, std::string_view value) = 0;
    virtual void AddPurchase(std::string_view store, std::string_view currency, float amount, std::string_view itemId,
                             std::string_view category) = 0;
};
