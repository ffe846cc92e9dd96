#pragma once

#include "host/headless/headless_host.h"

// The rest of each line in the services' journal that starts with `prefix`.
inline std::vector<std::string> JournalLines(HeadlessHost& host, std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& line : host.services.Journal().Lines())
        if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
    return found;
}
