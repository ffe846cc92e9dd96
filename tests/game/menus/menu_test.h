// The fixture of the menus' tests: the real game on its home screen.
#pragma once

#include "engine/ui/text.h"
#include "game/menus/main/main_menu.h"
#include "game/progression/user_manager.h"
#include "tests/support/screen_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class MenuTest : public ScreenTest {
protected:
    explicit MenuTest(std::vector<std::string> overlays = {"small-account"}) : ScreenTest(std::move(overlays)) {
        RunFor(1);
    }

    static SceneObject& Menu(std::string_view path) { return MainMenu::Instance().Object().Child(path); }
    static std::string TextOf(std::string_view path) { return Menu(path).Get<Text>().GetText(); }
    static UserManager& User() { return UserManager::Instance(); }

    void TapAndWait(std::string_view pathEnd) {
        TapOn(pathEnd);
        RunFor(0.6);
    }
};
