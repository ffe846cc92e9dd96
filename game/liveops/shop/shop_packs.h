// The packs: gem packs, doubled the first time each is taken; coin packs, worth hours of idle earnings, the first also
// free or paid by an ad a few times; and chapter packs, one to an unlocked chapter and each taken once.
#pragma once

#include "game/data/items/item.h"
#include "game/data/ui/shop_ui_data.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ShopStore;
class TimeChargeableValue;

class ShopPacks final {
public:
    explicit ShopPacks(ShopStore& store);
    ~ShopPacks();

    // The first coin pack's free and ad counters, made at the shop's loading step.
    void MakeCounters(const std::function<void(int)>& changed);
    // The first coin pack can be taken free or for an ad.
    bool IsAnyFreeItemAvailable() const;
    // With `catchUp`, first adds what the free counter has gained in this frame.
    bool HasFreeCoins(bool catchUp);

    bool IsGemExtraRewardAvailable(int packIndex) const;
    int GetCoinCount(int hours) const;
    static ItemList GetStageRewardItems(const std::vector<ItemTypeCount>& items);
    bool IsStagePackPurchased(const std::string& productId) const;

    // Coin packs; only the first has free and ad takes.
    void CoinFreePressed(bool quiet);
    void CoinAdPressed();
    void CoinGemPressed(int index);
    void GemPressed(int index);
    // A pack that has been taken is refused with a toast.
    void StagePackOffered(int index);
    void StagePackPressed(int index);

    // One card to each offered chapter pack.
    std::vector<ShopStagePackUiData> GetStagePacksUiData();
    std::optional<ShopStagePackUiData> GetStagePackUiData(int index);
    std::vector<ShopGemUiData> GetGemsUiData();
    std::vector<ShopCoinUiData> GetCoinsUiData();

private:
    void OpenCoin(int index, bool quiet);
    void OpenGem(int index);
    void OpenStagePack(int index);
    int OfferedStagePackCount() const;

    ShopStore& store;
    std::unique_ptr<TimeChargeableValue> coinFreeValue;
    std::unique_ptr<TimeChargeableValue> coinAdValue;
};
