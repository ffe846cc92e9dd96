// The clock of every dated feature: the device's clock, moved by an offset that only the cheats change. The offset is
// stored, so that after skipping a day every feature sees the same time, even after a restart.
#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

class GameDateTime final : public Component, public Singleton<GameDateTime> {
public:
    static DateTime Now();
    static DateTime UtcNow();
    // The local midnight that began this day.
    static DateTime Today();

    // A moment stored while the clock ran ahead may lie beyond `latest`, the most that the clock allows now that it has
    // been put right: it is then taken as `latest`, so that a timer runs on from now rather than waiting for the clock
    // to pass the old moment again. Whether it was.
    static bool PutRight(DateTime& stored, DateTime latest);

    // Adds to the offset, in whole seconds; a negative span moves the clock back.
    static void Skip(TimeSpan timeSpan);

    void Start() override;

private:
    DateTime Shifted(DateTime system, std::string_view reader) const;
    // The loading step: the file, or its backup when the file reads damaged.
    void Init();
    void Load();
    void Save() const;

    // How far the clock is set ahead, if it is.
    struct Shift {
        bool on = false;
        TimeSpan amount;
    };
    Shift skip;
};
