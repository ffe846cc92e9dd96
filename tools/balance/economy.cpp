#include "tools/balance/economy.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <regex>
#include <span>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/progression_events.h"
#include "game/data/events/user_events.h"
#include "game/data/liveops/mission_config.h"
#include "game/data/liveops/patrol_config.h"
#include "game/data/progression/gold_planet_config.h"
#include "game/data/time/game_date_time.h"
#include "game/devtools/debug_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "host/headless/temporary_folder.h"
#include "tools/balance/calibration.h"
#include "tools/balance/parallel.h"
#include "tools/balance/power.h"
#include "tools/playtest/driver/playtest.h"

namespace {

constexpr int CHAPTERS = 30;
constexpr int MAX_DAYS = 150;
constexpr int FIRST_DAYS = 14; // of the sources' first table
constexpr int FIRST_WEEK = 7;
constexpr int TENTH = 10; // the chapter whose equipment and tree are looked at

// The typical player: ten tries on the first day, then a full energy bar a day and a try for every 5 energy that a
// day's rewards add on average.
constexpr int FIRST_DAY_TRIES = 10;
constexpr int BAR_TRIES = 6; // maxEnergy over requiredEnergy
constexpr int REWARD_TRIES = 2;
constexpr int ENERGY_A_TRY = 5;

std::string TypicalPlayer() {
    return fmt::format(R"({{"progressTest": {{"active": true, "chapterProgress": true, "chapters": {}, )"
                       R"("realTry": true, "trialRatio": 0.25, "trialWinRate": 0.5, )"
                       R"("tryPerDay": [[1, {}], [{}, {}]], {}}}}})",
                       CHAPTERS + 1, FIRST_DAY_TRIES, MAX_DAYS - 1, BAR_TRIES + REWARD_TRIES,
                       Calibration::ProgressTestMembers());
}

// Sources of coins and gems, by the place of the grant.
enum Group { RUN, CHESTS, LEVELS, TRIALS, DAILY, IDLE, MISSIONS, SHOP, FUND, LOGIN, OTHER, GROUP_COUNT };
constexpr std::array<const char*, GROUP_COUNT> GROUP_NAMES{
    "Run rewards", "Chapter chests", "Account levels", "Trials",      "Daily rewards", "Idle earnings",
    "Missions",    "Shop",           "Growth fund",    "Login event", "Other"};

Group GroupOf(Place place) {
    switch (place) {
    case Place::GAME_WIN_REWARD:
    case Place::GAME_LOSE_REWARD: return RUN;
    case Place::CHAPTER_CHEST: return CHESTS;
    case Place::USER_UPGRADE: return LEVELS;
    case Place::TRIAL: return TRIALS;
    case Place::DAILY_REWARD: return DAILY;
    case Place::PATROL:
    case Place::PATROL_QUICK_EARNING: return IDLE;
    case Place::DAILY_MISSION:
    case Place::WEEKLY_MISSION:
    case Place::ACHIEVEMENT: return MISSIONS;
    case Place::SHOP_STAGE_PACK:
    case Place::SHOP_DAILY:
    case Place::SHOP_CRATE_COMMON:
    case Place::SHOP_CRATE_ELITE:
    case Place::SHOP_CRATE_SPECIAL:
    case Place::SHOP_GEM:
    case Place::SHOP_COIN:
    case Place::ENERGY_SHOP: return SHOP;
    case Place::GROWTH_FUND: return FUND;
    case Place::LOGIN_EVENT: return LOGIN;
    default: return OTHER;
    }
}

struct ChapterMark {
    int day = 0; // of the first win; 0 when it was not won
    int tries = 0;
    Power power;
    int level = 0; // of the account, after the win
    float treeShare = 0;
};

// The account at the first win of the tenth chapter.
struct Gear {
    float treeShare = 0; // of the evolve tree's nodes bought
    int slots = 0;       // filled
    int lowestQuality = -1;
    Power base; // the hero's own
    Power power;
    Power fromEquipment;
    Power fromTree;
};

using Sources = std::array<std::int64_t, GROUP_COUNT>;

struct Campaign {
    std::array<ChapterMark, CHAPTERS + 1> chapters{}; // from 1
    int days = 0;
    std::array<Sources, 2> coins{}; // over the first days, and over the campaign
    std::array<Sources, 2> gems{};
    std::array<std::int64_t, MAX_DAYS + 1> dayCoins{}; // from day 1
    std::array<std::int64_t, MAX_DAYS + 1> dayGems{};
    std::array<int, MAX_DAYS + 1> dayEnergy{};
    std::array<int, MAX_DAYS + 1> dayChapter{}; // the chapter that the day begins in
    int flatDays = 0;                           // from day 2 on, days that raised neither power nor equipped levels
    int firstFlatDay = 0;
    Gear tenth;
    // The login event's seven days in full, as its config pays them: gems, and coins at the idle earnings of the
    // chapter that the eighth day begins in.
    Sources login{};
    double seconds = 0;
};

// What the listeners hear, in the process of one campaign.
struct Ledger {
    Campaign* campaign = nullptr;
    DateTime start;
    std::int64_t coin = 0;
    std::int64_t gem = 0;
    int energy = 0;
    bool started = false;
    bool finished = false; // the simulation's frame is over: what comes later is the menus' own

