#pragma once

#include "engine/app/system_clock.h"
#include "game/liveops/patrol_manager.h"
#include "tests/game/progression/account_test.h"

// The account of tests/data/small-account with the round idle earnings of tests/data/idle-earnings.
class IdleTest : public AccountTest {
protected:
    explicit IdleTest(std::vector<std::string> overlays = {}) : AccountTest(WithIdleEarnings(std::move(overlays))) {}

    inline static const DateTime ORIGIN{2027, 1, 4, 9, 0, 0, DateTime::Kind::UTC};

    static PatrolManager& Patrol() { return PatrolManager::Instance(); }

    // The device's clock moves on, as while the game is closed; nothing else happens.
    void Pass(double hours) { host.clock.MoveWallClock(hours * 3600); }
    // The clock set to that many hours after ORIGIN.
    void At(double hours) { host.clock.MoveWallClock((ORIGIN.AddHours(hours) - UtcNow()).TotalSeconds()); }
    // Starts again with the last claim at ORIGIN, and these fractions of coins and experience carried.
    void ClaimedAtOrigin(float coinResidual = 0, float xpResidual = 0) {
        LaunchWith("patrol.bin", Pack(1, Packed(ORIGIN), 2, 1, coinResidual, 7, xpResidual));
        At(0);
    }
    void WinChapters(int count) {
        for (int won = 0; won < count; ++won) Chapters().CheatTry(1);
    }

    // The regular claim, as its screen makes it, and the reward screen closed.
    static void Claim() {
        Patrol().GetPatrolUiData().claimPressed();
        InventoryManager::GrantPendingRewards(RewardScreen::REWARD);
    }

    // A UTC date as a save file holds it.
    static std::int64_t Packed(DateTime date) { return SystemClock::ToBinary(date.WithKind(DateTime::Kind::UTC)); }
    DateTime UtcNow() const { return host.clock.UtcNow(); }

    Bytes Saved(const std::string& file) {
        RunFor(1);
        return host.disk.Read("Saves/" + file);
    }

    static std::string Describe(const ItemList& items) {
        std::string text;
        for (const ItemPtr& item : items) text += Format("{0} {1};", item->count, item->type);
        return text;
    }

private:
    static std::vector<std::string> WithIdleEarnings(std::vector<std::string> overlays) {
        overlays.insert(overlays.begin(), "idle-earnings");
        return overlays;
    }
};
