/*
 * Starts the engine with the named overlay folders and turns leftover errors into test failures.
 * The constructor launches at once, so everything that the launch depends on is settled before its
 * body ends. The destructor checks whatever errors remain, which is why a test that expects one
 * must take it first.
 */
#include "tests/support/engine_test.h"

#include <filesystem>
#include <utility>

namespace {

std::string FolderOf(const std::string& overlay) {
    return ProjectFolder() + "/tests/data/" + overlay;
}

bool SetsUpHarness(const std::string& overlay) {
    return std::filesystem::exists(FolderOf(overlay) + "/config/debug.json");
}

HeadlessOptions WithOverlays(const std::vector<std::string>& names) {
    HeadlessOptions options{.echoLog = false};
    for (const std::string& name : names) options.overlays.push_back(FolderOf(name));
    return options;
}

} // namespace

EngineTest::EngineTest(EngineOptions options, const std::vector<std::string>& overlays)
    : Simulation(WithOverlays(overlays), std::move(options)) {
    // The member is meant here, since the parameter of the same name has been moved from. The flag
    // must be set before Launch, and a development build that was asked for stays one.
    this->options.development |= std::ranges::any_of(overlays, SetsUpHarness);
    Launch();
}

EngineTest::~EngineTest() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Errors were logged.";
}

std::vector<std::string> EngineTest::TakeErrors() {
    std::vector<std::string> texts;
    // The exchange empties the host's list, so an error is returned once and no longer fails the
    // destructor's check.
    for (const HeadlessHost::LogEntry& entry : std::exchange(host.errors, {})) texts.push_back(entry.message);
    return texts;
}

bool EngineTest::HasLogged(std::string_view text) const {
    return std::ranges::any_of(host.messages,
                               [text](const auto& entry) { return entry.message.find(text) != text.npos; });
}
