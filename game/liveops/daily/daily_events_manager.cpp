#include "game/liveops/daily/daily_events_manager.h"

#include "engine/core/format.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/liveops_events.h"
#include "game/data/liveops/daily_events_config.h"
#include "game/data/time/game_date_time.h"
#include "game/data/ui/account_screens.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/levels/gold_planet_manager.h"
#include "game/progression/unlock_manager.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(DailyEventsManager);

namespace {

constexpr float RESET_POLL_INTERVAL = 1;     // real seconds
constexpr int UNLOCK_SURVIVED_SECONDS = 600; // in chapter 2

constexpr SaveFile DAILY_EVENTS_FILE{DailyEventsManager::SAVE_FILE_NAME, DailyEventsManager::SAVE_FILE_VERSION};

constexpr auto DescribeDailyEvents = [](SaveFields& fields, auto& save) { fields.Field(save.resetDateTime); };

} // namespace

void DailyEventsManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &DailyEventsManager::Init);
    EventManager::AddListener<Events::GameState::UiPreInit>(this, &DailyEventsManager::OnUiPreInit);
    // A cloud copy brings its own reset moment, as the other managers read theirs.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &DailyEventsManager::Load);
}

void DailyEventsManager::Init() {
    DailyEventsConfig::Get();
    DAILY_EVENTS_FILE.LoadWhole([this] { Load(); });
    const auto isOpen = [] {
        ChapterManager& chapters = ChapterManager::Instance();
        return chapters.GetChapterSurvivedSeconds(2) > UNLOCK_SURVIVED_SECONDS ||
               chapters.GetCompletedChapterCount() > 1;
    };
    UnlockManager::AddUnlockable(UNLOCKABLE_NAME, isOpen, Format("{0}/Icon", BUTTON));
    AccountScreens::Get().AddTour(Tour::DAILY_EVENTS);
}

DailyEventsUiData DailyEventsManager::GetDailyEventsUiData() const {
    return {GoldPlanetManager::Instance().GetGoldPlanetUiData(), save.resetDateTime};
}

bool DailyEventsManager::IsAnyEventAvailable() const {
    return GoldPlanetManager::Instance().IsAnyChallengeLeft();
}

// Only the first entry into the menus of this run of the app starts the clock.
void DailyEventsManager::OnUiPreInit() {
    if (resetPoll.IsRunning()) return;
    TimerReset();
    resetPoll = StartRoutine(PollReset());
}

Routine DailyEventsManager::PollReset() {
    for (;;) {
        co_await RealSeconds(RESET_POLL_INTERVAL);
        TimerReset();
    }
}

void DailyEventsManager::TimerReset() {
    const DateTime now = GameDateTime::UtcNow();
    if (now < save.resetDateTime) return;
    // Whole days, and at least one: a reset that fell on this very moment would otherwise come round again.
    const auto days = static_cast<float>((now - save.resetDateTime).TotalDays());
    save = {save.resetDateTime.AddDays(std::max(std::ceil(days), 1.0f))};
    EventManager::Call<Events::Game::DailyEventsReset>();
    Save();
    EventManager::Call<Events::Game::DailyEventsChanged>();
}

// The first start's reset is today's midnight, which has passed: the first entry into the menus fills the mine.
void DailyEventsManager::Load() {
    save = {};
    if (!DAILY_EVENTS_FILE.Load(save, DescribeDailyEvents)) {
        save.resetDateTime = GameDateTime::UtcNow().Date();
        return Save();
    }
    save.resetDateTime = save.resetDateTime.WithKind(DateTime::Kind::UTC);
}

void DailyEventsManager::Save() const {
    DAILY_EVENTS_FILE.Save(save, DescribeDailyEvents);
}
