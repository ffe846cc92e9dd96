// Named events that are each reported once in the life of an installation, as soon as their condition holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Milestones final {
public:
    using Condition = std::function<bool()>;

    static constexpr float POLL_INTERVAL = 0.1f; // seconds of real time

    // Ignored for a name that was reported or is waiting. Without a condition it is due at once.
    void Add(const std::string& name, Condition condition);
    // Reports those that are due, in the order of adding; true if there were any. One whose condition throws is
    // logged and dropped.
    bool Poll(const std::function<void(const std::string&)>& report);

    // The names reported so far, as the file keeps them.
    const std::vector<std::string>& GetSent() const { return sentEvents; }
    // Adds the stored names to those held, so that what either side of a cloud load reported stays reported.
    void AddSent(const std::vector<std::string>& names);

private:
    struct EventData {
        std::string name;
        Condition condition;
    };

    bool WasSent(const std::string& name) const;

    std::vector<std::string> sentEvents;
    std::vector<EventData> queue;
};
