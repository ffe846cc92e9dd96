// What the host application offers through the ready-made screens: the gems of the free card, the gem packs and the
// no-ads pack, from the table that its scene names. An application without this component offers none of them.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <string>
#include <vector>

class Fields;

struct GemPack {
    int gems = 0;
    std::string label; // the price, as its card shows it

    void Describe(Fields& fields);
};

struct CommonUiOffersConfig {
    int freeGems = 0;           // what one rewarded ad on the free card is worth
    std::vector<GemPack> packs; // pack n, from 1, is product "gems-n"
    bool noAdsOffer = false;
    std::string noAdsLabel;

    void Describe(Fields& fields);
};

class CommonUiOffers final : public Component, public Singleton<CommonUiOffers> {
public:
    void Describe(Fields& fields) override;

    // "gems-" followed by `pack`, which counts from 1.
    static std::string PackId(int pack);

    // The host has a no-ads pack to offer.
    static bool HasNoAdsOffer() { return Exists() && Instance().config.noAdsOffer; }
    // Raises the no-ads purchase; the ad manager keeps it. Taking it again changes nothing more.
    static void TakeNoAdsOffer();
    static const std::string& NoAdsLabel();

    static int FreeGems() { return Exists() ? Instance().config.freeGems : 0; }
    static int PackCount() { return Exists() ? int(Instance().config.packs.size()) : 0; }
    // Pack `pack`, counted from 1. Throws when there is none.
    static const GemPack& Pack(int pack);

private:
    CommonUiOffersConfig config;
};
