/*
 * Feeds small JSON texts to the battle pass, growth fund and card fund configs and checks both
 * outcomes. A well-formed text must read and then answer lookups by time, number or type. The same
 * text with one edit must throw a DataError that names the line and the reason. The line numbers
 * in the tables count from the opening of each raw string, so adding or moving a line break in a
 * text means changing its table too.
 */
#include "engine/assets/data_node.h"
#include "engine/core/strings.h"
#include "game/data/liveops/battle_pass_config.h"
#include "game/data/liveops/card_fund_config.h"
#include "game/data/liveops/growth_fund_config.h"
#include "tests/game/data/config_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class FundConfigs : public ConfigTest {};

constexpr std::string_view PASS = R"({"passOrder": ["FREE", "BASIC", "PREMIUM"], "battlePassXpPrice": 2,
  "passes": [{"type": "FREE", "name": "Free"}, {"type": "BASIC", "name": "Star"}, {"type": "PREMIUM", "name": "Nova"}],
  "basicProductId": "b", "premiumProductId": "p", "upgradeToPremiumProductId": "u",
  "stageLists": {"two": [
    {"requiredBattlePassXp": 100, "free": {"type": "GEM", "count": 1}, "basic": {"type": "GEM", "count": 2}, "premium": {"type": "COIN", "count": 3}},
    {"requiredBattlePassXp": 200, "free": {"type": "GEM", "count": 1}, "basic": {"type": "GEM", "count": 2}, "premium": {"type": "GEM", "count": 3}}]},
  "extraRewards": {"one": {"maxAttempts": 3, "requiredBattlePassXp": 100,
    "free": {"type": "GEM", "count": 1}, "basic": {"type": "GEM", "count": 2}, "premium": {"type": "GEM", "count": 3}}},
  "seasons": [
    {"number": 1, "name": "A", "background": "star", "buttonBackground": "star", "startDateString": "2024-03-01", "endDateString": "2024-04-01", "stages": "two", "extraReward": "one"},
    {"number": 2, "name": "B", "background": "star", "buttonBackground": "star", "startDateString": "2024-04-01", "endDateString": "2024-05-01", "stages": "two", "extraReward": "one"}]})";

TEST_F(FundConfigs, SeasonsRunFromTheirFirstMidnightToTheirLast) {
    const BattlePassConfig config = Read<BattlePassConfig>(PASS);
    // Turns "no season" into 0, which cannot be mistaken for a season because the config refuses a
    // number that is not positive.
    const auto numberAt = [&](DateTime time) {
        const BattlePassConfig::Season* season = config.GetSeason(time);
        return season ? season->number : 0;
    };
    // A season holds its start date and stops short of its end date. The second before March 1
    // belongs to none, the last second of March 31 is still season 1, and midnight of April 1 is
    // already season 2. With nothing after season 2, May 1 gives none again.
    EXPECT_EQ(numberAt(DateTime(2024, 2, 29, 23, 59, 59)), 0);
    EXPECT_EQ(numberAt(DateTime(2024, 3, 1)), 1);
    EXPECT_EQ(numberAt(DateTime(2024, 3, 31, 23, 59, 59)), 1);
    EXPECT_EQ(numberAt(DateTime(2024, 4, 1)), 2);
    EXPECT_EQ(numberAt(DateTime(2024, 5, 1)), 0);
    // The season names its stages only as "two", so a size of 2 shows that the name was resolved
    // to the list under stageLists.
    EXPECT_EQ(config.GetSeason(2)->stages.size(), 2u);
    EXPECT_EQ(config.GetSeason(3), nullptr);
    EXPECT_EQ(config.GetSeason(1)->stages[0].GetReward(BattlePassType::PREMIUM)->type, ItemType::COIN);
}