    bool IsCounting() const { return started && !finished; }
    int Day() const { return std::clamp(1 + int((GameDateTime::UtcNow() - start).TotalDays()), 1, MAX_DAYS); }

    void Count(std::int64_t& last, std::int64_t now, Place place, std::array<Sources, 2>& sources,
               std::array<std::int64_t, MAX_DAYS + 1>& byDay) {
        const std::int64_t change = std::exchange(last, now) - now;
        if (!IsCounting() || change >= 0 || !UserManager::IsRealSource(place)) return;
        const int day = Day();
        if (day <= FIRST_DAYS) sources[0][GroupOf(place)] -= change;
        sources[1][GroupOf(place)] -= change;
        byDay[day] -= change;
    }
};

Ledger ledger;

// Until the simulation's frame, the totals follow the account, and the first day begins.
void Follow() {
    if (!UserManager::Exists() || !ResourceManager::IsLoadingDone()) return;
    if (GameManager::GetTotalLevelTries() != 0) {
        ledger.finished = ledger.started;
        return;
    }
    const UserManager& user = UserManager::Instance();
    if (!ledger.started) ledger.start = GameDateTime::UtcNow();
    ledger.coin = user.GetCoin();
    ledger.gem = user.GetGem();
    ledger.energy = user.GetEnergy();
    ledger.started = true;
}

void Listen() {
    UserManager* owner = &UserManager::Instance();
    EventManager::AddListener<Events::User::CoinChange>(owner, [](const Events::User::CoinChange& change) {
        ledger.Count(ledger.coin, change.coin, change.place, ledger.campaign->coins, ledger.campaign->dayCoins);
    });
    EventManager::AddListener<Events::User::GemChange>(owner, [](const Events::User::GemChange& change) {
        ledger.Count(ledger.gem, change.gem, change.place, ledger.campaign->gems, ledger.campaign->dayGems);
    });
    // Nothing spends energy here, so each rise is a reward's.
    EventManager::AddListener<Events::User::EnergyChange>(owner, [] {
        const int now = UserManager::Instance().GetEnergy();
        if (ledger.IsCounting() && now > ledger.energy) ledger.campaign->dayEnergy[ledger.Day()] += now - ledger.energy;
        ledger.energy = now;
    });
    EventManager::AddListener<Events::Game::ChapterChanged>(owner, [] {
        const EvolveManager& evolve = EvolveManager::Instance();
        const int won = ChapterManager::Instance().GetCompletedChapterCount();
        if (won >= 1 && won <= CHAPTERS && ledger.campaign->chapters[won].level == 0) {
            ledger.campaign->chapters[won].level = UserManager::Instance().GetLevel();
            ledger.campaign->chapters[won].treeShare =
                float(evolve.GetEvolveRegularLevel()) / float(evolve.GetRowCount() * EvolveManager::NODES_IN_ROW);
        }
        Gear& gear = ledger.campaign->tenth;
        if (gear.lowestQuality >= 0 || ChapterManager::Instance().GetCompletedChapterCount() < TENTH) return;
        const EquipmentManager& equipment = EquipmentManager::Instance();
        gear.treeShare =
            float(evolve.GetEvolveRegularLevel()) / float(evolve.GetRowCount() * EvolveManager::NODES_IN_ROW);
        gear.lowestQuality = int(EquipmentQuality::LEGEND) + 1;
        for (const auto& piece : equipment.GetEquipments().Pieces()) {
            if (!equipment.IsEquipped(piece->id)) continue;
            ++gear.slots;
            gear.lowestQuality = std::min(gear.lowestQuality, int(piece->quality));
        }
        if (gear.slots == 0) gear.lowestQuality = 0;
        const GameManager& game = GameManager::Instance();
        gear.base = {game.GetPlayerAttackBase(), game.GetPlayerHealthBase()};
    });
}

// The logged text that begins with that heading, one value to a line.
std::vector<std::string> Logged(const HeadlessHost& host, std::string_view heading) {
    const std::string start = std::string(heading) + ":\n";
    for (const HeadlessHost::LogEntry& entry : host.messages) {
        if (!entry.message.starts_with(start)) continue;
        std::vector<std::string> lines;
        for (const std::string_view line : Strings::Split(std::string_view(entry.message).substr(start.size()), '\n'))
            if (!line.empty()) lines.emplace_back(line);
        return lines;
    }
    throw std::runtime_error(fmt::format("the simulation has not logged \"{}\"", heading));
}

std::vector<int> LoggedNumbers(const HeadlessHost& host, std::string_view heading) {
    std::vector<int> numbers;
    for (const std::string& line : Logged(host, heading)) numbers.push_back(Strings::ParseInt(line).value_or(0));
    return numbers;
}

// Reads the per-try texts: when each chapter was first won, and with what, and which days raised nothing.
void ReadTexts(const HeadlessHost& host, Campaign& campaign) {
    const std::vector<int> days = LoggedNumbers(host, "Days");
    const std::vector<int> groups = LoggedNumbers(host, "Chapters");
    const std::vector<int> attack = LoggedNumbers(host, "Attack");
    const std::vector<int> health = LoggedNumbers(host, "Health");
    const std::vector<int> levels = LoggedNumbers(host, "Equipped Level");
    const std::vector<int> equipmentAttack = LoggedNumbers(host, "Attack(Equipment)");
    const std::vector<int> equipmentHealth = LoggedNumbers(host, "Health(Equipment)");
    const std::vector<int> treeAttack = LoggedNumbers(host, "Attack(Evolve)");
    const std::vector<int> treeHealth = LoggedNumbers(host, "Health(Evolve)");
    const std::vector<int> triesPerChapter = LoggedNumbers(host, "TriesPerChapter");
    const size_t tries = groups.size();
    if (days.size() < tries || attack.size() != tries || health.size() != tries || levels.size() != tries)
        throw std::runtime_error("the simulation's texts disagree in length");

    for (size_t index = 0; index < tries; ++index) {
        const int chapter = groups[index];
        const bool last = index + 1 == tries || groups[index + 1] != chapter;
        if (!last || chapter < 1 || chapter > CHAPTERS || size_t(chapter) > triesPerChapter.size()) continue;
        ChapterMark& mark = campaign.chapters[chapter];
        mark.day = days[index];
        mark.tries = triesPerChapter[chapter - 1];
        mark.power = {attack[index], health[index]};
        if (chapter == TENTH) {
            campaign.tenth.power = {attack[index], health[index]};
            campaign.tenth.fromEquipment = {equipmentAttack[index], equipmentHealth[index]};
            campaign.tenth.fromTree = {treeAttack[index], treeHealth[index]};
        }
    }

    // A day's power is what its last try is played with.
    std::array<int, 3> before{};
    for (size_t index = 0; index < tries; ++index) {
        const int day = days[index];
        if (campaign.dayChapter[day] == 0) campaign.dayChapter[day] = groups[index];
        campaign.days = day;
        if (index + 1 < tries && days[index + 1] == day) continue;
        const std::array<int, 3> now{attack[index], health[index], levels[index]};
        if (day >= 2 && !std::ranges::any_of(std::views::iota(0, 3), [&](int i) { return now[i] > before[i]; })) {
            ++campaign.flatDays;
            if (campaign.firstFlatDay == 0) campaign.firstFlatDay = day;
        }
        before = now;
    }
}

void CountLoginEvent(Campaign& campaign) {
    const int chapter = std::max(campaign.dayChapter[FIRST_WEEK + 1], 1);
    const PatrolConfig::Reward* idle = PatrolConfig::Get().GetReward(ItemType::COIN);
    const double hourly = idle ? std::ceil(idle->GetValuePerHour(chapter, 0)) : 0;
    const auto add = [&](ItemType type, int count) {
        if (type == ItemType::GEM) campaign.login[LOGIN] += count;
        if (type == ItemType::COIN) campaign.login[RUN] += std::int64_t(count * hourly);
    };
    for (const MissionConfig& day : StartDaysMissionsConfig::Get().days) {
        for (const MissionConfigTask& task : day.tasks)
            for (const MissionConfigTaskTarget& step : task.targets)
                add(step.overrideRewardType == ItemType::NONE ? day.rewardType : step.overrideRewardType,
                    step.rewardCount);
        for (const MissionConfigChest& chest : day.chests)
            for (const ItemTypeCount& reward : chest.rewards) add(reward.type, reward.count);
    }
}

Campaign PlayCampaign(const std::string& overlay, int seed) {
    Campaign campaign;
    ledger = {.campaign = &campaign};
    Playtest playtest({.overlays = {overlay}, .echoLog = false}, {.seed = uint64_t(seed), .development = true});
    playtest.host.disk.Write(DebugManager::PROFILE_CONFIG_NAME, AsBytes(TypicalPlayer()));
    playtest.afterLaunch = Listen;
    playtest.beforeFrame = Follow;
    const auto start = std::chrono::steady_clock::now();
    const Playtest::Result result = playtest.Run("until app == UI within 60\nwait 1\nexpect errors == 0");
    campaign.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result.status != Playtest::Status::PASSED)
        throw std::runtime_error(fmt::format("seed {}: {}", seed, result.report));
    ReadTexts(playtest.host, campaign);
    CountLoginEvent(campaign);
    return campaign;
}

