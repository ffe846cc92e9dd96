// The pop-ups that the game puts in front of the player on its own: the rate request, the daily reward, the first
// chapter pack. Features register named offers; while the menus are up their conditions are checked and the pop-up of
// each offer whose turn has come is queued. "offers.bin" remembers which offers were shown and when the time-limited
// ones began.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/liveops/offer.h"

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class OfferManager final : public Component, public Singleton<OfferManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "offers.bin";
    static constexpr int SAVE_FILE_VERSION = 1;
    static constexpr int NO_LIMIT = INT_MAX;
    static constexpr int QUEUE_PRIORITY = 1000;             // an offer's pop-up is queued at this plus its priority
    static constexpr float MAIN_MENU_CHECK_INTERVAL = 0.1f; // real seconds

    using Offer = ::Offer;
    using ShowPlace = Offer::ShowPlace;

    // Features call it from their loading steps. `targetName` is the pop-up's name below "Offers/".
    void AddOffer(const std::string& name, std::function<bool()> condition, const std::string& targetName,
                  ShowPlace place, int priority, bool repeatable, bool timeLimited, std::optional<TimeSpan> timeLimit,
                  int maxStackablesShownBefore);
    // Whether a time-limited offer may still be shown: until its limit has passed since its first show.
    bool IsOfferAvailable(const std::string& name) const;

    struct OffersSave {
        std::vector<std::string> shown;
        OrderedMap<std::string, DateTime> started; // UTC; the first show of each time-limited offer
    };

    const std::vector<std::string>& GetShownOffers() const { return save.shown; }

private:
    void Start() override;
    void Init();
    void AddRateOffer();
    void OnUiInit();
    void OnUiEnd();
    Routine Check(ShowPlace place);
    void CheckOnce(ShowPlace place);
    bool IsOfferShown(const std::string& name) const;
    bool IsOfferQueued(const std::string& name) const;
    void OnOfferShown(const std::string& name);
    void Load();
    void Save() const;

    OrderedMap<std::string, Offer> offers; // in order of registration
    std::vector<std::string> queuedOffers; // in this stay in the menus
    OffersSave save;
};
