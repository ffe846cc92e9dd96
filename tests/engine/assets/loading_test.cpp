/*
 * Checks how records are read from JSON and XML, how a folder merges into one table, how overlays
 * change single values, and which file and line an error names. Loading reads the engine's test
 * data or text given in place, while Overlays writes folders of its own and launches a game over
 * them. FailureOf turns a DataError into its text so that messages can be compared.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "host/headless/temporary_folder.h"
#include "tests/support/engine_test.h"

namespace {

NAMED_ENUM(Size, SMALL, LARGE);

// Covers the kinds of field under test: an enum that must be given, a list, a map with enum keys,
// a reference to a template, and a check over the whole record.
struct Crate {
    void Describe(Fields& fields) {
        fields.Required("size", size);
        fields("weights", weights);
        fields("prices", prices);
        fields.Reference("lid", lid, "template");
        fields.Check(weights.size() < 3, "too many weights");
    }

    Size size{};
    std::vector<float> weights;
    OrderedMap<Size, int> prices;
    std::string lid;
};

// An empty result means that the load went through. Exceptions other than DataError pass on.
std::string FailureOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}

class Loading : public EngineTest {
protected:
    Loading() : EngineTest({.firstScene = ""}, {"engine"}) {}
};

TEST_F(Loading, ReadsARecordFromJsonAndFromXml) {
    const auto json =
        ReadAs<Crate>(DataNode::ParseJson(R"({"size": "LARGE", "prices": {"LARGE": 9, "SMALL": 2}})", "a"));
    EXPECT_EQ(json.size, Size::LARGE);
    // The map keeps the order of the file, LARGE first, not that of the enum.
    EXPECT_THAT(std::vector(json.prices.begin(), json.prices.end()),
                testing::ElementsAre(std::pair(Size::LARGE, 9), std::pair(Size::SMALL, 2)));

    const auto xml = ReadAs<Crate>(DataNode::ParseXml(R"(<Crate size="SMALL" weights="1 2.5"/>)", "b"));
    EXPECT_THAT(xml.weights, testing::ElementsAre(1, 2.5f));
}

TEST_F(Loading, ReportsEachMistakeWithFileLineAndReason) {
    // The line named is that of the faulty value or field. For a missing field it is where the
    // record opens, so a newline followed by {} gives 2.
    const std::pair<const char*, const char*> CASES[] = {
        {"{\n\"size\": \"HUGE\"\n}", "crate.json:2: no Size \"HUGE\""},
        {"{\"size\": \"SMALL\",\n\n\"colour\": 1\n}", "crate.json:3: unknown field \"colour\""},
        {"\n{}", "crate.json:2: \"size\" is missing"},
        {"{\"size\": \"SMALL\", \"weights\": [1,\n\"x\"]}", "crate.json:2: expected a number, not \"x\""},
        {R"({"size": "SMALL", "weights": [1, 2, 3]})", "crate.json:1: too many weights"},
        {R"({"size": "SMALL", "lid": "nowhere"})", "crate.json:1: no template \"nowhere\""},
        {R"({"size": "SMALL", "size": "SMALL"})", "crate.json:1: \"size\" is given twice"},
        {"{\n\"size\" 1}", "crate.json:2: unexpected number"},
    };
    for (const auto& [source, message] : CASES) {
        EXPECT_THAT(FailureOf([text = source] { ReadAs<Crate>(DataNode::ParseJson(text, "crate.json")); }),
                    testing::StartsWith(message));
    }
}

TEST_F(Loading, MergesAFolderInNameOrderAndRefusesARepeatedKey) {
    // The files of the folder each hold part of the record, and their lists are joined in the
    // order of the file names.
    EXPECT_THAT(ReadAs<Crate>(DataFiles::Table("tables/split")).weights, testing::ElementsAre(1, 2));
    // The folder above takes in clash.json and the files under split. Two of them give "size", so
    // the later one is blamed and the place of the first is named.
    EXPECT_EQ(FailureOf([] { DataFiles::Table("tables"); }), "tests/data/engine/tables/split/b.json:1: \"size\" is "
                                                             "already given at tests/data/engine/tables/clash.json:1");
}

// The engine's test data with folders of a test's own laid over it, the first lowest.
class Overlays : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>; // path below the folder -> contents

    // `below` are folders of the project that lie under them.
    void Launch(const std::vector<Files>& folders, const std::vector<std::string>& below = {"tests/data/engine"}) {
        // Later overlays lie above earlier ones, so the project's folders go in first.
        HeadlessOptions options{.echoLog = false};
        for (const std::string& folder : below) options.overlays.push_back(ProjectFolder() + "/" + folder);
        for (size_t index = 0; index < folders.size(); ++index) {
            options.overlays.push_back(Folder(index));
            // A test may launch twice, and files left from its first launch would otherwise still
            // be there in the second.
            std::filesystem::remove_all(Folder(index));
            std::filesystem::create_directories(Folder(index));
            for (const auto& [path, text] : folders[index]) {
                const std::filesystem::path file = options.overlays.back() + "/" + path;
                std::filesystem::create_directories(file.parent_path());
                std::ofstream(file) << text;
            }
        }
        game.reset();
        game.emplace(options, EngineOptions{.firstScene = ""});
        game->Launch();
    }

    std::string Folder(size_t index) const { return root.Path() + "/" + std::to_string(index); }

    // Declared before `game`, so it is destroyed after it and the files last as long as the game
    // does.
    TemporaryFolder root;
    std::optional<Simulation> game;
};

TEST_F(Overlays, LayOnlyTheValuesThatTheyChangeAndNameTheirOwnLines) {
    Launch({{{"tables/split/a.json", "{\"weights\": [1],\n \"prices\": {\"SMALL\": 2, \"LARGE\": 5}}"},
             {"tables/split/b.over.json", "{\"size\": \"SMALL\"}"}},
            {{"tables/split/a.over.json", "{\n\"prices\": {\"LARGE\": 9},\n\"weights\": [7]}"}}});
    const DataNode& table = DataFiles::Table("tables/split");
    const auto crate = ReadAs<Crate>(table);
    EXPECT_EQ(crate.size, Size::SMALL);
    // The 7 takes the place of folder 0's 1, and the 2 comes from b.json in the engine's test
    // data.
    EXPECT_THAT(crate.weights, testing::ElementsAre(7, 2)) << "a list is replaced whole, and then joined";
    EXPECT_THAT(std::vector(crate.prices.begin(), crate.prices.end()),
                testing::ElementsAre(std::pair(Size::SMALL, 2), std::pair(Size::LARGE, 9)));

    // Each value keeps the place where it was written, even inside one map: LARGE comes from the
    // overlay and SMALL from the file under it.
    const std::string over = Folder(1) + "/tables/split/a.over.json:";
    EXPECT_EQ(table.At("prices").At("LARGE").place.ToString(), over + "2");
    EXPECT_EQ(table.At("prices").At("SMALL").place.ToString(), Folder(0) + "/tables/split/a.json:2");
    EXPECT_EQ(table.At("weights").place.ToString(), over + "3");
    EXPECT_EQ(table.At("size").place.ToString(), Folder(0) + "/tables/split/b.over.json:1");
}

TEST_F(Overlays, TheShopsTestOverlayKeepsTheShippedValuesThatItDoesNotName) {
    // The list given replaces the default, so the engine's test data is not laid over the shipped
    // files here.
    Launch({}, {"tests/data/shop"});
    const DataNode& daily = DataFiles::Table("config/shop").At("dailyShop");
    EXPECT_EQ(daily.At("blueprintCoinPrice").text, "200");
    EXPECT_EQ(daily.At("blueprintCoinPrice").place.ToString(), "tests/data/shop/config/shop.over.json:3");
    EXPECT_EQ(daily.At("name").text, "Daily Shop");
    EXPECT_EQ(*daily.At("name").place.file, "data/config/shop.json");
}

TEST_F(Overlays, StackInTheOrderOfTheirFoldersUnderAWholeFileAboveThem) {
    const Files lower{{"tables/clash.over.json", "{\"size\": \"LARGE\", \"weights\": [3]}"}};
    Launch({lower, {{"tables/clash.over.json", "{\"weights\": [4]}"}}});
    // The upper overlay names no size, so the lower one's LARGE shows through.
    EXPECT_EQ(ReadAs<Crate>(DataFiles::Json("tables/clash.json")).size, Size::LARGE);
    EXPECT_THAT(ReadAs<Crate>(DataFiles::Json("tables/clash.json")).weights, testing::ElementsAre(4));
    EXPECT_FALSE(DataFiles::Exists("tables/clash.over.json"));

    // A whole file hides what lies below it, the lower overlay included, so no weights are left.
    Launch({lower, {{"tables/clash.json", "{\"size\": \"SMALL\"}"}}});
    EXPECT_EQ(ReadAs<Crate>(DataFiles::Json("tables/clash.json")).size, Size::SMALL);
    EXPECT_THAT(ReadAs<Crate>(DataFiles::Json("tables/clash.json")).weights, testing::IsEmpty());
}

TEST_F(Overlays, AMistakeIsReportedInTheFileAndLineThatHoldIt) {
    Launch({{{"tables/clash.over.json", "{\n\"size\": \"HUGE\"}"}, {"tables/split/b.json", "{\n\n\"size\": 1}"}}});
    EXPECT_EQ(FailureOf([] { ReadAs<Crate>(DataFiles::Json("tables/clash.json")); }),
              Folder(0) + "/tables/clash.over.json:2: no Size \"HUGE\"");
    EXPECT_EQ(FailureOf([] { ReadAs<Crate>(DataFiles::Table("tables/split")); }),
              Folder(0) + "/tables/split/b.json:3: no Size \"1\"");
    // Here the launch itself fails. The message names no line, as the fault is not in a value but
    // in the overlay having no file under it.
    EXPECT_EQ(FailureOf([this] {
                  Launch({{{"tables/none.over.json", "{}"}}});
              }),
              Folder(0) + "/tables/none.over.json: lays over no file tables/none.json");
}

} // namespace
