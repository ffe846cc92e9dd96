#include "framework/common_ui/leaderboards/leaderboards_manager.h"

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "framework/common_ui/common_ui.h"
#include "framework/common_ui/leaderboards/leaderboards_events.h"
#include "framework/common_ui/leaderboards/leaderboards_name_generator.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/utils/v_random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr SaveFile LEADERBOARDS_FILE{LeaderboardsManager::SAVE_FILE_NAME, LeaderboardsManager::SAVE_FILE_VERSION};

constexpr auto DescribePlayer = [](SaveFields& fields, auto& player) {
    fields.Field(player.name);
    fields.Field(player.score);
};

// The cycle is shuffled the same way everywhere, so every device shows the same rivals.
constexpr int INCREMENTS_SEED = 1342;
// With fewer than one point a rank, a cycle of at least this many ranks holds ten 1-steps.
constexpr int SPARSE_STEPS = 10;
// The three lowest ranks hold 0 points.
constexpr int ZERO_RANKS = 3;
constexpr int OPPONENTS_BELOW_PLAYER = 3;

// Rounds halves to the even neighbour, as the cycle's length has always been worked out.
int RoundToEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// Points only ever add up, so a sum stops at the largest score a file can hold rather than wrapping.
int AddPoints(int score, int points) {
    constexpr int MOST = std::numeric_limits<int>::max();
    if (points > 0 && score > MOST - points) return MOST;
    if (points < 0 && score < std::numeric_limits<int>::min() - points) return std::numeric_limits<int>::min();
    return score + points;
}

} // namespace

REGISTER_COMPONENT(LeaderboardsManager);

void LeaderboardsManager::Describe(Fields& fields) {
    if (std::string table; fields("flagsConfig", table))
        flagsConfig = ReadAs<LeaderboardsFlagsConfig>(DataFiles::Table(table));
}

void LeaderboardsManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &LeaderboardsManager::Init);
}

void LeaderboardsManager::Init() {
    Load();
    EventManager::AddListener<Events::Leaderboards::AddScore>(this, &LeaderboardsManager::OnAddScore);
    flagWeights = flagsConfig.Weights();
    const CommonUiConfig& config = CommonUi::Instance().Config();
    maxScore = config.leaderboardsMaxScore;
    startingRank = config.leaderboardsStartingRank;
}

void LeaderboardsManager::Load() {
    player = {.name = ""}; // a file too short to hold the name reads it as empty
    if (!LEADERBOARDS_FILE.Load(player, DescribePlayer)) return InitFirstTime();
    // The game only ever adds points to a score that starts at 0.
    playerPreviousScore = player.score = std::max(player.score, 0);
}

void LeaderboardsManager::InitFirstTime() {
    player = {};
    playerPreviousScore = 0;
    Save();
}

void LeaderboardsManager::Save() const {
    LEADERBOARDS_FILE.Save(player, DescribePlayer);
}

void LeaderboardsManager::SetPlayerName(std::string name) {
    player.name = std::move(name);
    Save();
}

void LeaderboardsManager::OnAddScore(const Events::Leaderboards::AddScore& data) {
    playerPreviousScore = player.score;
    player.score = AddPoints(player.score, data.score);
    Save();
}

void LeaderboardsManager::BuildIncrements() {
    increments.clear();
    const float pointsPerRank = static_cast<float>(maxScore) / static_cast<float>(startingRank);
    if (const int mean = RoundToEven(pointsPerRank); mean >= 1) {
        for (int step = 0; step <= 2 * mean; ++step) increments.push_back(step);
    } else {
        const int ranksPerPoint = RoundToEven(1 / pointsPerRank);
        increments.assign(SPARSE_STEPS * std::max(ranksPerPoint, 2), 0);
        std::fill_n(increments.begin(), SPARSE_STEPS, 1);
    }
    VRandom::Shuffle(increments, INCREMENTS_SEED);
}

void LeaderboardsManager::Rewind() {
    iterator = startingRank;
    iterationScore = 0;
    incrementIndex = 0;
}

void LeaderboardsManager::AdvanceIteration() {
    if (iterator <= startingRank - (ZERO_RANKS - 1)) {
        iterationScore = AddPoints(iterationScore, increments[incrementIndex]);
        incrementIndex = (incrementIndex + 1) % static_cast<int>(increments.size());
    }
    --iterator;
}

void LeaderboardsManager::ResetIteration() {
    BuildIncrements();
    behindList.clear();
    Rewind();

    // The player sits just below the first rival, from the bottom, whose score reaches the player's.
    bool previousFound = false;
    for (; iterator >= 1; AdvanceIteration()) {
        if (!previousFound && iterationScore >= playerPreviousScore) {
            playerPreviousRank = iterator;
            previousFound = true;
        }
        if (iterationScore >= player.score) {
            playerCurrentRank = iterator;
            break;
        }
    }

    // The rivals just below the player; a score above every rival's leaves the player over rank 1.
    Rewind();
    if (playerPreviousScore >= 1) {
        do {
            behindList.push_back(iterationScore);
            if (static_cast<int>(behindList.size()) > OPPONENTS_BELOW_PLAYER) behindList.pop_front();
            AdvanceIteration();
        } while (iterationScore < playerPreviousScore && iterator >= 1);
    }
    playerPreviousRank = std::min(playerPreviousRank, startingRank - ZERO_RANKS);
}

void LeaderboardsManager::Iterate() {
    if (!behindList.empty()) {
        // A rival below the player: it has its own rank's name and is shown one rank lower.
        const int below = static_cast<int>(behindList.size());
        const int score = behindList.front();
        behindList.pop_front();
        SetCurrentIteration(iterator + below, iterator + below + 1, score);
        return;
    }
    SetCurrentIteration(iterator, iterator, iterationScore);
    AdvanceIteration();
}

void LeaderboardsManager::SetCurrentIteration(int seed, int rank, int score) {
    currentIterationRank = rank;
    currentIterationScore = score;
    currentIterationName = LeaderboardsNameGenerator::Generate(seed);
    currentIterationFlag = flagsConfig.flags[VRandom::Index(flagWeights, seed)].sprite;
    if (score == 0 && rank != startingRank - ZERO_RANKS) ++currentIterationRank;
}
