#include "game/data/time/game_date_time.h"

#include "engine/app/system_clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/game_save.h"

REGISTER_COMPONENT(GameDateTime);

namespace {

constexpr std::string_view SAVE_FILE_NAME = "game-date-time.bin";
constexpr int SAVE_FILE_VERSION = 0;
constexpr double LONGEST_STORED_SKIP = 100 * 365; // days

} // namespace

void GameDateTime::Start() {
    // The other managers read the clock while they load.
    ResourceManager::AddToLoadingQueue(this, &GameDateTime::Load, ResourceManager::HIGHEST_PRIORITY);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &GameDateTime::Load);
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
    clock.skipAmount = clock.doSkip ? clock.skipAmount + timeSpan : timeSpan;
    clock.doSkip = true;
    clock.Save();
}

DateTime GameDateTime::Shifted(DateTime system, std::string_view reader) const {
    if (!doSkip) return system;
    try {
        return system + skipAmount;
    } catch (const std::exception& error) {
        Log::Error(Format("Exception in GameDateTime.{0}: {1}", reader, error.what()));
        return system;
    }
}

void GameDateTime::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) {
        doSkip = false;
        skipAmount = {};
        return Save();
    }
    GameSave save = GameSave::ForReading(SAVE_FILE_NAME);
    doSkip = save.ReadBool(false);
    skipAmount.ticks = save.ReadLong(0);
    // Only damage gives such a skip, and it would put every reading off the calendar for good.
    if (std::abs(skipAmount.TotalDays()) > LONGEST_STORED_SKIP) skipAmount = {};
}

void GameDateTime::Save() const {
    GameSave save = GameSave::ForWriting(SAVE_FILE_VERSION);
    save.WriteBool(doSkip);
    save.WriteLong(skipAmount.ticks);
    save.Save(SAVE_FILE_NAME);
}
