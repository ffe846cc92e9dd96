// Where the events of all three analytics stand-ins end: one line of JSON each, in a file of the profile that drops its
// older half when it is full. The journal gets a short form, the kind followed by the values.
#pragma once

#include "engine/core/format.h"

#include <initializer_list>

class Disk;
class ServiceJournal;

class EventFile final {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr std::size_t CAPACITY = 256 * 1024; // bytes

    EventFile(Disk& profile, ServiceJournal& journal) : profile(profile), journal(journal) {}

    // The fields are Named. An event that the disk refuses is lost, silently.
    void Add(std::string_view service, std::string_view kind, std::initializer_list<FormatArg> fields);

private:
    void Append(const std::string& line);

    Disk& profile;
    ServiceJournal& journal;
};
