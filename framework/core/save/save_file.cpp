#include "framework/core/save/save_file.h"

#include "engine/app/system_clock.h"
#include "engine/core/log.h"

DateTime SaveFields::ReadDate(DateTime fallback) {
    return SystemClock::FromBinary(save.ReadLong(SystemClock::ToBinary(fallback))).value_or(fallback);
}

void SaveFields::WriteDate(DateTime date) {
    save.WriteLong(SystemClock::ToBinary(date));
}

void SaveFields::ReadIntoConstant() {
    Log::Error("A save file was read into a record that cannot change: its describe function takes it as const");
}
