// A leaderboard without a server. Only the player's name and total score are kept; every other row is a simulated
// rival whose score, name and flag follow from its rank alone, so a rank shows the same rival on every device and every
// launch. The screen asks for the rows one at a time, from the bottom of its list upwards.
#pragma once

#include "engine/scene/component.h"
#include "framework/common_ui/leaderboards/leaderboards_flags_config.h"
#include "framework/core/lifecycle/singleton.h"

#include <deque>
#include <string>
#include <vector>

namespace Events::Leaderboards {
struct AddScore;
}

class LeaderboardsManager final : public Component, public Singleton<LeaderboardsManager> {
public:
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr const char* SAVE_FILE_NAME = "leaderboards.bin";

    void Describe(Fields& fields) override;

    // Works out both ranks of the player and rewinds the rival rows to the bottom of the list.
    void ResetIteration();
    // Produces the next rival row upwards into the current iteration.
    void Iterate();

    const std::string& GetPlayerName() const { return player.name; }
    void SetPlayerName(std::string name);
    void Save() const;

    int GetPreviousRank() const { return playerPreviousRank; }
    int GetCurrentRank() const { return playerCurrentRank; }
    int GetPreviousScore() const { return playerPreviousScore; }
    int GetCurrentScore() const { return player.score; }
    int GetStartingRank() const { return startingRank; }
    const std::vector<int>& GetIncrements() const { return increments; }

    int GetCurrentIterationRank() const { return currentIterationRank; }
    int GetCurrentIterationScore() const { return currentIterationScore; }
    const std::string& GetCurrentIterationName() const { return currentIterationName; }
    const std::string& GetCurrentIterationFlag() const { return currentIterationFlag; }

private:
    void Start() override;
    void Init();
    void Load();
    void InitFirstTime();
    void OnAddScore(const Events::Leaderboards::AddScore& data);
    void BuildIncrements();
    void Rewind();
    void AdvanceIteration();
    void SetCurrentIteration(int seed, int rank, int score);

    // The player's row, which the file holds.
    struct Player {
        std::string name = "You";
        int score = 0;
    };

    LeaderboardsFlagsConfig flagsConfig;
    Player player;
    int maxScore = 1000000;    // M, from the kit's settings at init
    int startingRank = 200000; // S, the lowest rank, from the kit's settings at init
    int playerPreviousRank = 0;
    int playerCurrentRank = 0;
    int playerPreviousScore = 0;

    int iterator = 0;       // rank of the next rival row
    int iterationScore = 0; // score of the rival at `iterator`
    int incrementIndex = 0;
    std::vector<int> increments;  // the cycle of steps between neighbouring ranks
    std::deque<int> behindList;   // scores of the (up to) three rivals just below the player, lowest first
    int currentIterationRank = 0; // shown
    int currentIterationScore = 0;
    std::string currentIterationName;
    std::string currentIterationFlag;
    std::vector<float> flagWeights;
};
