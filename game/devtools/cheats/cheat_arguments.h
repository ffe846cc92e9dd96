// The words after a cheat's name. No reading of them fails: what is missing takes the fallback.
#pragma once

#include "engine/core/strings.h"
#include "game/devtools/cheats/cheat_manager.h"

class CheatArguments final {
public:
    explicit CheatArguments(std::vector<std::string> words) : words(std::move(words)) {}

    bool Has(size_t index) const { return index < words.size(); }
    // Empty when it is missing.
    std::string_view Word(size_t index) const { return Has(index) ? words[index] : std::string_view(); }
    // A word that is no number counts as missing.
    int Number(size_t index, int fallback) const { return Strings::ParseInt(Word(index)).value_or(fallback); }

    template <NamedEnum T>
    T Kind(size_t index, T fallback) const {
        return Has(index) ? CheatManager::Find<T>(words[index]) : fallback;
    }

private:
    std::vector<std::string> words;
};
