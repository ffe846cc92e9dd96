// Stands in for the metrics service. Its events go to the event file.
#pragma once

#include "engine/platform/services/metrics_service.h"
#include "host/local_services/analytics/event_file.h"

// Every call becomes an event at once, with no answer to wait for.
class LocalMetrics final : public MetricsService {
public:
    explicit LocalMetrics(EventFile& events) : events(events) {}

    void Initialize() override { events.Add(SERVICE, "started", {}); }
    void AddCustomEvent(std::string_view name) override { events.Add(SERVICE, "custom", {Named("name", name)}); }
    // Both overloads write the kind "custom"; an event from this one is told apart by its extra
    // "value" field.
    void AddCustomEvent(std::string_view name, std::string_view value) override {
        events.Add(SERVICE, "custom", {Named("name", name), Named("value", value)});
    }
    // The amount goes in as a number and the currency beside it as text, so nothing is converted
    // or rounded to the currency here.
    void AddPurchase(std::string_view store, std::string_view currency, float amount, std::string_view itemId,
                     std::string_view category) override {
        events.Add(SERVICE, "purchase",
                   {Named("store", store), Named("currency", currency), Named("amount", amount), Named("item", itemId),
                    Named("category", category)});
    }

private:
    static constexpr std::string_view SERVICE = "metrics";

    // Only a reference is kept, so the event file has to outlive this object.
    EventFile& events;
};