TEST_F(FundConfigs, PassRefusesWhatItCannotRun) {
    // Some edits differ only in where they match. A threshold of 100 followed by "free" on the
    // same line is the first stage, while one followed by a line break is the extra reward.
    // Several sit right at a limit: equal thresholds do not rise, a season that ends on its start
    // date is empty, and a start on March 31 shares one day with season 1. February 30 has the
    // right form, so it gets past the check of the pattern and fails as a date.
    ExpectReported<BattlePassConfig>(
        PASS,
        {
            {"\"2024-03-01\"", "\"2024-3-1\"", 10, "not a date written yyyy-MM-dd"},
            {"\"2024-03-01\"", "\"01/03/2024\"", 10, "not a date written yyyy-MM-dd"},
            {"\"2024-04-01\", \"stages\"", "\"2024-02-30\", \"stages\"", 10, "not a date"},
            {"\"endDateString\": \"2024-04-01\"", "\"endDateString\": \"2024-03-01\"", 10, "must end after"},
            {"\"number\": 2", "\"number\": 1", 11, "two seasons are numbered 1"},
            {"\"number\": 2", "\"number\": 0", 11, "\"number\" must be positive"},
            {"\"startDateString\": \"2024-04-01\"", "\"startDateString\": \"2024-03-31\"", 11, "overlaps season 1"},
            {"\"requiredBattlePassXp\": 200", "\"requiredBattlePassXp\": 100", 6, "must rise"},
            {"\"requiredBattlePassXp\": 100, \"free\"", "\"requiredBattlePassXp\": 0, \"free\"", 5, "from above 0"},
            {"\"requiredBattlePassXp\": 100,\n", "\"requiredBattlePassXp\": 0,\n", 7, "must be positive"},
            {"\"COIN\", \"count\": 3", "\"EQUIPMENT\", \"count\": 3", 5, "cannot give EQUIPMENT"},
            {"\"COIN\", \"count\": 3", "\"BLUEPRINT\", \"count\": 3", 5, "cannot give BLUEPRINT"},
            {"\"COIN\", \"count\": 3", "\"COIN\", \"count\": 0", 5, "positive count"},
            {"\"two\", \"extraReward\": \"one\"}]", "\"three\", \"extraReward\": \"one\"}]", 11,
             "no list of stages \"three\""},
            {"[\"FREE\", \"BASIC\", \"PREMIUM\"]", "[\"FREE\", \"PREMIUM\"]", 1, "must name BASIC once"},
            {"{\"type\": \"PREMIUM\", \"name\": \"Nova\"}", "{\"type\": \"BASIC\", \"name\": \"Nova\"}", 2,
             "must name BASIC once"},
        });
}

TEST_F(FundConfigs, GrowthFundGivesGemsOrCoinsAtRisingLevels) {
    constexpr std::string_view JSON = R"({"packs": [{"type": "FREE", "productId": ""},
      {"type": "NORMAL", "productId": "n"}, {"type": "ADVANCED", "productId": "a"}],
      "stages": [{"requiredXp": 2, "free": {"type": "GEM", "count": 1}, "normal": {"type": "COIN", "count": 2}, "advanced": {"type": "GEM", "count": 3}},
                 {"requiredXp": 4, "free": {"type": "GEM", "count": 1}, "normal": {"type": "GEM", "count": 2}, "advanced": {"type": "GEM", "count": 3}}]})";
    const GrowthFundConfig config = Read<GrowthFundConfig>(JSON);
    EXPECT_EQ(config.GetPack(GrowthFundType::NORMAL)->productId, "n");
    EXPECT_EQ(config.stages[0].GetReward(GrowthFundType::NORMAL)->type, ItemType::COIN);

    ExpectReported<GrowthFundConfig>(
        JSON, {
                  {"\"COIN\"", "\"ENERGY\"", 3, "gives gems or coins"},
                  {"\"COIN\", \"count\": 2", "\"COIN\", \"count\": 0", 3, "positive count"},
                  {"\"requiredXp\": 4", "\"requiredXp\": 2", 4, "must rise"},
                  {"\"ADVANCED\"", "\"NORMAL\"", 2, "written once"},
                  {"{\"type\": \"FREE\", \"productId\": \"\"},", "", 1, "Pack config not found for FREE"},
              });
}

TEST_F(FundConfigs, CardFundHasBothCardsWithTheirBenefitsInOrder) {
    // The second card has no "benefits" and the text still reads, so that key is optional.
    constexpr std::string_view JSON = R"({"cards": [
      {"name": "A", "type": "MONTHLY", "analyticsId": "a", "productId": "pa", "purchaseGemReward": 300, "dailyGemReward": 60,
       "benefits": {"MAX_ENERGY_PLUS": 5, "PATROL_EARNINGS_FACTOR": 20}},
      {"name": "B", "type": "SUPER_MONTHLY", "analyticsId": "b", "productId": "pb", "purchaseGemReward": 600, "dailyGemReward": 120}]})";
    const CardFundConfig config = Read<CardFundConfig>(JSON);
    // Refers into config, which must therefore outlive it.
    const CardFundConfig::Card& card = *config.GetCard(CardFundType::MONTHLY);
    // An ASSERT, since the lines below index the list and must not run when it is shorter.
    ASSERT_EQ(card.benefits.size(), 2u);
    // Benefits are an object in the JSON but a list in the config, kept in the order written: the
    // energy benefit is first and the factor of 20 second.
    EXPECT_EQ(card.benefits[0].type, CardFundBenefitType::MAX_ENERGY_PLUS);
    EXPECT_EQ(card.benefits[1].value, 20);

    // A benefit, if written, needs a value above 0, so a card without one leaves the key out
    // instead of giving it 0.
    ExpectReported<CardFundConfig>(JSON, {
                                             {"\"SUPER_MONTHLY\"", "\"MONTHLY\"", 4, "written once"},
                                             {"\"MAX_ENERGY_PLUS\": 5", "\"MAX_ENERGY_PLUS\": 0", 3, "positive value"},
                                             {"\"dailyGemReward\": 60", "\"dailyGemReward\": 0", 2, "must be positive"},
                                         });
}

} // namespace
