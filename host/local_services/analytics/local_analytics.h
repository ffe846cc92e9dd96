// Stands in for the analytics service. Events go to the event file. Remote values come from an optional
// remote-config.json in the profile, read once a launch, and are announced when the service is initialised.
#pragma once

#include "engine/platform/services/analytics_service.h"

#include <map>

class Disk;
class EventFile;

class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr const char* REMOTE_VALUES_FILE = "remote-config.json";

    LocalAnalytics(Disk& profile, EventFile& events) : profile(profile), events(events) {}

    void Initialize() override;
    void AddDesignEvent(std::string_view id, float value) override;
    void AddProgressionEvent(Progression status, std::span<const std::string> levels, int score) override;
    void AddBusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                          std::string_view cartType) override;
    void AddResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId) override;
    void AddErrorEvent(std::string_view message) override;
    void AddImpressionEvent(std::string_view networkVersion, std::string_view record) override;
    void WatchImpressions(std::string_view zoneName) override;
    void SetCustomDimension(int dimension, std::string_view value) override;
    std::string GetRemoteValue(std::string_view key, std::string_view fallback) override;
    void SetRemoteValuesListener(std::function<void()> value) override { listener = std::move(value); }

private:
    using RemoteValues = std::map<std::string, std::string, std::less<>>;

    const RemoteValues& Values();

    Disk& profile;
    EventFile& events;
    std::function<void()> listener;
};
