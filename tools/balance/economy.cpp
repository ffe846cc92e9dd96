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
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/progression_events.h"
#include "game/data/events/user_events.h"
#include "game/data/liveops/mission_config.h"
#include "game/data/liveops/patrol_config.h"
#include "game/data/progression/chapter_config.h"
#include "game/data/progression/gold_planet_config.h"
#include "game/data/progression/trial_config.h"
#include "game/data/progression/user_config.h"
#include "game/data/time/game_date_time.h"
#include "game/devtools/debug_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/trials/trial_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/story_manager.h"
#include "host/headless/temporary_folder.h"
#include "tools/balance/calibration.h"
#include "tools/balance/claims.h"
#include "tools/balance/parallel.h"
#include "tools/balance/power.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/visible_interface.h"

namespace {

constexpr int CHAPTERS = 30;
constexpr int MAX_DAYS = 150;
constexpr int FIRST_DAYS = 14; // of the sources' first table
constexpr int FIRST_WEEK = 7;
constexpr int TENTH = 10; // the chapter whose equipment and tree are looked at
constexpr int MONTH = 30;
constexpr double HOPELESS = 0.05; // a try's chance below which it is as good as lost

// A quarter of the failed tries go to the trials, half of which are won.
constexpr float TRIAL_RATIO = 0.25f;
constexpr float TRIAL_WIN_RATE = 0.5f;

// The typical player plays once a day: three tries a day on the first four days, while the account's first levels pay
// energy beside the bar (the game's energy pays for two or three on the first three), and two a day from then on, the
// bar's one and the one that a day's rewards pay for. What rewards add beyond that stays above the bar, since the clock
// fills it overnight to its top and no further.
struct TrySpan {
    int days;
    int tries;
};
constexpr std::array TYPICAL_TRIES{TrySpan{4, 3}, TrySpan{MAX_DAYS - 4, 2}};
constexpr int BAR_ENERGY = 12;   // user.json's maxEnergy, which CheckTheEnergy holds to the data
constexpr int ENERGY_A_TRY = 12; // chapters.json's and trials.json's requiredEnergy

int TypicalTries(int day) {
    for (const auto [days, tries] : TYPICAL_TRIES)
        if ((day -= days) <= 0) return tries;
    return 0;
}

std::string TypicalPlayer() {
    return fmt::format(R"({{"progressTest": {{"active": true, "chapterProgress": true, "chapters": {}, )"
                       R"("realTry": true, "trialRatio": {}, "trialWinRate": {}, )"
                       R"("tryPerDay": [{}], {}}}}})",
                       CHAPTERS + 1, TRIAL_RATIO, TRIAL_WIN_RATE,
                       fmt::join(TYPICAL_TRIES | std::views::transform([](TrySpan span) {
                                     return fmt::format("[{}, {}]", span.days, span.tries);
                                 }),
                                 ", "),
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

// What kept the typical player from the purchases he wants, as he looks after each try: the next node of the evolve
// tree, and the next level of each worn piece. A purchase may lack several things at once.
enum Want { TREE, PIECES, WANT_COUNT };
enum Stop { NO_COINS, NO_BLUEPRINTS, NO_LEVEL, AT_TOP, BUYABLE, STOP_COUNT };
constexpr std::array<const char*, WANT_COUNT> WANT_NAMES{"The evolve tree's next node", "A worn piece's next level"};
using Stops = std::array<std::array<int, STOP_COUNT + 1>, WANT_COUNT>; // the last column counts the looks

struct Campaign {
    std::array<ChapterMark, CHAPTERS + 1> chapters{}; // from 1
    int days = 0;
    std::array<Sources, 2> coins{}; // over the first days, and over the campaign
    std::array<Sources, 2> gems{};
    std::array<std::int64_t, MAX_DAYS + 1> dayCoins{}; // from day 1
    std::array<std::int64_t, MAX_DAYS + 1> daySpent{}; // coins
    std::array<std::int64_t, MAX_DAYS + 1> dayBank{};  // coins held at the day's end; -1 for a day without a change
    std::array<std::int64_t, MAX_DAYS + 1> dayGems{};
    std::array<int, MAX_DAYS + 1> dayEnergy{};
    std::array<int, MAX_DAYS + 1> dayTries{};   // chapter tries and trial tries
    std::array<int, MAX_DAYS + 1> dayChapter{}; // the chapter that the day begins in
    int flatDays = 0;                           // from day 2 on, days that raised neither power nor equipped levels
    int firstFlatDay = 0;
    Gear tenth;
    int chapterTries = 0;
    int hopelessTries = 0;  // with a chance under 5%
    int longestDefeats = 0; // in a row at one chapter
    Stops stops{};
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
    bool finished = false;  // the simulation's frame is over: what comes later is the menus' own
    bool inSession = false; // the real game is played, and counted until the end

    bool IsCounting() const { return started && !finished; }
    int Day() const { return std::clamp(1 + int((GameDateTime::UtcNow() - start).TotalDays()), 1, MAX_DAYS); }

    void Count(std::int64_t& last, std::int64_t now, Place place, std::array<Sources, 2>& sources,
               std::array<std::int64_t, MAX_DAYS + 1>& byDay, std::array<std::int64_t, MAX_DAYS + 1>* spent = nullptr) {
        const std::int64_t change = std::exchange(last, now) - now;
        if (IsCounting() && spent) campaign->dayBank[Day()] = now;
        if (IsCounting() && change > 0 && spent) (*spent)[Day()] += change;
        // Coins that come back, as a merge's refund of a piece's levels, were spent before: they are taken off.
        if (IsCounting() && change < 0 && spent && !UserManager::IsRealSource(place)) (*spent)[Day()] += change;
        if (!IsCounting() || change >= 0 || !UserManager::IsRealSource(place)) return;
        const int day = Day();
        if (day <= FIRST_DAYS) sources[0][GroupOf(place)] -= change;
        sources[1][GroupOf(place)] -= change;
        byDay[day] -= change;
    }
};

Ledger ledger;

void LookAtWants(Stops& stops) {
    const EvolveManager& evolve = EvolveManager::Instance();
    const EquipmentManager& equipment = EquipmentManager::Instance();
    const std::int64_t coins = UserManager::Instance().GetCoin();
    const auto look = [&](Want want, std::initializer_list<std::pair<Stop, bool>> shortOf) {
        ++stops[want][STOP_COUNT];
        bool stopped = false;
        for (const auto& [stop, isShort] : shortOf) {
            if (!isShort) continue;
            ++stops[want][stop];
            stopped = true;
        }
        if (!stopped) ++stops[want][BUYABLE];
    };
    const int next = evolve.GetEvolveRegularLevel() + 1;
    if (next <= evolve.GetRowCount() * EvolveManager::NODES_IN_ROW)
        look(TREE,
             {{NO_LEVEL, !evolve.IsLevelUnlocked(next)}, {NO_COINS, coins < EvolveManager::GetRequiredCoin(next)}});
    for (const auto& piece : equipment.GetEquipments().Pieces()) {
        if (!equipment.IsEquipped(piece->id)) continue;
        if (equipment.IsUpgradeMaxLevelReached(piece->id)) {
            look(PIECES, {{AT_TOP, true}});
            continue;
        }
        look(PIECES, {{NO_BLUEPRINTS, !equipment.IsUpgradeBlueprintSufficient(piece->id)},
                      {NO_COINS, !equipment.IsUpgradeCoinSufficient(piece->id)}});
    }
}

// Until the simulation's frame, the totals follow the account, and the first day begins.
void Follow() {
    if (!UserManager::Exists() || !ResourceManager::IsLoadingDone()) return;
    if (GameManager::GetTotalLevelTries() != 0 && !ledger.inSession) {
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
        ledger.Count(ledger.coin, change.coin, change.place, ledger.campaign->coins, ledger.campaign->dayCoins,
                     &ledger.campaign->daySpent);
    });
    EventManager::AddListener<Events::User::GemChange>(owner, [](const Events::User::GemChange& change) {
        ledger.Count(ledger.gem, change.gem, change.place, ledger.campaign->gems, ledger.campaign->dayGems);
    });
    // In the simulation nothing spends energy, so each rise is a reward's; in the played fortnight a day's few minutes
    // of play refill a little too. The event carries the count, since the refill of the night comes at the loading,
    // before the account can be asked, and is left out.
    EventManager::AddListener<Events::User::EnergyChange>(owner, [](const Events::User::EnergyChange& change) {
        const int now = change.energy;
        if (ledger.IsCounting() && ResourceManager::IsLoadingDone() && now > ledger.energy)
            ledger.campaign->dayEnergy[ledger.Day()] += now - ledger.energy;
        ledger.energy = now;
    });
    EventManager::AddListener<Events::Game::ChapterChanged>(owner, [] {
        if (ledger.IsCounting()) LookAtWants(ledger.campaign->stops);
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

    for (size_t index = 0; index < tries; ++index) ++campaign.dayTries[days[index]];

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

// Each chapter try's chance, worked out again from the power that it was played with, and the runs of defeats.
void ReadTries(const HeadlessHost& host, Campaign& campaign) {
    const std::vector<std::string> tries = Logged(host, "Tries");
    const std::vector<int> attack = LoggedNumbers(host, "Attack");
    const std::vector<int> health = LoggedNumbers(host, "Health");
    if (attack.size() != tries.size() || health.size() != tries.size())
        throw std::runtime_error("the simulation's tries disagree with its power in length");
    int defeats = 0;
    int lastChapter = 0;
    for (size_t index = 0; index < tries.size(); ++index) {
        // "Ch.7, 1/3, ...": the chapter, and the stages survived of its stages; a trial's try reads "T.".
        const std::vector<std::string_view> fields = Strings::Split(tries[index], ',');
        if (!fields[0].starts_with("Ch.") || fields.size() < 2) continue;
        const int chapter = Strings::ParseInt(fields[0].substr(3)).value_or(0);
        const std::vector<std::string_view> stages = Strings::Split(Strings::Trim(fields[1]), '/');
        const bool won = stages.size() == 2 && stages[0] == stages[1];
        ++campaign.chapterTries;
        const int before = chapter == lastChapter ? defeats : 0; // each a defeat at this chapter, which eases it
        if (Calibration::WinChance(chapter, {attack[index], health[index]}, before) < HOPELESS)
            ++campaign.hopelessTries;
        defeats = won ? 0 : before + 1;
        lastChapter = chapter;
        campaign.longestDefeats = std::max(campaign.longestDefeats, defeats);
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

// The typical player's tries are counted in runs of the energy that the data sets.
void CheckTheEnergy() {
    if (ChapterConfig::Get().requiredEnergy != ENERGY_A_TRY || TrialConfig::Get().requiredEnergy != ENERGY_A_TRY ||
        UserConfig::Get().maxEnergy != BAR_ENERGY)
        throw std::runtime_error(
            "the typical player's energy no longer matches chapters.json, trials.json and user.json");
}

Campaign PlayCampaign(const std::string& overlay, int seed) {
    Campaign campaign;
    campaign.dayBank.fill(-1);
    ledger = {.campaign = &campaign};
    Playtest playtest({.overlays = {overlay}, .echoLog = false}, {.seed = uint64_t(seed), .development = true});
    playtest.host.disk.Write(DebugManager::PROFILE_CONFIG_NAME, AsBytes(TypicalPlayer()));
    playtest.afterLaunch = [] {
        Listen();
        Calibration::FollowTheLevel();
    };
    playtest.beforeFrame = Follow;
    const auto start = std::chrono::steady_clock::now();
    const Playtest::Result result = playtest.Run("until app == UI within 60\nwait 1\nexpect errors == 0");
    campaign.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result.status != Playtest::Status::PASSED)
        throw std::runtime_error(fmt::format("seed {}: {}", seed, result.report));
    CheckTheEnergy();
    ReadTexts(playtest.host, campaign);
    ReadTries(playtest.host, campaign);
    CountLoginEvent(campaign);
    return campaign;
}

// ---- The first fortnight in the real game

constexpr double SCREEN_LIMIT = 20; // seconds for a screen to come
constexpr double AGREEMENT = 0.15;  // of the game's coins or gems, for each source

// The typical player's record and curve, with no simulation: the game is played.
std::string SessionPlayer() {
    return fmt::format(R"({{"progressTest": {{"active": true, {}}}}})", Calibration::ProgressTestMembers());
}

// One try from the home screen: the run is started with its button and paid for, and then decided by the stages'
// draw at the calibration's chance, as the simulation draws them: it is won, or the hero falls at the share of the
// timeline that the simulation gives a fall at that stage.
void PlayTry(Playtest& playtest, RandomStream& random, Campaign& session, int day, int& index, int& trialSlots) {
    ChapterManager& chapters = ChapterManager::Instance();
    const int chapter = chapters.GetChapterNumber();
    const int stages = Calibration::Bosses(chapter);
    const DifficultyManager& difficulty = DifficultyManager::Instance();
    int survived = stages;
    for (int stage = 0; stage < stages && survived == stages; ++stage)
        if (random.Range(0.f, 1.f) >
            DebugManager::Instance().GetWinProbability(difficulty.GetHealthEnforcerFactor(stage, stages)))
            survived = stage;
    ++session.dayTries[day];
    const bool won = survived == stages;
    // The simulation's share of failed tries that go to the first open trial, won at its rate.
    const int tryIndex = index++;
    if (!won && int(TRIAL_RATIO * float(tryIndex)) >= trialSlots) {
        ++trialSlots;
        const auto [level, trialDifficulty] = TrialManager::Instance().CheatGetFirstUnlockedTrial();
        if (level != 0) {
            UserManager::Instance().ConsumeEnergy(TrialConfig::Get().requiredEnergy);
            Play(playtest, fmt::format("cheat trytrials {} {} {}", level, trialDifficulty,
                                       random.Range(0.f, 1.f) < TRIAL_WIN_RATE ? 100 : 50));
            return;
        }
    }
    Play(playtest, fmt::format("tap BattleMenu/StartButton\nuntil run == PLAYING within {}", SCREEN_LIMIT));
    if (won) {
        Play(playtest, fmt::format("cheat win\nuntil screens has VictoryMenu within {0}\nwait 6\n"
                                   "tap VictoryMenu/ConfirmButton\nuntil app == UI within {0}",
                                   SCREEN_LIMIT));
        return;
    }
    const float share = float(survived + 1) / float(stages) - 0.01f;
    const int second = std::max(int(share * StoryManager::Instance().GetTotalTime()), 1);
    Play(playtest, fmt::format("cheat story {}\nwait 0.1\ncheat death\nuntil screens has DefeatMenu within {}\n"
                               "wait 5\ntap DefeatMenu/ConfirmButton\nuntil app == UI within {}",
                               second + 1, SCREEN_LIMIT + 15, SCREEN_LIMIT));
}

// The typical player's first fortnight: every day the game is started again, a day after the last start, and his tries
// of the day are played as far as the energy pays for them, with what can be claimed claimed and spent before each, as
// the simulation's player does.
Campaign PlaySession(const std::string& overlay, int seed) {
    Campaign session;
    ledger = {.campaign = &session, .inSession = true};
    Playtest playtest({.overlays = {overlay}, .echoLog = false}, {.seed = uint64_t(seed), .development = true});
    playtest.host.disk.Write(DebugManager::PROFILE_CONFIG_NAME, AsBytes(SessionPlayer()));
    playtest.afterLaunch = [] {
        Listen();
        Calibration::FollowTheLevel();
    };
    playtest.beforeFrame = Follow;
    RandomStream random{uint64_t(seed)};
    const auto start = std::chrono::steady_clock::now();
    Play(playtest, fmt::format("until app == UI within {}", SCREEN_LIMIT * 3));
    CheckTheEnergy();
    const int cost = ChapterConfig::Get().requiredEnergy;
    int index = 0, trialSlots = 0;
    for (int day = 1; day <= FIRST_DAYS; ++day) {
        if (day > 1)
            Play(playtest, fmt::format("quit\nclock 86400\nlaunch\nuntil app == UI within {}", SCREEN_LIMIT * 3));
        const int tries = TypicalTries(day);
        for (int done = 0;; ++done) {
            GoHome(playtest);
            ClaimOnScreens(playtest);
            Play(playtest, "cheat progress");
            if (done == tries || UserManager::Instance().GetEnergy() < cost) break;
            PlayTry(playtest, random, session, day, index, trialSlots);
        }
    }
    Play(playtest, "expect errors == 0");
    session.days = FIRST_DAYS;
    session.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return session;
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

// The share of the days from day 2 on whose tries the energy pays for: the bar, which the clock fills overnight to its
// top and no further, and what the day's rewards add, whenever in the day they come.
double PaidDays(const Campaign& campaign) {
    constexpr int BAR = BAR_ENERGY;
    int energy = std::max(BAR + campaign.dayEnergy[1] - campaign.dayTries[1] * ENERGY_A_TRY, 0);
    int paid = 0;
    for (int day = 2; day <= campaign.days; ++day) {
        energy = std::max(energy, BAR) + campaign.dayEnergy[day] - campaign.dayTries[day] * ENERGY_A_TRY;
        paid += energy >= 0;
        energy = std::max(energy, 0);
    }
    return campaign.days > 1 ? double(paid) / (campaign.days - 1) : 1.0;
}

void PrintDays(std::span<const Campaign> campaigns) {
    const auto median = [&](auto measure) { return MedianOf(campaigns, measure); };
    double energy = median([](const Campaign& campaign) {
        int sum = 0;
        for (int day = 2; day <= campaign.days; ++day) sum += campaign.dayEnergy[day];
        return campaign.days > 1 ? double(sum) / (campaign.days - 1) : 0.0;
    });
    fmt::print("\nThe typical player: {} tries a day on days 1 to {}, then {} a day. Rewards add {:.1f} energy a day "
               "from day 2 on; with the bar of {}, which fills overnight, they pay for a day's tries on {:.0f}% of the "
               "days.\n",
               TYPICAL_TRIES[0].tries, TYPICAL_TRIES[0].days, TYPICAL_TRIES[1].tries, energy, BAR_ENERGY,
               100 * median([](auto& c) { return PaidDays(c); }));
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

void PrintOutside(std::span<const Campaign> campaigns, int seeds, int firstSeed) {
    constexpr std::array MINE_CHAPTERS{5, 10, 20};
    const int runs = std::max(seeds / 4, 1);
    const std::vector<double> mine = InParallel(int(MINE_CHAPTERS.size()) * runs, [&](int run) {
        return MineCoins(MINE_CHAPTERS[run / runs], firstSeed + run % runs);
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

// The share of the coins earned up to the end of that day that had been spent by then.
double SpentShare(const Campaign& campaign, int lastDay) {
    double earned = 0, spent = 0;
    for (int day = 1; day <= std::min(lastDay, MAX_DAYS); ++day)
        earned += double(campaign.dayCoins[day]), spent += double(campaign.daySpent[day]);
    return earned > 0 ? spent / earned : 0;
}

// The most coins held at a day's end from the third day on, in days of income (a day's, over it and the two before).
// The campaign's last day, which ends at its last win, is left out.
double MostBanked(const Campaign& campaign) {
    constexpr int FROM = 3;
    double most = 0;
    std::int64_t bank = 0;
    for (int day = 1; day < std::min(campaign.days, MAX_DAYS); ++day) {
        if (campaign.dayBank[day] >= 0) bank = campaign.dayBank[day];
        if (day < FROM) continue;
        const double income =
            double(campaign.dayCoins[day] + campaign.dayCoins[day - 1] + campaign.dayCoins[day - 2]) / FROM;
        if (income > 0) most = std::max(most, double(bank) / income);
    }
    return most;
}

// The campaign of the median length: what stopped its purchases, in the share of its looks.
void PrintStops(std::span<const Campaign> campaigns) {
    std::vector<const Campaign*> byLength;
    for (const Campaign& campaign : campaigns) byLength.push_back(&campaign);
    std::ranges::stable_sort(byLength, {}, &Campaign::days);
    const Campaign& median = *byLength[(byLength.size() - 1) / 2];
    fmt::print("\n| The median campaign ({} days), after each try | Short of coins | Short of blueprints | Short of an "
               "account level | At its top | Buyable |\n|---|---|---|---|---|---|\n",
               median.days);
    for (int want = 0; want < WANT_COUNT; ++want) {
        const auto& row = median.stops[want];
        fmt::print("| {} |", WANT_NAMES[want]);
        for (int stop = 0; stop < STOP_COUNT; ++stop) fmt::print(" {} |", Share(row[stop], row[STOP_COUNT]));
        fmt::print("\n");
    }
}

void PrintLines(std::span<const Campaign> campaigns) {
    const auto spent = [&](int day) {
        return 100 * MedianOf(campaigns, [day](const Campaign& campaign) { return SpentShare(campaign, day); });
    };
    fmt::print("\nCoins spent: {:.0f}% by day {}, {:.0f}% by day {}, {:.0f}% by day {}, {:.0f}% by the end\n",
               spent(FIRST_WEEK), FIRST_WEEK, spent(FIRST_DAYS), FIRST_DAYS, spent(MONTH), MONTH, spent(MAX_DAYS));
    fmt::print("Most coins held at a day's end from day 3: {:.1f} days' income\n",
               MedianOf(campaigns, [](auto& c) { return MostBanked(c); }));
    fmt::print("Tries with a chance under {:.0f}%: {:.0f}%\n", 100 * HOPELESS,
               100 * MedianOf(campaigns, [](auto& c) {
                   return c.chapterTries > 0 ? double(c.hopelessTries) / c.chapterTries : 0.0;
               }));
    fmt::print("Longest run of defeats at one chapter: {:.0f}\n",
               MedianOf(campaigns, [](auto& c) { return c.longestDefeats; }));
}

} // namespace

void MeasureEconomy(int seeds, int firstSeed) {
    const TemporaryFolder folder;
    const std::string overlay = RunCoinsOverlay(folder);
    const std::vector<Campaign> campaigns =
        InParallel(seeds, [&](int run) { return PlayCampaign(overlay, firstSeed + run); });
    PrintChapters(campaigns);
    PrintTenth(campaigns);
    PrintSources(campaigns);
    PrintDays(campaigns);
    PrintOutside(campaigns, seeds, firstSeed);
    PrintStops(campaigns);
    PrintLines(campaigns);
}

namespace {

// The first fortnights of a group of seeds, added up.
struct Fortnights {
    Sources coins{};
    Sources gems{};
    std::array<double, FIRST_DAYS + 1> tries{}; // a day's, on average
    std::array<double, FIRST_DAYS + 1> energy{};
    double seconds = 0; // the longest

    explicit Fortnights(std::span<const Campaign> campaigns) {
        for (const Campaign& campaign : campaigns) {
            for (int group = 0; group < GROUP_COUNT; ++group)
                coins[group] += campaign.coins[0][group], gems[group] += campaign.gems[0][group];
            for (int day = 1; day <= FIRST_DAYS; ++day) {
                tries[day] += double(campaign.dayTries[day]) / double(campaigns.size());
                energy[day] += double(campaign.dayEnergy[day]) / double(campaigns.size());
            }
            seconds = std::max(seconds, campaign.seconds);
        }
    }
};

} // namespace

bool CompareSession(int seeds, int firstSeed) {
    const TemporaryFolder folder;
    const std::string overlay = RunCoinsOverlay(folder);
    // The simulated campaigns first, then the played fortnights.
    const std::vector<Campaign> runs = InParallel(2 * seeds, [&](int run) {
        return run < seeds ? PlayCampaign(overlay, firstSeed + run) : PlaySession(overlay, firstSeed + run - seeds);
    });
    const std::span<const Campaign> all(runs);
    const Fortnights simulated(all.first(seeds));
    const Fortnights played(all.last(seeds));
    bool agrees = true;
    const auto compare = [&](std::int64_t simulation, std::int64_t game) {
        const bool close = std::abs(double(simulation - game)) <= AGREEMENT * double(game);
        agrees = agrees && close;
        return fmt::format("{} | {} | {}", simulation, game, close ? "" : "**no**");
    };
    fmt::print("| Days 1-{}, seeds {} to {} | Coins, simulated | Coins, played | | Gems, simulated | Gems, played | "
               "|\n|---|---|---|---|---|---|---|\n",
               FIRST_DAYS, firstSeed, firstSeed + seeds - 1);
    for (int group = 0; group < GROUP_COUNT; ++group) {
        if (simulated.coins[group] == 0 && played.coins[group] == 0 && simulated.gems[group] == 0 &&
            played.gems[group] == 0)
            continue;
        fmt::print("| {} | {} | {} |\n", GROUP_NAMES[group], compare(simulated.coins[group], played.coins[group]),
                   compare(simulated.gems[group], played.gems[group]));
    }
    const auto row = [](const char* name, const std::array<double, FIRST_DAYS + 1>& values) {
        fmt::print("| {} |", name);
        for (int day = 1; day <= FIRST_DAYS; ++day) fmt::print(" {:.1f} |", values[day]);
        fmt::print("\n");
    };
    fmt::print("\n| A day's average |");
    for (int day = 1; day <= FIRST_DAYS; ++day) fmt::print(" Day {} |", day);
    fmt::print("\n|---|");
    for (int day = 1; day <= FIRST_DAYS; ++day) fmt::print("---|");
    fmt::print("\n");
    row("Tries, simulated", simulated.tries);
    row("Tries, played", played.tries);
    row("Energy from rewards, simulated", simulated.energy);
    row("Energy from rewards, played", played.energy);
    for (int day = 1; day <= FIRST_DAYS; ++day)
        agrees = agrees && std::abs(simulated.tries[day] - played.tries[day]) <= 1;
    fmt::print("\nA fortnight played in {:.0f} s at most. The simulation {} the game: every source's coins and gems "
               "within {:.0f}% of the game's, and every day's tries within one.\n",
               played.seconds, agrees ? "agrees with" : "DISAGREES with", 100 * AGREEMENT);
    return agrees;
}
