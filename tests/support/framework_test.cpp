/*
 * Boots a chosen set of managers in two stages: the object is built from XML with the fixed base
 * ahead of the given components, then the loading queue is run until it is done.
 */
#include "tests/support/framework_test.h"

#include "framework/core/lifecycle/resource_manager.h"

namespace {
constexpr double LOADING_TIMEOUT = 20; // seconds
}

FrameworkTest::FrameworkTest(const std::vector<std::string>& overlays, EngineOptions options)
    : EngineTest(std::move(options), overlays) {}

SceneObject& FrameworkTest::CreateManagers(std::string_view components) {
    std::string xml = R"(<Object name="Managers">)";
    xml += "<GameTime/><EventManager/><MessageManager/><ResourceManager/><GameSaveManager/><Preferences/>";
    SceneObject& managers = InstantiateXml(xml.append(components).append("</Object>"));
    Step();
    return managers;
}

void FrameworkTest::RunLoadingQueue() {
    ResourceManager::ProcessLoadingQueue();
    // A failed assertion leaves only this method, so after a timeout Boot still returns its
    // managers and the test carries on, marked as failed.
    ASSERT_TRUE(RunUntil(ResourceManager::IsLoadingDone, LOADING_TIMEOUT));
}

SceneObject& FrameworkTest::Boot(std::string_view components) {
    SceneObject& managers = CreateManagers(components);
    RunLoadingQueue();
    return managers;
}

SceneObject& FrameworkTest::Reboot(std::string_view components) {
    Quit();
    Launch();
    return Boot(components);
}
