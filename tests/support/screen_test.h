#pragma once

#include "game/menus/shell/ui_manager.h"
#include "tests/support/run_test.h"

// The real game in a quiet run, seen and touched as a player does.
class ScreenTest : public RunTest {
protected:
    using RunTest::RunTest;

    // Taps the visible object whose path ends so. Throws when there is none, or it is covered.
    void TapOn(std::string_view pathEnd);
    static bool Sees(std::string_view pathEnd);
    // Answers the store's purchase sheet, once it has slid up, and lets the store's answer arrive.
    void AnswerStore(bool buy);
    static std::vector<std::string> Texts();

    template <class Screen>
    static bool IsOpen() {
        return UiManager::Instance().IsActive<Screen>();
    }
    // Runs until the screen has opened and its parts have sprung into place. Throws when it does not open.
    template <class Screen>
    void AwaitScreen() {
        AwaitOpening(&IsOpen<Screen>);
    }

private:
    void AwaitOpening(bool (*isOpen)());
};
