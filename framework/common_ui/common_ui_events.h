// The events of the ready-made screens.
#pragma once

#include "framework/core/events/game_event.h"
#include "framework/services/analytics/analytics_types.h"

namespace Events::UI {
// The screens have paid gems that the host keeps: a watched ad on the free card, or a claimed bonus round. They
// report the same to analytics first.
struct GemsEarned : IGameEvent {
    GemsEarned(int amount, AnalyticsTypes::GemSource source) : amount(amount), source(source) {}
    int amount;
    AnalyticsTypes::GemSource source;
};
} // namespace Events::UI
