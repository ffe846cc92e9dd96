/*
 * Turns each event into two forms: a short one for the journal and a JSON line for the file in the
 * profile. Add builds both in a single pass over the fields, records the short form first, then
 * hands the line to Append, which trims the file before it would outgrow its capacity.
 */
#include "host/local_services/analytics/event_file.h"

#include "engine/app/system_clock.h"
#include "engine/assets/data_node.h"
#include "engine/platform/disk.h"
#include "host/local_services/service_journal.h"

#include <cmath>

namespace {

// JSON has no NaN or infinity, so such a float becomes null; other numbers are written bare and
// text is quoted.
std::string ToJson(const FormatArg& field) {
    if (const auto* text = std::get_if<std::string>(&field.value)) return JsonQuote(*text);
    const auto* number = std::get_if<float>(&field.value);
    return number && !std::isfinite(*number) ? "null" : field.ToString();
}

} // namespace

void EventFile::Add(std::string_view service, std::string_view kind, std::initializer_list<FormatArg> fields) {
    std::string brief(kind);
    // The outer braces are joined on outside Format, which uses braces for its placeholders.
    std::string line =
        "{" + Format(R"("time":"{0}","service":"{1}","event":"{2}")", SystemClock::UtcNow().ToString(), service, kind);
    for (const FormatArg& field : fields) {
        brief += " " + field.ToString();
        line += "," + JsonQuote(field.name) + ":" + ToJson(field);
    }
    journal.Record(std::move(brief));
    try {
        Append(line + "}\n");
    } catch (const DiskError&) {
        // An error in the log could come back here as an event.
    }
}

void EventFile::Append(const std::string& line) {
    // Trimming leaves at most half the capacity, so a line of up to the other half is sure to fit
    // afterwards.
    if (line.size() > CAPACITY / 2) return;
    if (profile.Exists(FILE_NAME) && profile.Size(FILE_NAME) + line.size() > CAPACITY) {
        const Bytes all = profile.Read(FILE_NAME);
        // With 262100 bytes in the file, a line of 100 would pass 262144, so only the last 131072
        // bytes are taken.
        const std::string_view newer = AsText(all).substr(all.size() - std::min(all.size(), CAPACITY / 2));
        // The cut can fall inside a line, so everything up to the first line break goes too and
        // the file still starts with a whole event.
        profile.WriteAtomically(FILE_NAME, AsBytes(newer.substr(newer.find('\n') + 1)));
    }
    profile.Append(FILE_NAME, AsBytes(line));
}
