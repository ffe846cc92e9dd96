/*
 * Checks the shop config against the shop.json that ships, mostly by reading it whole and then
 * looking up, changing or spoiling parts of it. Chapter packs are compared with what the chapter
 * config pays for a first win, so an edit to either config can fail that test. Prices are checked
 * on a shop built by hand. The table of mistakes quotes pieces of the shipped text, so rewording
 * or respacing those pieces in the JSON means updating the table.
 */
#include "game/data/liveops/shop_config.h"
#include "game/data/progression/chapter_config.h"
#include "tests/game/data/config_test.h"

namespace {

using testing::ElementsAre;

class ShopConfigs : public ConfigTest {
protected:
    // Returns a copy of the text. A caller that takes string views of it must keep that copy in a
    // variable.
    std::string Shipped() { return *host.assets.Read("config/shop.json"); }
};

// What a chapter's first win brings of one kind: the victory and its chests.
int FirstWinCount(int chapterNumber, ItemType type) {
    // Adds up the rewards for the victory and then those of the chests. A type that the chapter
    // does not give comes to 0, so a pack that holds any of it fails the comparison.
    const ChapterConfig& chapters = ChapterConfig::Get();
    int count = 0;
    for (const ChapterConfig::Reward& reward : chapters.rewards)
        if (reward.type == type) count += reward.GetCount(chapterNumber);
    const ChapterConfig::Chapter& chapter = chapters.GetChapter(chapterNumber);
    // A chapter with chests of its own uses them in place of the shared ones, not on top of them.
    // Shared rewards depend on the chapter number, while a chapter's own have a fixed count.
    if (chapter.chapterChests.empty()) {
        for (const ChapterConfig::ChapterChest& chest : chapters.chapterChests)
            for (const ChapterConfig::Reward& reward : chest.rewards)
                if (reward.type == type) count += reward.GetCount(chapterNumber);
    }
    // Does nothing when the chapter has no chests of its own, so just one of the two kinds of
    // chest is added.
    for (const ChapterConfig::OverrideChapterChest& chest : chapter.chapterChests)
        for (const ChapterConfig::OverrideReward& reward : chest.rewards)
            if (reward.type == type) count += reward.count;
    return count;
}

TEST_F(ShopConfigs, ShipsChapterPacksWorthNoMoreThanTheirChaptersFirstWins) {
    const ShopConfig config = Read<ShopConfig>(Shipped());
    // Packs are matched to chapters by position: the pack at index 0 belongs to chapter 1.
    // Reordering the packs would compare them with the wrong chapters.
    for (int index = 0; index < std::ssize(config.stagePacks); ++index)
        for (const ItemTypeCount& item : config.stagePacks[index].items)
            EXPECT_LE(item.count, FirstWinCount(index + 1, item.type))
                << "chapter " << index + 1 << " " << EnumName(item.type);
    EXPECT_TRUE(config.IsSpecial(CrateType::SPECIAL));
    EXPECT_FALSE(config.IsSpecial(CrateType::ELITE));
    // Compares addresses, so the rewards must be the special crate's own list and not an equal
    // copy.
    EXPECT_EQ(&config.GetCrateRewards(CrateType::SPECIAL), &config.specialCrate.rewards);
    EXPECT_EQ(config.GetCrate(CrateType::COMMON)->name, "Common Crate");
}

TEST_F(ShopConfigs, CutsDiscountedPricesTowardZero) {
    ShopConfig::DailyShop shop{.blueprintCoinPrice = 250};
    // The count is multiplied in before the discount: 3 at 250 are 750, and 20 percent off leaves
    // 600.
    EXPECT_EQ(shop.GetBlueprintPrice(3, 20), 600);
    shop.blueprintCoinPrice = 200;
    // On paper 600 less 10 percent is 540, yet 539 is expected. In the same way 75 less 16 percent
    // gives 62 and not 63, while 100 less 30 percent is exactly 70. Whole-number or rounded
    // arithmetic would change these prices and fail here.
    EXPECT_EQ(shop.GetBlueprintPrice(3, 10), 539);
    EXPECT_EQ(ShopConfig::DailyShop::Discounted(75, 16), 62);
    EXPECT_EQ(ShopConfig::DailyShop::Discounted(100, 30), 70);
}

TEST_F(ShopConfigs, AnswersForCratesThatItLacksOrHasTwice) {
    ShopConfig config = Read<ShopConfig>(Shipped());
    // The copy has the type ELITE like its source, and the new name tells the two apart: the later
    // one must win the lookup.
    config.crates.push_back(config.crates[1]);
    config.crates.back().name = "Second";
    // Init is run again after each edit of the crates, before the next lookup.
    config.Init();
    EXPECT_EQ(config.GetCrate(CrateType::ELITE)->name, "Second");
    EXPECT_EQ(config.GetSpecialCrate(CrateType::COMMON), nullptr);
    EXPECT_EQ(config.GetSpecialCrate(CrateType::SPECIAL), &config.specialCrate);
    // Two are removed, the copy and the shipped ELITE crate, so that the type is missing
    // altogether.
    config.crates.pop_back();
    config.crates.pop_back();
    config.Init();
    EXPECT_EQ(config.GetCrate(CrateType::ELITE), nullptr);
    // Duplicates and failed lookups are reported as errors and do not throw. The list is exact, so
    // the lookups that succeed must add nothing to it.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Multiple crate configs found for ELITE", "Special Crate config not found for COMMON",
                            "Crate config not found for ELITE"));
}

