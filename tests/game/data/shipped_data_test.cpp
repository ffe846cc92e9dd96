#include "engine/assets/data_files.h"
#include "game/devtools/debug_config.h"
#include "tests/support/game_test.h"

namespace {

// Starting the game has loaded and checked every config.
using ShippedData = GameTest;

TEST_F(ShippedData, LoadsAndMakesEveryTemplateAndScreen) {
    for (const std::string& path : host.assets.Paths()) {
        if (path.ends_with(".json")) DataFiles::Json(path);
        if (path.ends_with(".xml")) DataFiles::Xml(path);
    }

    ASSERT_FALSE(Template::All().empty());
    for (const Template* each : Template::All()) {
        if (each->IsAbstract()) continue;
        EXPECT_NO_THROW(each->Instantiate()) << each->Name();
        // The hero and some screens are singletons, of which the running game already has one.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::StartsWith("Multiple instances of singleton")))
            << each->Name();
    }
}

TEST_F(ShippedData, LeavesTheTestHarnessOff) {
    const DebugConfig& config = DebugConfig::Get();
    EXPECT_FALSE(config.gameTest.active || config.progressTest.active || config.storyTest.active ||
                 config.weaponTest.active);
}

} // namespace
