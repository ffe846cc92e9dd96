#include "engine/assets/data_files.h"
#include "game/data/config/config_file.h"
#include "game/devtools/debug_config.h"
#include "tests/support/engine_test.h"

namespace {

class ShippedData : public EngineTest {
protected:
    ShippedData() : EngineTest(EngineOptions{}) {}
};

TEST_F(ShippedData, LoadsAndMakesEveryTemplateAndScreen) {
    for (const std::string& path : DataFiles::List("", ".json")) EXPECT_NO_THROW(DataFiles::Json(path));
    for (const std::string& path : DataFiles::List("", ".xml")) EXPECT_NO_THROW(DataFiles::Xml(path));
    EXPECT_NO_THROW(ConfigFileBase::LoadAll());

    // A template may refer to objects of the game scene.
    ASSERT_TRUE(RunUntil([] { return Scene::Current().Name() == "GameScene"; }, 30));
    ASSERT_FALSE(Template::All().empty());
    for (const Template* each : Template::All()) {
        if (each->IsAbstract()) continue;
        EXPECT_NO_THROW(each->Prototype()) << each->Name();
    }
}

TEST_F(ShippedData, LeavesTheTestHarnessOff) {
    const DebugConfig& config = DebugConfig::Get();
    EXPECT_FALSE(config.gameTest.active || config.progressTest.active || config.storyTest.active || config.weaponTest.active);
}

} // namespace
