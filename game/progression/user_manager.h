// The player's account: its name, level and experience, coins, gems, keys and energy. Every change goes through here,
// is saved at once and is announced by an Events::User event. A spend does not report success: check the balance first.
#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/items/item.h"
#include "game/data/items/place.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TimeChargeableValue;
namespace Events::User {
struct RewardParticleCollected;
}

class UserManager final : public Component, public Singleton<UserManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "user.bin";
    static constexpr int SAVE_FILE_VERSION = 2;

    UserManager();
    ~UserManager() override;

    const std::string& GetName() const { return user.name; }
    void SetName(std::string name);

    int GetLevel() const { return user.level; }
    // Experience within the present level, and how much that level takes.
    std::int64_t GetXp() const { return user.xp; }
    std::int64_t GetNextLevelXp() const;
    void AddXp(std::int64_t amount);

    // An amount that is not positive, or a spend beyond the balance, logs an error and changes nothing.
    std::int64_t GetCoin() const { return user.coin; }
    void AddCoin(std::int64_t amount, Place place, bool updateUiImmediately);
    void ConsumeCoin(std::int64_t amount, Place place);
    std::int64_t GetGem() const { return user.gem; }
    void AddGem(std::int64_t amount, Place place, bool updateUiImmediately);
    void ConsumeGem(std::int64_t amount, Place place);
    // False for refunds and cheats, which count neither for missions nor as income.
    static bool IsRealSource(Place place);
    // The income since the last call, for analytics.
    int GetAndResetRecentlyAddedCoin();
    int GetAndResetRecentlyAddedGem();

    int GetEnergy() const;
    int GetMaxEnergy() const;
    DateTime GetNextEnergyFillTime() const;
    // May go above the maximum.
    void AddEnergy(int amount, bool updateUiImmediately);
    void ConsumeEnergy(int amount);
    void FillEnergy();

    // Spending more keys than there are logs an error and leaves none.
    std::int64_t GetCommonKey() const { return user.commonKey; }
    void AddCommonKey(std::int64_t amount);
    void ConsumeCommonKey(std::int64_t amount);
    std::int64_t GetEliteKey() const { return user.eliteKey; }
    void AddEliteKey(std::int64_t amount);
    void ConsumeEliteKey(std::int64_t amount);

    static ItemList GetLevelUpRewards(int level);
    // Queues the pop-up of each level that has not had it and is not waiting for it.
    void AddLevelUpMenuToStack();
    // The level's rewards become pending on RewardScreen::LEVEL_UP.
    void OnLevelRewardsShown(int level);

private:
    struct User {
        std::string name;
        int level = 1;
        std::int64_t xp = 0;
        std::int64_t coin = 0;
        std::int64_t gem = 0;
        std::int64_t commonKey = 0;
        std::int64_t eliteKey = 0;
        std::vector<int> levelRewardsQueue; // levels whose pop-up is still due
        std::int64_t recentlyAddedCoin = 0;
        std::int64_t recentlyAddedGem = 0;
    };

    void Start() override;
    void Init();
    void ProcessLevelUpRewards(int level);
    void OnRewardParticleCollected(const Events::User::RewardParticleCollected& particle);
    void OnLevelChanged();
    void OnCardFundChanged();
    static void OnEnergyChanged(int refilled);
    void AnnounceEnergy(bool updateUiImmediately) const;
    void Load();
    void InitFirstTime();
    void Repair();
    void Save() const;

    User user;
    std::unique_ptr<TimeChargeableValue> energy; // keeps a file of its own
    std::set<int> waitingLevels;                 // those now in the pop-up queue
};
