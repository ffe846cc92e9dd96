// What the local stand-ins did in place of reaching the outside world, one line for each call. Tests read it.
#pragma once

#include <deque>
#include <string>

class ServiceJournal final {
public:
    // Only the latest lines are kept.
    void Record(std::string line) {
        if (lines.size() == CAPACITY) lines.pop_front();
        lines.push_back(std::move(line));
    }

    const std::deque<std::string>& Lines() const { return lines; }
    void Clear() { lines.clear(); }

private:
    static constexpr std::size_t CAPACITY = 2000;

    std::deque<std::string> lines;
};
