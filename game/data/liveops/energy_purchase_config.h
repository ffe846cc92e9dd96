// The two ways of buying energy: for a rewarded ad and for gems, each limited by attempts that come back over time.
#pragma once

struct DataNode;

struct EnergyPurchaseConfig {
    int adEnergy = 0;     // energy for one ad
    int adRefillTime = 0; // seconds to regain one ad attempt
    int adMax = 0;        // ad attempts when full
    int gemEnergy = 0;    // energy for one gem purchase
    int gemRefillTime = 0;
    int gemMax = 0;
    int gemRequired = 0; // the gem price

    // The contents of config/energy-purchase.json, loaded and checked on first use.
    static const EnergyPurchaseConfig& Get();
    static EnergyPurchaseConfig Read(const DataNode& node);
};
