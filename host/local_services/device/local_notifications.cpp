/*
 * Keeps a schedule sorted by time and delivers from its front whatever has fallen due. Registering
 * the channel loads the stored schedule and delivers what came due while the game was not running;
 * after that Update does so every frame. Changes only mark the schedule as unsaved, and Update
 * writes it once, except in the background, where each change is written at once.
 */
#include "host/local_services/device/local_notifications.h"

#include "engine/app/engine.h"
#include "engine/app/system_clock.h"
#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/disk.h"
#include "host/local_services/service_journal.h"

#include <algorithm>

namespace {

using Request = NotificationService::Request;

// Only what a log can show is stored.
std::string ToJson(const Request& request) {
    return "  {" +
           Format(R"("id": {0}, "time": "{1}", "title": {2}, "text": {3})", request.id, request.fireTime.ToString(),
                  JsonQuote(request.title), JsonQuote(request.text)) +
           "}";
}

// A missing or malformed date ends the load through Fail, before a request with no proper time can
// reach the sorted schedule.
Request FromJson(const DataNode& node) {
    const std::optional<DateTime> time = DateTime::Parse(node.At("time").text);
    if (!time) node.Fail("expected a date");
    Request request;
    request.id = ReadAs<int>(node.At("id"));
    request.fireTime = *time;
    request.title = node.At("title").text;
    request.text = node.At("text").text;
    return request;
}

} // namespace

// The application's first call.
void LocalNotifications::RegisterChannel(const Channel& channel) {
    journal.Record("channel " + channel.id);
    // Loading comes before delivery, so that overdue requests from an earlier run go out now. It
    // adds to the schedule without clearing it, so one call a launch is the rule.
    Load();
    DeliverDue();
}

void LocalNotifications::RequestPermission(std::function<void(PermissionAnswer)> done) {
    LaterAnswers::Post({}, [this, done](bool) {
        // The permission is updated before the callback, which can then rely on HasPermission. The
        // answer is read at this point, not when the question was asked.
        permissionHeld = permissionAnswer == PermissionAnswer::GRANTED;
        done(permissionAnswer);
    });
}

void LocalNotifications::Schedule(const Request& request) {
    std::vector<Request>& scheduled = launch->scheduled;
    // Inserting after equal times keeps the order in which they were scheduled. DeliverDue looks
    // only at the front, so the list must stay sorted.
    scheduled.insert(std::ranges::upper_bound(scheduled, request.fireTime, {}, &Request::fireTime), request);
    OnChanged();
}

void LocalNotifications::CancelScheduled(int id) {
    // Schedule does not replace a request with the same id, so this may remove several.
    std::erase_if(launch->scheduled, [id](const Request& request) { return request.id == id; });
    OnChanged();
}

void LocalNotifications::CancelAllScheduled() {
    launch->scheduled.clear();
    OnChanged();
}

void LocalNotifications::Update() {
    DeliverDue();
    if (launch->unsaved) Save();
}

void LocalNotifications::DeliverDue() {
    std::vector<Request>& scheduled = launch->scheduled;
    // A request due exactly now waits for a later check, since the comparison is strict.
    while (!scheduled.empty() && scheduled.front().fireTime < SystemClock::Now()) {
        // A copy is taken because the erase destroys the original. The request leaves the schedule
        // before the listener runs, so the listener may schedule or cancel; the loop looks at the
        // front afresh each time.
        const Request due = scheduled.front();
        scheduled.erase(scheduled.begin());
        OnChanged();
        displayed.push_back(due);
        journal.Record(Format("notification {0} | {1}", due.title, due.text));
        Log::Info(journal.Lines().back());
        if (launch->listener) Log::Guard([&] { launch->listener(due.id); });
    }
}

void LocalNotifications::Load() {
    try {
        if (!profile.Exists(SCHEDULE_FILE)) return;
        const DataNode file = DataNode::ParseJson(AsText(profile.Read(SCHEDULE_FILE)), profile.FullPath(SCHEDULE_FILE));
        // Going through Schedule sorts the items, whatever their order in the file.
        for (const DataNode& item : file.items) Schedule(FromJson(item));
    } catch (const std::exception& failure) {
        Log::Warning(Format("Scheduled notifications were lost: {0}", failure.what()));
    }
}

// A rebuild is dozens of changes, so they are saved together at the next frame; in the background there is none.
void LocalNotifications::OnChanged() {
    launch->unsaved = true;
    if (Engine::Current().IsInBackground()) Save();
}

void LocalNotifications::Save() {
    // The flag is cleared before the write, so a disk that refuses is not tried again on every
    // frame but at the next change.
    launch->unsaved = false;
    std::vector<std::string> lines;
    for (const Request& request : launch->scheduled) lines.push_back(ToJson(request));
    try {
        profile.WriteAtomically(SCHEDULE_FILE, AsBytes("[\n" + Strings::Join(lines, ",\n") + "\n]\n"));
    } catch (const DiskError& failure) {
        Log::Warning(Format("Scheduled notifications were not stored: {0}", failure.what()));
    }
}