// A day's gold mine runs at the power expected in that chapter, played by the autopilot: the coins that they pay.
double MineCoins(int chapter, int seed) {
    Playtest playtest({.echoLog = false}, {.seed = uint64_t(seed)});
    const Power power = ExpectedPower(chapter);
    const Playtest::Result result =
        playtest.Run(fmt::format("power {} {}\nstart GOLD_PLANET 0\nautopilot on\nuntil run != PLAYING within 900\n"
                                 "wait 1\nexpect errors == 0",
                                 power.attack, power.health));
    if (result.status != Playtest::Status::PASSED)
        throw std::runtime_error(fmt::format("seed {}: {}", seed, result.report));
    return double(UserManager::Instance().GetCoin() * GoldPlanetConfig::Get().challengesPerDay);
}

// The chapters' config with the coins that a run collects added to the run reward's coin row, which is linear in the
// chapter, so it takes the line that fits them best.
std::string RunCoinsOverlay(const TemporaryFolder& folder) {
    const std::string path = ProjectFolder() + "/data/config/chapters.json";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();

    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter) {
        const double x = chapter - 1, y = Calibration::RunCoins(chapter);
        sumX += x, sumY += y, sumXX += x * x, sumXY += x * y;
    }
    const double step = (CHAPTERS * sumXY - sumX * sumY) / (CHAPTERS * sumXX - sumX * sumX);
    const double first = (sumY - step * sumX) / CHAPTERS;

    const std::regex row(R"(("rewards":\s*\{[^}]*?"COIN":\s*\{\s*"start":\s*)([0-9.]+)(,\s*"step":\s*)([0-9.]+))");
    std::smatch match;
    if (!std::regex_search(source, match, row)) throw std::runtime_error(path + " has no run reward of coins");
    const std::string changed = match.prefix().str() + match[1].str() +
                                fmt::format("{:.0f}", std::stod(match[2]) + first) + match[3].str() +
                                fmt::format("{:.1f}", std::stod(match[4]) + step) + match.suffix().str();
    std::filesystem::create_directories(folder.Path() + "/config");
    std::ofstream(folder.Path() + "/config/chapters.json") << changed;
    return folder.Path();
}

