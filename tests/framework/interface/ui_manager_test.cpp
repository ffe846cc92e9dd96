/*
 * Tests how a UiManagerBase shows, hides, stacks and fits its elements, with two small components
 * made for the purpose. Usher is the manager, and Note is an element that writes its callbacks
 * into `heard`, so that a test can compare the calls and their order. The fixture builds both in
 * one canvas and raises Init before it looks up Usher and, through it, Note. In Show and Hide the
 * first flag asks for a fade and the second for an animation.
 */
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/ui/overlays/flash.h"
#include "framework/core/ui/ui_manager_base.h"
#include "tests/framework/interface/interface_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Note final : public UiElement, public ShownWith<std::string> {
public:
    void OnShow() override { heard.push_back("show"); }
    void OnShow(const std::string& data) override { heard.push_back(data); }
    bool OnShowRequiresData() const override { return true; }
    void OnHide() override {
        // Recorded before the throw, so that a failing hide is heard as well.
        heard.push_back("hide");
        if (failsToHide) throw std::runtime_error("stuck");
    }

    std::vector<std::string> heard;
    bool failsToHide = false;
};
REGISTER_COMPONENT(Note);

class Usher final : public UiManagerBase {
public:
    // Gives the method a name that Invoke can find; an unlisted one such as "ShowShop" is reported
    // as not found.
    void Describe(Fields& fields) override { fields.Action("ShowMessage", this, &Usher::ShowMessage); }
    void ShowMessage(const std::string& text) { Show<Note>(false, false, 1, text); }

    using UiManagerBase::stack;
};
REGISTER_COMPONENT(Usher);

class UiManagerTest : public InterfaceTest {
protected:
    UiManagerTest() {
        // With game time stopped, the fades and animations of these tests still have to run.
        Time::SetScale(0);
        // The usable area leaves out the top 100 of 2400 pixels and starts at the very bottom.
        host.screen = {{1080, 2400}, {{0, 0}, {1080, 2300}}, 480};
        canvas = BuildCanvas("<Usher/>", R"(
            <Note name="Note"><AnimatedUiElement name="Panel" size="100"/></Note>
            <Flash name="Sheet"><Canvas/><Object name="Child"/></Flash>
            <SafeAreaUiElement name="Top" anchor="top" size="10" active="false"/>
            <SafeAreaUiElement name="Bottom" anchor="bottom" size="10"/>
            <SafeAreaUiElement name="Page"/>)");
        EventManager::Call<Events::Core::Init>();
        ui = canvas->GetInParents<Usher>();
        note = ui->Get<Note>();
    }

    Ref<SceneObject> canvas;
    Ref<Usher> ui;
    Ref<Note> note;
};

TEST_F(UiManagerTest, KeepsTheOrderOfFirstShowingAndTellsEachChangeOnce) {
    EXPECT_FALSE(ui->IsActive<Note>());
    // Hiding an element that is not shown reaches no callback: `heard` has no early "hide".
    ui->Hide<Note>(false, false);
    UiManagerBase::Main().Invoke("ShowMessage", std::string("first"));
    UiElement* sheet = ui->Show<Flash>(false, false);
    ui->Show("Note", false, false, 1, std::string("again"));
    // Showing the note again delivers the new data but leaves it below the sheet.
    EXPECT_THAT(ui->stack, ElementsAre(note.Get(), sheet));

    EventManager::Call<Events::Core::End>();
    EventManager::Call<Events::Core::Init>();
    EXPECT_THAT(note->heard, ElementsAre("first", "again", "hide"));
    EXPECT_TRUE(ui->stack.empty());
    EXPECT_FALSE(ui->IsActive<Note>());
}

