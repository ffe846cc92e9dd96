/*
 * Queues registered offers as pop-ups while the menus are up and records each one once it has been
 * on screen. The loading step reads the save and adds the rate request. When the menus open, login
 * offers get one pass and main-menu offers are checked again and again. A pass filters the offers
 * and hands the pop-up queue a callback, which comes back to OnOfferShown to update the save and
 * free the name. The list of queued names lasts for one stay in the menus, while the shown names
 * and start times outlive the run.
 */
#include "game/liveops/offers/offer_manager.h"

#include "engine/core/strings.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/game_state_events.h"
#include "game/data/time/game_date_time.h"
#include "game/data/ui/account_screens.h"
#include "game/progression/levels/chapter_manager.h"

#include <algorithm>

REGISTER_COMPONENT(OfferManager);

namespace {

constexpr int RATE_SURVIVED_SECONDS = 120; // of the first chapter
constexpr int RATE_LIMIT = 3;              // pop-ups shown before it in a stay

constexpr SaveFile OFFERS_FILE{OfferManager::SAVE_FILE_NAME, OfferManager::SAVE_FILE_VERSION};

// Load and Save share this one description, so the order of the fields is the file's layout. A
// file of version 0 has no start times, hence the `since` of 1.
constexpr auto DescribeOffers = [](SaveFields& fields, auto& save) {
    fields.Field(save.shown);
    fields.List(
        save.started, GameSave::MIN_STRING_SIZE + GameSave::LONG_SIZE,
        [](SaveFields& entry, auto& start) {
            entry.Field(start.first);
            entry.Field(start.second);
        },
        /*since*/ 1);
};

} // namespace

void OfferManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &OfferManager::Init);
    EventManager::AddListener<Events::GameState::UiInit>(this, &OfferManager::OnUiInit);
    EventManager::AddListener<Events::GameState::UiEnd>(this, &OfferManager::OnUiEnd);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &OfferManager::Load);
}

void OfferManager::Init() {
    // Load replaces only the save, never the registered offers, so a cloud copy can arrive after
    // registration without losing any of them.
    OFFERS_FILE.LoadWhole([this] { Load(); });
    AddRateOffer();
}

void OfferManager::AddRateOffer() {
    const auto played = [] {
        ChapterManager& chapters = ChapterManager::Instance();
        return chapters.GetChapterSurvivedSeconds(1) >= RATE_SURVIVED_SECONDS ||
               chapters.GetCompletedChapterCount() > 0;
    };
    // Not repeatable, so one show ends it for this save. With 119 seconds survived and no chapter
    // completed it still waits; at 120 it is queued, at 1000 + 1000 = 2000.
    AddOffer("rate", played, "RateOffer", ShowPlace::MAIN_MENU, 1000, false, false, std::nullopt, RATE_LIMIT);
}

void OfferManager::AddOffer(const std::string& name, std::function<bool()> condition, const std::string& targetName,
                            ShowPlace place, int priority, bool repeatable, bool timeLimited,
                            std::optional<TimeSpan> timeLimit, int maxStackablesShownBefore) {
    if (!VDebug::Assert(!offers.Contains(name), "Offer " + name + " already added")) return;
    // Without a limit such an offer could never be judged, so it is not taken.
    if (!VDebug::Assert(!timeLimited || timeLimit, "Wrong arguments for time-limited offer " + name)) return;
    // The first registration of a name stands, since a later one has been turned away above.
    offers[name] = {
        .title = name,
        .condition = std::move(condition),
        .targetObjectName = "Offers/" + targetName,
        .place = place,
        .timeLimited = timeLimited,
        .timeLimit = timeLimit,
        .priority = priority,
        .repeatable = repeatable,
        .maxStackableShownBefore = maxStackablesShownBefore,
    };
}

bool OfferManager::IsOfferAvailable(const std::string& name) const {
    const Offer* offer = offers.Find(name);
    if (!offer) {
        VDebug::LogError("Offer with name " + name + " not found");
        return false;
    }
    if (!offer->timeLimited)
        VDebug::LogError("Checked offer availability on an offer that is not time limited: " + name);
    const DateTime* start = save.started.Find(name);
    // An offer that has not been shown yet has no start and is available. With a limit of 24
    // hours, one first shown at 10:00 stops being available at exactly 10:00 the next day.
    if (!start || !offer->timeLimit) return true;
    return GameDateTime::UtcNow() - *start < *offer->timeLimit;
}

