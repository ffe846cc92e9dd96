// The zones of one kind of ad. Each holds at most one loaded ad, and is loaded again once that has been shown.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/routines/routine.h"
#include "framework/services/ads/ad_types.h"

#include <string_view>

class AdZones final {
public:
    enum class Kind { REWARDED, INTERSTITIAL };

    struct ReadyAd {
        std::string zoneName;
        AdHandle handle;
    };

    explicit AdZones(Kind kind) : kind(kind) {}

    // Adds the zone and keeps it loaded for as long as the routine runs.
    Routine UpdateAdZone(std::string zoneName);

    bool IsEmpty() const { return zones.empty(); }
    bool IsAnyReady() const { return !GetReadyZones().empty(); }
    // The ad of the preferred zone if that is ready, else of any ready one. Throws when there is none.
    ReadyAd Take(std::string_view preferredZone = {});

private:
    struct AdZoneState {
        enum class State { IDLE = 0, LOADING = 1, READY = 2 };

        State state = State::IDLE;
        AdHandle loadedAdHandle;
        float loadStartTime = 0; // on GameTime::RealTimeSinceStart
    };

    // Loads a zone that is empty, or whose load has gone unanswered.
    void UpdateAdZoneInternal(const std::string& zoneName);
    void Load(const std::string& zoneName);
    std::vector<std::string> GetReadyZones() const;

    Kind kind;
    OrderedMap<std::string, AdZoneState> zones;
};