TEST_F(UiManagerTest, ReportsMistakesAndGoesOn) {
    EXPECT_EQ(ui->Show("Nope", false, false), nullptr);
    EXPECT_EQ(ui->Hide("Note/Panel", false, false), nullptr);
    ui->Invoke("ShowShop");
    ui->Show("Note", false, false, 1, 42);
    ui->Show<Note>(false, false);
    note->failsToHide = true;
    // OnHide throws, yet the note is still deactivated and taken off the stack.
    ui->Hide<Note>(false, false);

    EXPECT_THAT(TakeErrors(), ElementsAre("UI object \"Nope\" not found", "UI object \"Note/Panel\" is not a UiElement",
                                          "UI method \"ShowShop\" not found", HasSubstr("\"Note\" takes no int"),
                                          "UI element \"Note\" requires data passed to its OnShow",
                                          "Error hiding UI element \"Note\": stuck"));
    EXPECT_FALSE(ui->IsActive<Note>());
    EXPECT_TRUE(ui->stack.empty());
}

TEST_F(UiManagerTest, AFadeTakesAsLongAsTheWayThatIsLeft) {
    ui->Show<Note>(true, false, 1, "");
    Step(6);
    EXPECT_NEAR(note->Group().GetAlpha(), 0.5, 0.01);
    // The fade in is half done after 6 frames, so the way back takes about 6 and not 12: still
    // active after 5, gone after 7. Input is let through from the start.
    ui->Hide<Note>(true, false);
    EXPECT_FALSE(note->Group().blocksInput);
    Step(5);
    EXPECT_TRUE(ui->IsActive<Note>());
    Step(2);
    EXPECT_FALSE(ui->IsActive<Note>());
}

TEST_F(UiManagerTest, AShowCancelsAnAnimatedHide) {
    ui->Show<Note>(false, false, 1, "");
    for (const bool animated : {true, false}) {
        ui->Hide<Note>(false, true);
        // At 0.18 s the panel has shrunk to 0 but the hide is not finished; the end of the test
        // shows it done by 0.25 s. The full second after Show would expose a hide that still ran
        // on.
        RunFor(0.18);
        ASSERT_TRUE(ui->IsActive<Note>());
        EXPECT_EQ(canvas->Child("Note/Panel").LocalScale().x, 0);
        ui->Show<Note>(false, animated, 1, "");
        RunFor(1);
        EXPECT_TRUE(ui->IsActive<Note>());
        EXPECT_EQ(canvas->Child("Note/Panel").LocalScale(), Vec3(1));
    }
    ui->Hide<Note>(false, true);
    RunFor(0.25);
    EXPECT_FALSE(ui->IsActive<Note>());
}

TEST_F(UiManagerTest, AScreenWithItsOwnCanvasStaysActiveWhileHidden) {
    const SceneObject& child = canvas->Child("Sheet/Child");
    ui->Show<Flash>(false, false);
    EXPECT_TRUE(Ui::IsActive(child));
    EXPECT_EQ(child.GetLayer().Name(), "UI");
    ui->Hide<Flash>(false, false);
    EXPECT_FALSE(Ui::IsActive(child));
    // A screen with its own canvas stays active in the hierarchy; hiding moves it from the layer
    // "UI" to "Default" instead.
    EXPECT_TRUE(child.IsActiveInHierarchy());
    EXPECT_EQ(child.GetLayer().Name(), "Default");
}

TEST_F(UiManagerTest, FitsTheDeviceOnceHoweverOftenItRestarts) {
    EventManager::Call<Events::Core::Init>();
    EXPECT_EQ(UiInput::GetDragThreshold(), 30);
    // 100 pixels at 576 / 1080 are 53.33 canvas units; an Init that added the inset again would
    // give -106.67.
    EXPECT_NEAR(canvas->Get<RectTransform>("Top").GetAnchoredPosition().y, -53.33, 0.01);
    EXPECT_EQ(canvas->Get<RectTransform>("Bottom").GetAnchoredPosition().y, 0);
    EXPECT_NEAR(canvas->Get<RectTransform>("Page").GetOffsetMax().y, -53.33, 0.01);
    EXPECT_NEAR(canvas->Get<RectTransform>("Page").GetOffsetMin().y, 0, 0.01);
}

} // namespace
