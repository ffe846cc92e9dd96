/*
 * Follows the energy reminder through its life: none while nothing is missing, one after a point
 * is spent and the game relaunched, and none again once the point is back.
 */
#include "engine/app/system_clock.h"
#include "game/progression/user_manager.h"
#include "tests/support/game_test.h"

using namespace testing;

using EnergyReminderTest = GameTest;

TEST_F(EnergyReminderTest, IsPendingForAsLongAsEnergyIsMissing) {
    const auto reminders = [this] {
        std::vector<DateTime> times;
        for (const auto& request : host.services.Notifications().Scheduled())
            if (request.title.starts_with("⚡ Energy Full!")) times.push_back(request.fireTime);
        return times;
    };
    EXPECT_THAT(reminders(), IsEmpty());
    UserManager::Instance().ConsumeEnergy(1);
    Relaunch();
    const DateTime full = SystemClock::ToLocal(UserManager::Instance().GetNextEnergyFillTime());
    // Exactly one reminder may be scheduled, less than 2 seconds early and not later than the fill
    // time.
    EXPECT_THAT(reminders(), ElementsAre(AllOf(Gt(full.AddSeconds(-2)), Le(full))));
    UserManager::Instance().AddEnergy(1, true);
    EXPECT_THAT(reminders(), IsEmpty());
}
