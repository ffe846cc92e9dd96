/*
 * Reads and checks the notification settings and answers two questions for the scheduler: which
 * row of limits applies, and in what order the standard contents take turns.
 */
#include "framework/services/notifications/notification_config.h"

#include "engine/assets/catalog.h"
#include "engine/assets/fields.h"
#include "framework/core/utils/v_random.h"
#include "framework/services/notifications/notification_policy.h"

void NotificationConfig::StandardContent::Describe(Fields& fields) {
    fields.Required("id", id);
    fields("title", title);
    fields("text", text);
    fields("feel", feel);
    // An empty title or text is accepted only if the text table has the entry, since there would
    // be no words to fall back on.
    if (title.empty()) Catalog::Require("text", "Notifications/" + id + ".title", fields.Place());
    if (text.empty()) Catalog::Require("text", "Notifications/" + id + ".text", fields.Place());
}

void NotificationConfig::Describe(Fields& fields) {
    fields("requestAuthorizationOnAppLaunch", requestAuthorizationOnAppLaunch);
    fields("playtimeMinutesThresholds", playtimeMinutesThresholds);
    fields("standardContents", standardContents);
    fields.Check(std::ranges::is_sorted(playtimeMinutesThresholds), "the play-time thresholds must ascend");
}

// Counts the thresholds reached. With thresholds of 10 and 30 minutes, 1800 s is 30 minutes and
// gives 2, and 599 s gives 0. The cap keeps extra thresholds from pointing past the last row.
int NotificationConfig::GetLimitIndex(double playtimeSeconds) const {
    const auto reached = std::ranges::count_if(playtimeMinutesThresholds,
                                               [&](float minutes) { return playtimeSeconds / 60 >= minutes; });
    return static_cast<int>(std::min(reached, std::ssize(NotificationPolicy::LIMIT_TABLE) - 1));
}

std::vector<NotificationConfig::StandardContent> NotificationConfig::GetStandardContents(int seed) const {
    std::vector<StandardContent> contents = standardContents;
    // Numbered before the shuffle, so the index stays that of the written list.
    for (int index = 0; StandardContent & content : contents) content.index = index++;
    VRandom::Shuffle(contents, seed);
    return contents;
}