bool OfferManager::IsOfferShown(const std::string& name) const {
    return Strings::IsAmong(save.shown, name);
}

bool OfferManager::IsOfferQueued(const std::string& name) const {
    return Strings::IsAmong(queuedOffers, name);
}

void OfferManager::OnUiInit() {
    // With nothing registered by now, no routine starts, and offers added later wait for the next
    // time the menus open.
    if (offers.empty()) return;
    StartRoutine(Check(ShowPlace::LOGIN));
    StartRoutine(Check(ShowPlace::MAIN_MENU));
}

void OfferManager::OnUiEnd() {
    StopAllRoutines();
    // Pop-ups still waiting may never report back, and a name left here would keep its main-menu
    // offer from being queued in the next stay. `shownThisLogin` is left alone, so a login offer
    // already shown does not return with the menus.
    queuedOffers.clear();
}

Routine OfferManager::Check(ShowPlace place) {
    CheckOnce(place);
    if (place == ShowPlace::LOGIN) co_return;
    for (;;) {
        co_await RealSeconds(MAIN_MENU_CHECK_INTERVAL);
        CheckOnce(place);
    }
}

// Walked by index: a condition or the queue may register another offer.
void OfferManager::CheckOnce(ShowPlace place) {
    for (size_t index = 0; index < offers.size(); ++index) {
        const auto& entry = *(offers.begin() + static_cast<std::ptrdiff_t>(index));
        // Both are copies: a condition that registers an offer may move the map's entries, and the
        // callback below needs the name after this pass has ended.
        const std::string name = entry.first;
        const Offer offer = entry.second;
        if (offer.place != place) continue;
        if (!offer.repeatable && IsOfferShown(name)) continue;
        // A non-repeatable offer has already dropped out above after its first show, so in
        // practice the limit ends the repeatable ones.
        if (offer.timeLimited && !IsOfferAvailable(name)) continue;
        const bool login = place == ShowPlace::LOGIN;
        if (login && offer.shownThisLogin) continue;
        // Without this the main-menu pass would queue the same pop-up again every tenth of a
        // second.
        if (!login && IsOfferQueued(name)) continue;
        // OnOfferShown takes the name off the queued list, so a repeatable offer needs this check
        // while its pop-up is still open.
        if (AccountScreens::Get().IsPopUpShowing(offer.targetObjectName)) continue;
        // Asked last, after the cheaper reasons to skip. An empty function counts as not met.
        if (!offer.condition || !offer.condition()) continue;
        if (!IsOfferQueued(name)) queuedOffers.push_back(name);
        AccountScreens::Get().QueuePopUp({.popUp = PopUp::OFFER,
                                          .data = offer,
                                          .priority = QUEUE_PRIORITY + offer.priority,
                                          .shown = [this, name] { OnOfferShown(name); },
                                          .offer = offer.targetObjectName,
                                          .maxCountShownBefore = offer.maxStackableShownBefore});
    }
}

void OfferManager::OnOfferShown(const std::string& name) {
    if (!IsOfferShown(name)) save.shown.push_back(name);
    std::erase(queuedOffers, name);
    if (Offer* offer = offers.Find(name)) {
        // Only the first show sets the start, so showing a repeatable offer again does not extend
        // its time.
        if (offer->timeLimited && !save.started.Contains(name)) save.started[name] = GameDateTime::UtcNow();
        if (offer->place == ShowPlace::LOGIN) offer->shownThisLogin = true;
    }
    Save();
}

// A cloud copy stands in for what this device had shown.
void OfferManager::Load() {
    save = {};
    if (!OFFERS_FILE.Load(save, DescribeOffers)) return Save();
    // Names are put back one at a time and checked against the list as it grows, so a, b, a
    // becomes a, b.
    std::vector<std::string> shown = std::exchange(save.shown, {});
    for (std::string& name : shown)
        if (!IsOfferShown(name)) save.shown.push_back(std::move(name));
    // The times were taken from UtcNow, so they are marked as UTC again before being subtracted
    // from it.
    for (auto& [name, start] : save.started) start = start.WithKind(DateTime::Kind::UTC);
}

void OfferManager::Save() const {
    OFFERS_FILE.Save(save, DescribeOffers);
}
