#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "tests/support/engine_test.h"

namespace {

NAMED_ENUM(Size, SMALL, LARGE);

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
    EXPECT_THAT(std::vector(json.prices.begin(), json.prices.end()),
                testing::ElementsAre(std::pair(Size::LARGE, 9), std::pair(Size::SMALL, 2)));

    const auto xml = ReadAs<Crate>(DataNode::ParseXml(R"(<Crate size="SMALL" weights="1 2.5"/>)", "b"));
    EXPECT_THAT(xml.weights, testing::ElementsAre(1, 2.5f));
}

TEST_F(Loading, ReportsEachMistakeWithFileLineAndReason) {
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
    EXPECT_THAT(ReadAs<Crate>(DataFiles::Table("tables/split")).weights, testing::ElementsAre(1, 2));
    EXPECT_EQ(FailureOf([] { DataFiles::Table("tables"); }),
              "data/tables/split/b.json:1: \"size\" is already given at data/tables/clash.json:1");
}

} // namespace
