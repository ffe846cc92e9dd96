#include "game/data/time/game_date_time.h"

#include "engine/app/system_clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"

REGISTER_COMPONENT(GameDateTime);

namespace {

constexpr SaveFile CLOCK_FILE{"game-date-time.bin", 0};
constexpr double LONGEST_STORED_SKIP = 100 * 365; // days

constexpr auto DescribeSkip = [](SaveFields& fields, auto& skip) {
    fields.Field(skip.on);
    fields.Field(skip.amount);
};

} // namespace

void GameDateTime::Start() {
    // The other managers read the clock while they load.
    ResourceManager::AddToLoadingQueue(this, &GameDateTime::Init, ResourceManager::HIGHEST_PRIORITY);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &GameDateTime::Load);
}

void GameDateTime::Init() {
    CLOCK_FILE.LoadWhole([this] { Load(); });
}

DateTime GameDateTime::Now() {
    return Instance().Shifted(SystemClock::Now(), "Now");
}

DateTime GameDateTime::UtcNow() {
    return Instance().Shifted(SystemClock::UtcNow(), "UtcNow");
}

DateTime GameDateTime::Today() {
    return Instance().Shifted(SystemClock::Now(), "Today").Date();
}

void GameDateTime::Skip(TimeSpan timeSpan) {
    GameDateTime& clock = Instance();
    clock.skip.amount = clock.skip.on ? clock.skip.amount + timeSpan : timeSpan;
    clock.skip.on = true;
    clock.Save();
}

DateTime GameDateTime::Shifted(DateTime system, std::string_view reader) const {
    if (!skip.on) return system;
    try {
        return system + skip.amount;
    } catch (const std::exception& error) {
        Log::Error(Format("Exception in GameDateTime.{0}: {1}", reader, error.what()));
        return system;
    }
}

void GameDateTime::Load() {
    skip = {};
    if (!CLOCK_FILE.Load(skip, DescribeSkip)) return Save();
    // Only damage gives such a skip, and it would put every reading off the calendar for good.
    if (std::abs(skip.amount.TotalDays()) > LONGEST_STORED_SKIP) skip.amount = {};
}

void GameDateTime::Save() const {
    CLOCK_FILE.Save(skip, DescribeSkip);
}