template <class Measure>
double MedianOf(std::span<const Campaign> campaigns, Measure measure) {
    std::vector<double> values;
    for (const Campaign& campaign : campaigns) values.push_back(double(measure(campaign)));
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

std::string Share(double part, double whole) {
    return whole > 0 ? fmt::format("{:.0f}%", 100 * part / whole) : "-";
}

void PrintChapters(std::span<const Campaign> campaigns) {
    fmt::print(
        "| Chapter | First won on day | Tries | Attack | x expected | Health | x expected | Account level | Tree "
        "bought |\n|---|---|---|---|---|---|---|---|---|\n");
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter) {
        const auto& mark = [chapter](const Campaign& campaign) -> const ChapterMark& {
            return campaign.chapters[chapter];
        };
        const int won = int(std::ranges::count_if(campaigns, [&](auto& campaign) { return mark(campaign).day > 0; }));
        if (won * 2 <= int(campaigns.size())) {
            fmt::print("| {} | not won in {} of {} | | | | | | | |\n", chapter, campaigns.size() - won,
                       campaigns.size());
            continue;
        }
        const Power expected = ExpectedPower(chapter);
        const double attack = MedianOf(campaigns, [&](auto& campaign) { return mark(campaign).power.attack; });
        const double health = MedianOf(campaigns, [&](auto& campaign) { return mark(campaign).power.health; });
        fmt::print("| {} | {:.0f} | {:.0f} | {:.0f} | {:.2f} | {:.0f} | {:.2f} | {:.0f} | {:.0f}% |\n", chapter,
                   MedianOf(campaigns, [&](auto& campaign) { return mark(campaign).day; }),
                   MedianOf(campaigns, [&](auto& campaign) { return mark(campaign).tries; }), attack,
                   attack / expected.attack, health, health / expected.health,
                   MedianOf(campaigns, [&](auto& campaign) { return mark(campaign).level; }),
                   100 * MedianOf(campaigns, [&](auto& campaign) { return mark(campaign).treeShare; }));
    }
}

