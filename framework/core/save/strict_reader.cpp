/*
 * Turns the first bad field into a lasting stop: Require sets rejected, and the reads and loops
 * built on it go no further.
 */
#include "framework/core/save/strict_reader.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

bool StrictReader::Require(bool inRange) {
    // A reader that has already stopped logs nothing more.
    if (IsSound() && !inRange) {
        Log::Error(Format("A field of \"{0}\" is out of range", fileName));
        rejected = true;
    }
    return IsSound();
}

int StrictReader::ReadIndex() {
    const int index = ReadInt();
    return Require(index >= 0) ? index : 0;
}

void StrictReader::ReadEntries(const std::function<void()>& readEntry) {
    // A negative count has become 0, so no entry is read.
    for (int left = ReadIndex(); left > 0 && IsSound(); --left) readEntry();
}

std::vector<std::string> StrictReader::ReadStrings() {
    std::vector<std::string> strings;
    ReadEntries([&] {
        std::string text = ReadString();
        if (IsSound()) strings.push_back(std::move(text));
    });
    return strings;
}
