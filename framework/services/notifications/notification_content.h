// The finished words and colour of one notification: translated, with their placeholders filled and emojis behind them.
#pragma once

#include "engine/core/color.h"
#include "framework/services/notifications/notification_feel.h"

struct NotificationContent {
    // Looks up "<localizationId>.title" and ".text" in the table "Notifications".
    NotificationContent(std::string id, std::string_view fallbackTitle, std::string_view fallbackText,
                        const std::string& localizationId, NotificationFeel feel);

    // In any letter case, "{joyful}" or another feel becomes an emoji; "{name}", "{level}" and "{neighbors}" a random
    // value; and any other placeholder nothing.
    static std::string BuildString(std::string_view raw, NotificationFeel feel, int emojiCount);

    std::string id; // for analytics
    std::string title;
    std::string text;
    Color color;
};