void PrintTenth(std::span<const Campaign> campaigns) {
    const auto median = [&](auto measure) { return MedianOf(campaigns, measure); };
    fmt::print(
        "\n| Chapter {} | Evolve nodes bought | Slots filled | Lowest quality | Attack above base: equipment, tree "
        "| Health above base: equipment, tree |\n|---|---|---|---|---|---|\n",
        TENTH);
    const double lowest = median([](auto& campaign) { return campaign.tenth.lowestQuality; });
    fmt::print("| at its first win | {:.0f}% | {:.0f} | {} | {:.0f}%, {:.0f}% | {:.0f}%, {:.0f}% |\n",
               100 * median([](auto& campaign) { return campaign.tenth.treeShare; }),
               median([](auto& campaign) { return campaign.tenth.slots; }),
               lowest >= 0 && lowest <= int(EquipmentQuality::LEGEND) ? EnumName(EquipmentQuality(int(lowest))) : "-",
               100 * median([&](auto& c) {
                   return double(c.tenth.fromEquipment.attack) / (c.tenth.power.attack - c.tenth.base.attack);
               }),
               100 * median([&](auto& c) {
                   return double(c.tenth.fromTree.attack) / (c.tenth.power.attack - c.tenth.base.attack);
               }),
               100 * median([&](auto& c) {
                   return double(c.tenth.fromEquipment.health) / (c.tenth.power.health - c.tenth.base.health);
               }),
               100 * median([&](auto& c) {
                   return double(c.tenth.fromTree.health) / (c.tenth.power.health - c.tenth.base.health);
               }));
}

void PrintSources(std::span<const Campaign> campaigns) {
    fmt::print("\n| Source | Coins, days 1-{0} | Gems, days 1-{0} | Coins, campaign | Gems, campaign |\n"
               "|---|---|---|---|---|\n",
               FIRST_DAYS);
    std::array<std::array<double, GROUP_COUNT>, 4> medians{};
    std::array<double, 4> totals{};
    for (int group = 0; group < GROUP_COUNT; ++group) {
        for (int span = 0; span < 2; ++span) {
            medians[span * 2][group] = MedianOf(campaigns, [&](auto& c) { return c.coins[span][group]; });
            medians[span * 2 + 1][group] = MedianOf(campaigns, [&](auto& c) { return c.gems[span][group]; });
        }
    }
    for (int column = 0; column < 4; ++column)
        for (double value : medians[column]) totals[column] += value;
    for (int group = 0; group < GROUP_COUNT; ++group) {
        const bool none = std::ranges::all_of(medians, [&](const auto& column) { return column[group] == 0; });
        if (none && group >= LOGIN) continue;
        fmt::print("| {} |", GROUP_NAMES[group]);
        for (int column = 0; column < 4; ++column)
            fmt::print(" {:.0f} ({}) |", medians[column][group], Share(medians[column][group], totals[column]));
        fmt::print("\n");
    }
}

