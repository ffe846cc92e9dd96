/*
 * Writes each analytics call as one event under a common service name, and serves remote values
 * from a JSON file. The values are read on first need, by Initialize or by a lookup, and then kept
 * for the launch in a static that is shared by all instances. Event methods only flatten their
 * arguments into named fields; the event file does the formatting and storing.
 */
#include "host/local_services/analytics/local_analytics.h"

#include "engine/assets/data_node.h"
#include "engine/core/app_static.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/disk.h"
#include "host/local_services/analytics/event_file.h"

#include <optional>

namespace {

constexpr std::string_view SERVICE = "analytics";

// The values of this launch; nothing until the file has been looked at.
AppStatic<std::optional<std::map<std::string, std::string, std::less<>>>> launchValues;

} // namespace

// Both Initialize and GetRemoteValue come through here, so whichever is called first reads the
// file.
const LocalAnalytics::RemoteValues& LocalAnalytics::Values() {
    if (*launchValues) return **launchValues;
    // The map is put in place before the file is touched. A missing or broken file therefore
    // leaves an empty map, which counts as read, and the disk is not asked again in this launch.
    RemoteValues& values = launchValues->emplace();
    try {
        if (!profile.Exists(REMOTE_VALUES_FILE)) return values;
        const DataNode file =
            DataNode::ParseJson(AsText(profile.Read(REMOTE_VALUES_FILE)), profile.FullPath(REMOTE_VALUES_FILE));
        if (file.kind != DataNode::Kind::RECORD) file.Fail("expected keys with values");
        for (const DataNode& member : file.members) {
            // Nested records and lists are refused; a number or flag is kept as the text it has in
            // the file.
            if (member.kind != DataNode::Kind::VALUE) member.Fail("expected a text, a number or a flag");
            values[member.key] = member.text;
        }
    } catch (const std::exception& failure) {
        // It is all or nothing: if the second of three members is bad, the first is dropped as
        // well, so the game never runs on half a configuration.
        values.clear();
        Log::Error(Format("Remote values are ignored: {0}", failure.what()));
    }
    return values;
}

// The listener is called at once, inside this call, and only if there is at least one value. It
// has to be set beforehand to hear of them.
void LocalAnalytics::Initialize() {
    if (!Values().empty() && listener) listener();
}

// The fallback is for a missing key only; a value that is present but empty is returned as it is.
std::string LocalAnalytics::GetRemoteValue(std::string_view key, std::string_view fallback) {
    const auto found = Values().find(key);
    return found == Values().end() ? std::string(fallback) : found->second;
}

void LocalAnalytics::AddDesignEvent(std::string_view id, float value) {
    events.Add(SERVICE, "design", {Named("id", id), Named("value", value)});
}

// Levels "world1" and "level3" give the id "world1:level3". A status that is neither START nor
// COMPLETE is written as "fail".
void LocalAnalytics::AddProgressionEvent(Progression status, std::span<const std::string> levels, int score) {
    const char* verb = status == Progression::START ? "start" : status == Progression::COMPLETE ? "complete" : "fail";
    events.Add(SERVICE, "progression",
               {Named("status", verb), Named("id", Strings::Join(levels, ":")), Named("score", score)});
}

// The item's type, its id and the cart type share one field, as in "gems:pack1:shop".
void LocalAnalytics::AddBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                      std::string_view itemId, std::string_view cartType) {
    const std::string id = Format("{0}:{1}:{2}", itemType, itemId, cartType);
    events.Add(SERVICE, "business", {Named("currency", currency), Named("amount", amount), Named("id", id)});
}

void LocalAnalytics::AddResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                                      std::string_view itemId) {
    const char* direction = flow == Flow::SOURCE ? "source" : "sink";
    const std::string id = Format("{0}:{1}", itemType, itemId);
    events.Add(SERVICE, "resource",
               {Named("flow", direction), Named("currency", currency), Named("amount", amount), Named("id", id)});
}

void LocalAnalytics::AddErrorEvent(std::string_view message) {
    events.Add(SERVICE, "error", {Named("message", message)});
}

void LocalAnalytics::AddImpressionEvent(std::string_view networkVersion, std::string_view record) {
    events.Add(SERVICE, "impression", {Named("version", networkVersion), Named("record", record)});
}

void LocalAnalytics::WatchImpressions(std::string_view zoneName) {
    events.Add(SERVICE, "watch impressions", {Named("zone", zoneName)});
}

void LocalAnalytics::SetCustomDimension(int dimension, std::string_view value) {
    // The number is padded to two digits, so dimension 3 is written as "03".
    events.Add(SERVICE, "dimension", {Named("number", Format("{0:D2}", dimension)), Named("value", value)});
}
