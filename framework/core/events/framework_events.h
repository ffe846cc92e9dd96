// The events that the framework raises or hears. A class without fields is always sent without data.
#pragma once

#include "framework/core/events/game_event.h"

#include <string>
#include <utility>

namespace Events::Core {
// The game scene has become active or is restarting; Init follows at the end of the same frame.
struct PreInit : IGameEvent {};
// The game scene (re)starts: managers reset their per-stay state.
struct Init : IGameEvent {};
// An in-place restart begins, behind the overlay.
struct End : IGameEvent {};
// Every frame, before the other components update.
struct PreUpdate : IGameEvent {};
// A new play session has opened.
struct SessionStart : IGameEvent {};
} // namespace Events::Core

namespace Events::Progression {
struct Start : IGameEvent {};

struct Win : IGameEvent {
    Win(int reward, bool perfect, int perfectReward) : reward(reward), perfect(perfect), perfectReward(perfectReward) {}
    int reward;
    bool perfect;
    int perfectReward;
};

struct Fail : IGameEvent {
    Fail(int progressPercent, bool canRevive) : progressPercent(progressPercent), canRevive(canRevive) {}
    int progressPercent;
    bool canRevive;
};
} // namespace Events::Progression

namespace Events::DataStorage {
// A cloud copy has replaced the local saves: every persisting manager loads again.
struct CloudSaveLoaded : IGameEvent {};
} // namespace Events::DataStorage

namespace Events::Localization {
struct LocaleChanged : IGameEvent {};
} // namespace Events::Localization

namespace Events::Analytics {
// New remote values have arrived since the previous Core::Init.
struct RemoteConfigReceived : IGameEvent {};
} // namespace Events::Analytics

namespace Events::Notifications {
struct RescheduleNotifications : IGameEvent {};
} // namespace Events::Notifications

namespace Events::UI {
// The menus cover the world, so it need not be drawn.
struct WorldOccluded : IGameEvent {};
struct WorldNoLongerOccluded : IGameEvent {};
// A flying gem has reached its counter.
struct GemParticleAbsorbed : IGameEvent {};
} // namespace Events::UI

namespace Events::Monetization {
// The player took an offer priced in money.
struct Purchased : IGameEvent {
    explicit Purchased(std::string productId) : productId(std::move(productId)) {}
    std::string productId;
};

// The store says that the player already owns an offer, such as a reward for registering before the launch.
struct PurchaseRestored : IGameEvent {
    explicit PurchaseRestored(std::string productId) : productId(std::move(productId)) {}
    std::string productId;
};

struct NoAdsPurchased : IGameEvent {};
struct RewardedAdStarted : IGameEvent {};
} // namespace Events::Monetization