void PrintDays(std::span<const Campaign> campaigns) {
    const auto median = [&](auto measure) { return MedianOf(campaigns, measure); };
    double energy = median([](const Campaign& campaign) {
        int sum = 0;
        for (int day = 2; day <= campaign.days; ++day) sum += campaign.dayEnergy[day];
        return campaign.days > 1 ? double(sum) / (campaign.days - 1) : 0.0;
    });
    fmt::print(
        "\nThe typical player: {} tries on day 1, then {} a day ({} for the bar and {} for rewards). Rewards add "
        "{:.1f} energy a day from day 2 on, {:.1f} tries: the record {}.\n",
        FIRST_DAY_TRIES, BAR_TRIES + REWARD_TRIES, BAR_TRIES, REWARD_TRIES, energy, energy / ENERGY_A_TRY,
        std::abs(energy / ENERGY_A_TRY - REWARD_TRIES) <= 1 ? "agrees within a try" : "DISAGREES");
    fmt::print("Days from day 2 on that raised neither attack, health nor equipped levels: {:.0f} (in the worst "
               "campaign {}); campaigns of {:.0f} days, {:.2f} s each.\n",
               median([](auto& c) { return c.flatDays; }),
               std::ranges::max(campaigns, {}, &Campaign::flatDays).flatDays, median([](auto& c) { return c.days; }),
               median([](auto& c) { return c.seconds; }));
}

// A typical day's coins while the chapter is played: of the days that begin in it, or else of the day it is won.
double DayCoins(const Campaign& campaign, int chapter) {
    double sum = 0;
    int days = 0;
    for (int day = 1; day <= campaign.days; ++day)
        if (campaign.dayChapter[day] == chapter) sum += double(campaign.dayCoins[day]), ++days;
    if (days > 0) return sum / days;
    const int won = campaign.chapters[chapter].day;
    return won > 0 ? double(campaign.dayCoins[won]) : 0;
}

void PrintOutside(std::span<const Campaign> campaigns, int seeds) {
    constexpr std::array MINE_CHAPTERS{5, 10, 20};
    const int runs = std::max(seeds / 4, 1);
    const std::vector<double> mine = InParallel(int(MINE_CHAPTERS.size()) * runs, [&](int run) {
        return MineCoins(MINE_CHAPTERS[run / runs], 1 + run % runs);
    });
    fmt::print("\n| Outside the simulation | Coins | Gems | Against |\n|---|---|---|---|\n");
    for (size_t row = 0; row < MINE_CHAPTERS.size(); ++row) {
        std::vector<double> coins(mine.begin() + row * runs, mine.begin() + (row + 1) * runs);
        std::ranges::sort(coins);
        const double daily = (coins[(runs - 1) / 2] + coins[runs / 2]) / 2;
        const double day = MedianOf(campaigns, [&](auto& c) { return DayCoins(c, MINE_CHAPTERS[row]); });
        fmt::print("| Gold mine, a day's runs at chapter {} | {:.0f} | | {} of a day's {:.0f} coins |\n",
                   MINE_CHAPTERS[row], daily, Share(daily, day), day);
    }
    const auto week = [](const std::array<std::int64_t, MAX_DAYS + 1>& byDay) {
        double sum = 0;
        for (int day = 1; day <= FIRST_WEEK; ++day) sum += double(byDay[day]);
        return sum;
    };
    const double coins = MedianOf(campaigns, [](auto& c) { return c.login[RUN]; });
    const double gems = MedianOf(campaigns, [](auto& c) { return c.login[LOGIN]; });
    const double weekCoins = MedianOf(campaigns, [&](auto& c) { return week(c.dayCoins); });
    const double weekGems = MedianOf(campaigns, [&](auto& c) { return week(c.dayGems); });
    fmt::print(
        "| Login event, all {} days | {:.0f} | {:.0f} | {} of the first week's {:.0f} coins, {} of its {:.0f} gems |\n",
        FIRST_WEEK, coins, gems, Share(coins, weekCoins), weekCoins, Share(gems, weekGems), weekGems);
}

} // namespace

void MeasureEconomy(int seeds) {
    const TemporaryFolder folder;
    const std::string overlay = RunCoinsOverlay(folder);
    const std::vector<Campaign> campaigns = InParallel(seeds, [&](int run) { return PlayCampaign(overlay, 1 + run); });
    PrintChapters(campaigns);
    PrintTenth(campaigns);
    PrintSources(campaigns);
    PrintDays(campaigns);
    PrintOutside(campaigns, seeds);
}
