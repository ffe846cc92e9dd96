/*
 * Fills one card of the fund from its data: state, time left, benefits, reward counts and price.
 * Init keeps a copy of the data, and the buy and claim buttons run the callbacks in that copy.
 * Init can be repeated on the same card, since it sets the visibility of each state's parts both
 * ways.
 */
#include "game/liveops_ui/funds/monthly_chip.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "game/data/time/game_date_time.h"
#include "game/data/utils/game_utils.h"

REGISTER_COMPONENT(MonthlyChip);

namespace {

// Ties a benefit type to the row that shows it and to its text. `fallback` takes the benefit's
// value as {0}.
struct BenefitText {
    CardFundBenefitType type;
    const char* row; // holds the child "Text"
    const char* key;
    const char* fallback;
};

// A benefit type with no entry here is not shown on the card.
constexpr BenefitText BENEFIT_TEXTS[] = {
    {CardFundBenefitType::PATROL_EARNINGS_FACTOR, "ReconEarnings", "recon-earnings",
     "Recon Earnings +{0}% (includes Coins and EXP)"},
    {CardFundBenefitType::MAX_QUICK_PATROL_BY_ENERGY_PLUS, "QuickEarnings", "quick-earnings", "Quick Earnings +{0}"},
    {CardFundBenefitType::MAX_ENERGY_PLUS, "MaxEnergy", "max-energy", "Max Energy +{0}"},
};

} // namespace

void MonthlyChip::Describe(Fields& fields) {
    fields.Action("OnBuyPressed", this, &MonthlyChip::OnBuyPressed);
    fields.Action("OnClaimPressed", this, &MonthlyChip::OnClaimPressed);
}

// With 2 days and 5 hours to go this gives 3, and with 3 hours to go it gives 1, so the last day
// does not read as 0.
int MonthlyChip::DaysLeft(DateTime endDateTime, DateTime now) {
    return (endDateTime - now).Days() + 1;
}

void MonthlyChip::Init(const CardFundItemUiData& card) {
    data = card;
    SceneObject& self = Object();
    // A claimed card is still running: claiming the day's gems does not end it.
    const bool running = data.state != CardFundState::NOT_ACTIVE;
    GameUtils::SetActive(self.Child("PurchasedText"), !running);
    SceneObject& time = self.Child("TimeText");
    GameUtils::SetActive(time, running);
    if (running) {
        const int days = DaysLeft(data.endDateTime, GameDateTime::Now());
        time.Get<Text>().SetText(LocalizationUtils::GetLocalizedString(
            "MonthlyChip", "time-left", Format("Time Left: {0} Days", days), Named("days", days)));
    }
    // Each of these three belongs to a different state, so at most one is visible.
    GameUtils::SetActive(self.Child("PurchaseButton"), data.state == CardFundState::NOT_ACTIVE);
    GameUtils::SetActive(self.Child("ClaimButton"), data.state == CardFundState::CLAIMABLE);
    GameUtils::SetActive(self.Child("ClaimedText"), data.state == CardFundState::CLAIMED);

    // A row whose benefit the card lacks says nothing of it. The rows stand in a column of the card's layout.
    for (const BenefitText& text : BENEFIT_TEXTS) {
        SceneObject* row = self.FindDescendant(text.row);
        // A card's layout may leave a row out; the benefit is then passed over.
        if (!row) continue;
        // If a type is listed twice, the first entry is shown.
        const auto benefit = std::ranges::find(data.benefits, text.type, &CardFundBenefitItemUiData::type);
        GameUtils::SetActive(*row, benefit != data.benefits.end());
        if (benefit == data.benefits.end()) continue;
        row->Get<Text>("Text").SetText(LocalizationUtils::GetLocalizedString(
            "MonthlyChip", text.key, Format(text.fallback, benefit->value), Named("benefit", benefit->value)));
    }
    // Both rewards are read without a test, so the data must supply them in each state, bought or
    // not.
    self.Get<Text>("PurchaseReward/Reward/Count").SetText("x " + std::to_string(data.purchaseReward->count));
    self.Get<Text>("DailyReward/Reward/Count").SetText("x " + std::to_string(data.dailyReward->count));
    self.Get<Text>("PurchaseButton/Base/Contents/Price").SetText(data.price);
}

void MonthlyChip::OnBuyPressed() {
    if (data.onPurchaseClicked) data.onPurchaseClicked();
}

void MonthlyChip::OnClaimPressed() {
    if (data.onClaimClicked) data.onClaimClicked();
}
