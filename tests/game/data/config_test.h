// What the config tests share: a config read from a JSON text, and a table of edits that spoil it, each with the line
// and the reason that its report must give.
#pragma once

#include "engine/assets/data_node.h"
#include "engine/core/strings.h"
#include "tests/support/engine_test.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

// One edit that spoils a config, and the report that it should get.
struct Mistake {
    std::string_view from;
    std::string_view to;
    int line;
    std::string_view reason;
};

class ConfigTest : public EngineTest {
protected:
    ConfigTest() : EngineTest({.firstScene = ""}, {"game-data"}) {}

    template <class Config>
    static Config Read(std::string_view json) {
        return Config::Read(DataNode::ParseJson(json, "test.json"));
    }

    // The line on which `text` first stands in `json`, so that a table of mistakes in a shipped file pins none of its
    // lines; 0 when it is not there.
    static int LineOf(std::string_view json, std::string_view text) {
        const size_t found = json.find(text);
        return found == std::string_view::npos ? 0 : 1 + int(std::ranges::count(json.substr(0, found), '\n'));
    }

    template <class Config>
    static void ExpectReported(std::string_view json, std::initializer_list<Mistake> mistakes) {
        for (const Mistake& mistake : mistakes) {
            const std::string place = "test.json:" + std::to_string(mistake.line) + ": ";
            EXPECT_THAT([&] { Read<Config>(Strings::Replace(json, mistake.from, mistake.to)); },
                        testing::ThrowsMessage<DataError>(
                            testing::AllOf(testing::HasSubstr(place), testing::HasSubstr(mistake.reason))))
                << mistake.to;
        }
    }
};
