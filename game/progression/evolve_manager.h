// The evolve tree: one long row of nodes, each a lasting bonus, which the player buys in order with coins as the
// account's level opens them. All that is stored is how many have been bought. Nodes are numbered from 1.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/evolve_ui_data.h"

#include <cstdint>

class EvolveManager final : public Component, public Singleton<EvolveManager> {
public:
    static constexpr const char* UNLOCKABLE_NAME = "Evolve";
    static constexpr const char* SAVE_FILE_NAME = "evolve.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr int NODES_IN_ROW = 3;

    // How many nodes have been bought: in all, and of one kind.
    int GetEvolveRegularLevel() const { return level; }
    int GetRegularLevel(EvolveRegularType type) const;
    int GetRowCount() const { return NodeCount() / NODES_IN_ROW; }

    // Whether the account's level has opened that node, or the next one.
    bool IsLevelUnlocked(int regularNumber) const;
    bool IsLevelUnlocked() const { return IsLevelUnlocked(level + 1); }
    static int GetRequiredCoin(int regularNumber);
    // These three are about the next node.
    std::int64_t GetRegularEvolveCoinPrice() const { return GetRequiredCoin(level + 1); }
    bool IsRegularEvolveCoinSufficient() const;
    bool IsRegularEvolvePossible() const { return IsLevelUnlocked() && IsRegularEvolveCoinSufficient(); }
    // Buys the next node. When coins are short, it opens the pop-up that says so.
    void EvolveRegular();

    // What the bought nodes of a kind add up to.
    int GetRegularBase(EvolveRegularType type) const;
    int GetAttackBase() const { return GetRegularBase(EvolveRegularType::STRENGTH); }
    int GetHealthBase() const { return GetRegularBase(EvolveRegularType::HEALTH); }
    int GetArmorBase() const { return GetRegularBase(EvolveRegularType::ARMOR); }
    int GetMedkitBase() const { return GetRegularBase(EvolveRegularType::MEDKIT); }

    static std::string GetRegularName(EvolveRegularType type);
    static std::string GetRegularDescription(EvolveRegularType type);
    static std::string GetRegularNameKey(EvolveRegularType type);
    EvolveMenuUiData GetEvolveUiData() const;

    // Buys every node that can be bought.
    void CheatProgress();

private:
    void Start() override;
    void Init();
    void AddFunnels();
    int NodeCount() const { return static_cast<int>(regularLevels.size()); }
    EvolveRegularUiData GetNodeUiData(int index, int numberInKind, EvolveRowLockState lockState) const;
    void Load();
    void Save() const;
    void SaveAndCall();

    int level = 0;
    std::vector<EvolveRegularType> regularLevels; // the kind of each node
};