// Each report names the line of the text that holds the mistake, found in the file as it is shipped.
TEST_F(ShopConfigs, RefusesAShopThatCannotBeSold) {
    // Must stay alive through the whole check, because the pieces cut by whole are views into it.
    const std::string shipped = Shipped();
    const auto at = [&](std::string_view text) { return LineOf(shipped, text); };
    // Gives the text from the start of one piece up to, but not including, the next occurrence of
    // the other. Replacing that with just the opening bracket leaves an empty list that is still
    // valid JSON. If the first piece is not in the file, substr throws and the test fails.
    const auto whole = [&](std::string_view from, std::string_view to) {
        const size_t start = shipped.find(from);
        return std::string_view(shipped).substr(start, shipped.find(to, start) - start);
    };
    // The expected line is looked up by its own text, separately from the edit: a quality without
    // a gem price is reported at "equipmentGemPrices", and a wrong pack id at "stagePacks". Limits
    // are tried one step outside: discounts of -1 and 100 for a range of 0 to 99, and refill times
    // of 0 and 86401 seconds where a day has 86400. The last row runs on into the first reward so
    // that it matches the intended crate and not another with the same refill time.
    ExpectReported<ShopConfig>(
        shipped,
        {
            {whole("\"stagePacks\": [", "\n  ],"), "\"stagePacks\": [", at("\"stagePacks\""), "one chapter pack"},
            {whole("\"coins\": [", "\n  ],"), "\"coins\": [", at("\"coins\""), "one coin pack"},
            {"\"productId\": \"chapter-pack-1\"", "\"productId\": \"chapter-pack-0\"", at("\"stagePacks\""),
             "\"chapter-pack-1\""},
            {"\"count\": 40}, {\"type\": \"COIN\", \"count\": 2000}",
             "\"count\": 0}, {\"type\": \"COIN\", \"count\": 2000}", at("\"count\": 40}"), "positive count"},
            {"\"discount\": 70", "\"discount\": 100", at("\"discount\": 70"), "from 0 to 99"},
            {"\"discount\": 0}", "\"discount\": -1}", at("\"discount\": 0}"), "from 0 to 99"},
            {"{\"probability\": 10, \"quality\": \"BETTER\"}", "{\"probability\": 10, \"quality\": \"EXCELLENT\"}",
             at("\"equipmentGemPrices\""), "no gem price for EXCELLENT WEAPON"},
            {"{\"probability\": 50, \"count\": 3}, {\"probability\": 35, \"count\": 5}, {\"probability\": 15, "
             "\"count\": 10}",
             "{\"probability\": 0, \"count\": 3}", at("\"blueprintCountProbabilities\""), "positive weight"},
            {"{\"probability\": 4, \"quality\": \"BETTER\", \"guarantee\": 30}",
             "{\"probability\": 4, \"quality\": \"BETTER\", \"category\": \"WEAPON\"}", at("\"type\": \"COMMON\""),
             "any set and any category"},
            {"{\"probability\": 4, \"quality\": \"BETTER\", \"guarantee\": 30}",
             "{\"probability\": 4, \"quality\": \"BETTER\", \"special\": true}", at("\"type\": \"COMMON\""),
             "any set and any category"},
            {"{\"probability\": 5, \"quality\": \"EXCELLENT\", \"guarantee\": 10}",
             "{\"probability\": 5, \"quality\": \"EXCELLENT\"}", at("\"type\": \"ELITE\""), "row 2 is its guaranteed"},
            {"\"type\": \"ELITE\"", "\"type\": \"COMMON\", \"gemPrice\": 80", at("\"type\": \"ELITE\""),
             "a second COMMON crate"},
            {"\"type\": \"ELITE\"", "\"type\": \"SPECIAL\"", at("\"type\": \"ELITE\""), "written apart"},
            {"\"gemPrice\": 80", "\"gemPrice\": 0", at("\"gemPrice\": 80"), "\"gemPrice\" must be positive"},
            {"\"x10Gem\": 18000", "\"x10Gem\": 0", at("\"x10Gem\""), "\"x10Gem\" must be positive"},
            {"\"coinAdRefillTime\": 14400", "\"coinAdRefillTime\": 86401", at("\"coinAdRefillTime\""),
             "from 1 second to a day"},
            {"\"adRefillTime\": 72000, \"adMax\": 1,\n     \"rewards\": [\n       {\"probability\": 60",
             "\"adRefillTime\": 0, \"adMax\": 1,\n     \"rewards\": [\n       {\"probability\": 60",
             at("\"type\": \"ELITE\""), "from 1 second to a day"},
        });
}

} // namespace
