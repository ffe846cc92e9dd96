// The fixture of the menus' tests: the real game on its home screen.
#pragma once

#include "engine/ui/rect_transform.h"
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
    // Where an interface object lies on the screen, in world space.
    static Rect WorldRect(const SceneObject& object) {
        const std::array<Vec3, 4> corners = object.Get<RectTransform>().GetWorldCorners();
        return {glm::min(Vec2(corners[0]), Vec2(corners[2])), glm::max(Vec2(corners[0]), Vec2(corners[2]))};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    // Shows that tab of the home screen.
    void Open(MainMenu::State tab) {
        MainMenu::Instance().SetState(tab);
        RunFor(0.5);
    }

    void TapAndWait(std::string_view pathEnd) {
        TapOn(pathEnd);
        RunFor(0.6);
    }
};
