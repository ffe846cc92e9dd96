// Reads a save file up to its first field that fails or is out of range. What came before is kept; from there on every
// read gives false, 0 or an empty text, since the bytes behind a damaged field mean nothing.
#pragma once

#include "framework/core/save/game_save.h"

#include <functional>

class StrictReader final {
public:
    explicit StrictReader(std::string_view fileName) : fileName(fileName), save(GameSave::ForReading(fileName)) {}

    int GetVersion() const { return save.GetVersion(); }
    bool IsSound() const { return !rejected && save.CanRead() && !save.IsDamaged(); }
    // Ends the reading, with an error, unless the field just read is in range. Gives IsSound().
    bool Require(bool inRange);

    bool ReadBool() { return IsSound() && save.ReadBool(false); }
    int ReadInt() { return IsSound() ? save.ReadInt(0) : 0; }
    std::int64_t ReadLong() { return IsSound() ? save.ReadLong(0) : 0; }
    std::string ReadString() { return IsSound() ? save.ReadString("") : ""; }
    // An int32 that must not be negative.
    int ReadIndex();

    // A count, then that many entries. `readEntry` keeps its entry only if the reader is still sound.
    void ReadEntries(const std::function<void()>& readEntry);
    // A count, then that many strings.
    std::vector<std::string> ReadStrings();

private:
    std::string fileName;
    GameSave save;
    bool rejected = false;
};
