#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "host/headless/simulation.h"

// A running engine with an empty scene, the shipped data and a fresh profile. Make objects with `InstantiateXml`, and
// let time pass with `Step`, `RunFor` and `RunUntil`. An error that is logged and not taken fails the test.
class EngineTest : public testing::Test, public Simulation {
protected:
    // `overlays` are folders below tests/data that are laid over data/. One that sets up the test harness makes it a
    // development build, since the harness works in no other.
    explicit EngineTest(EngineOptions options = {.firstScene = ""}, const std::vector<std::string>& overlays = {});
    ~EngineTest() override;

    // The errors that were logged since the last call.
    std::vector<std::string> TakeErrors();
    // Whether a message or a warning has contained `text`.
    bool HasLogged(std::string_view text) const;
};
