/*
 * Holds the parts of SaveFields that convert dates to and from a 64-bit number and that end a
 * strict reading through the `rejected` flag.
 */
#include "framework/core/save/save_file.h"

#include "engine/app/system_clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

DateTime SaveFields::ReadDate(DateTime fallback) {
    // The fallback serves twice: for a failed read and for a number that is no date.
    return SystemClock::FromBinary(save.ReadLong(SystemClock::ToBinary(fallback))).value_or(fallback);
}

DateTime SaveFields::StrictReadDate() {
    const std::optional<DateTime> date = SystemClock::FromBinary(IsSound() ? save.ReadLong(0) : 0);
    Require(date.has_value());
    return date.value_or(DateTime());
}

bool SaveFields::Require(bool inRange) {
    if (!strict || !reading) return true;
    // Once the reading has stopped, further rejections log nothing.
    if (IsSound() && !inRange) {
        Log::Error(Format("A field of \"{0}\" is out of range", fileName));
        rejected = true;
    }
    return IsSound();
}

void SaveFields::WriteDate(DateTime date) {
    save.WriteLong(SystemClock::ToBinary(date));
}

void SaveFields::ReadIntoConstant() {
    Log::Error("A save file was read into a record that cannot change: its describe function takes it as const");
}
