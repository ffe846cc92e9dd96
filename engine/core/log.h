#pragma once

// The platform log, and the guard that stands at every border where one failure must not stop the rest.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Log {

// BAD_DATA is an error whose cause lies in a data file.
enum class Level { INFO, WARNING, ERROR, BAD_DATA };

using Listener = std::function<void(Level, std::string_view)>;

// These may be called on the main thread only.
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& exception);

// Hears every message until the application ends. With no listener, messages go to standard error.
void AddListener(Listener listener);

// Runs `action`, and logs what it throws. False when it threw.
template <class Action>
bool Guard(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

} // namespace Log
