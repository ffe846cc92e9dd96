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

// Whether a stored skip can be played on. The file keeps no check of its own, but the clock only ever moves by whole
// seconds and within a lifetime, and a flipped bit or noise gives neither. Such a skip would set the clock days or
// years ahead, end every dated window at once and pay what each had reached.
bool IsPlausible(TimeSpan amount) {
    return amount.ticks % TimeSpan::TICKS_PER_SECOND == 0 && std::abs(amount.TotalDays()) <= LONGEST_STORED_SKIP;
}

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

bool GameDateTime::PutRight(DateTime& stored, DateTime latest) {
    if (stored <= latest) return false;
    stored = latest;
    return true;
}

void GameDateTime::Skip(TimeSpan timeSpan) {
    GameDateTime& clock = Instance();
    timeSpan.ticks -= timeSpan.ticks % TimeSpan::TICKS_PER_SECOND;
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
    // Damage costs the skip alone: the clock reads the device's time.
    if (!IsPlausible(skip.amount)) skip = {};
}

void GameDateTime::Save() const {
    CLOCK_FILE.Save(skip, DescribeSkip);
}
