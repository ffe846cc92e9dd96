/*
 * Passes each message with its level to the registered listeners, or to standard error while there
 * are none. The public functions differ only in the level they give to Write.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <vector>

#include <fmt/core.h>

#include "engine/core/app_static.h"
#include "engine/core/data_error.h"

namespace Log {
namespace {

AppStatic<std::vector<Listener>> listeners;

void Write(Level level, std::string_view message) {
    if (listeners->empty()) fmt::print(stderr, "{}\n", message);
    // Loops over a copy, since a listener that adds another may make the vector reallocate. The
    // new one hears the next message.
    for (const Listener& listener : std::vector(*listeners)) listener(level, message);
}

} // namespace

void Info(std::string_view message) {
    Write(Level::INFO, message);
}

void Warning(std::string_view message) {
    Write(Level::WARNING, message);
}

void Error(std::string_view message) {
    Write(Level::ERROR, message);
}

void Exception(const std::exception& exception) {
    Write(dynamic_cast<const DataError*>(&exception) ? Level::BAD_DATA : Level::ERROR, exception.what());
}

void AddListener(Listener listener) {
    listeners->push_back(std::move(listener));
}

} // namespace Log
