// One card of the card fund: its offer, claim or claimed state, the days that it has left, its benefits and gems.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/card_fund_ui_data.h"

class MonthlyChip final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const CardFundItemUiData& card);

    void OnBuyPressed();
    void OnClaimPressed();

    // What the time text counts: the whole days to the end, plus the day under way.
    static int DaysLeft(DateTime endDateTime, DateTime now);

private:
    CardFundItemUiData data;
};
