/*
 * Drives buttons, sliders, scroll views and text fields with touches and keys, and checks what
 * they report. The XML names methods of Diary as actions; that component sits on the canvas root
 * and writes each call down as text. TakeEntries empties the diary, so a check covers only what
 * happened since the one before. Where no action is involved, a test reads the hit object or the
 * widget's value.
 */
#include "engine/assets/fields.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text_field.h"
#include "tests/engine/widgets/canvas_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Diary final : public Component {
public:
    // The names given here are what the XML writes in onClick and onSubmit; an argument such as
    // the 7 in "Count 7" arrives converted to the parameter's type.
    void Describe(Fields& fields) override {
        fields.Action("Count", this, &Diary::Count);
        fields.Action("Write", this, &Diary::Write);
    }
    void Count(int number) { Write(std::to_string(number)); }
    void Write(const std::string& entry) { entries.push_back(entry); }

    std::vector<std::string> entries;
};
REGISTER_COMPONENT(Diary);

class PointerTest : public CanvasTest {
protected:
    std::vector<std::string> TakeEntries() { return std::exchange(root->Get<Diary>().entries, {}); }
};

TEST_F(PointerTest, HitsWhatIsOnTopAndCanBeTouched) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Button name='Top'/>", "Top"},
        {"<Button name='Top' interactable='false'/>", "Top"},
        {"<Box name='Top'/>", "Floor"},
        {"<Box name='Top' blocksInput='true' color='#00000000'/>", "Top"},
        {"<Button name='Top' active='false'/>", "Floor"},
        {"<Button name='Top' size='100' scale='0'/>", "Floor"},
        {"<CanvasGroup name='Group' blocksInput='false'><Button name='Top'/></CanvasGroup>", "Floor"},
        {"<Object name='Page'><Canvas enabled='false'/><Button name='Top'/></Object>", "Floor"},
        {"<Mask name='Window' at='200 0' size='50'><Button name='Top' size='900'/></Mask>", "Floor"},
        {"<Canvas name='Raised' sortOrder='5'><Button name='Top'/></Canvas><Button name='Later'/>", "Top"},
    };
    for (const auto& [xml, expected] : cases) {
        Build("<Button name='Floor'/>" + xml);
        // Floor lies under the centre in each case, so there is a hit to dereference even when Top
        // lets the touch through.
        EXPECT_EQ(HitTest(CENTER)->Name(), expected) << xml;
        root->Destroy();
    }
}

TEST_F(PointerTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    Build("<Diary/><Button name='Button' size='100' onClick='Count 7'/>");
    Finger(Touch::Phase::BEGAN, CENTER);
    RunFor(0.2);
    EXPECT_LT(root->Child("Button").LocalScale().x, 1);
    EXPECT_THAT(TakeEntries(), IsEmpty());
    // The button reaches 50 from its centre on each side, so a release 30 away still counts.
    Finger(Touch::Phase::ENDED, CENTER + 30.0f);
    EXPECT_THAT(TakeEntries(), ElementsAre("7"));

    // A release outside, a press outside, a cancelled touch and a tap on a disabled button each
    // leave the diary empty.
    Drag(CENTER, CENTER + 200.0f, 0.1);
    Drag(CENTER + 200.0f, CENTER, 0.1);
    Finger(Touch::Phase::BEGAN, CENTER);
    Finger(Touch::Phase::CANCELED, CENTER);
    root->Get<Button>("Button").SetInteractable(false);
    Tap(CENTER);
    RunFor(0.2);
    EXPECT_THAT(TakeEntries(), IsEmpty());
    EXPECT_EQ(root->Child("Button").LocalScale(), Vec3(1));
}

TEST_F(PointerTest, TheDataActionOutlivesListenersAndAFailureStopsNobody) {
    Build("<Diary/><Button name='Button' onClick='Write data'/>");
    auto& diary = root->Get<Diary>();
    auto& onClick = root->Get<Button>("Button").onClick;
    // The first listener clears the list while it is being called and then throws; the second must
    // still get its turn in that tap, and in the next only the action from the XML is left.
    onClick.AddListener(&diary, [&] {
        onClick.RemoveAllListeners();
        throw std::runtime_error("boom");
    });
    onClick.AddListener(&diary, [&] { diary.Write("code"); });
    Tap(CENTER);
    Tap(CENTER);
    EXPECT_THAT(TakeEntries(), ElementsAre("data", "code", "data"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(PointerTest, AnActionThatNobodyAnswersIsReported) {
    Build("<Diary/><Button name='Button' onClick='Cuont'/>");
    Tap(CENTER);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Button: nobody answers the action \"Cuont\"")));
}

TEST_F(PointerTest, ADragPastTheThresholdTakesThePressFromAButtonInAScrollView) {
    Build(R"(<Diary/><Scroller name="List"><Object name="Viewport">
               <Button name="Content" size="0 3000" onClick="Count 1"/></Object></Scroller>)");
    // Eight pixels still count as a click and forty as a scroll, so the threshold lies between
    // them.
    Drag(CENTER, CENTER + Vec2(0, 8), 0.1);
    EXPECT_THAT(TakeEntries(), ElementsAre("1"));
    Drag(CENTER, CENTER + Vec2(0, 40), 0.1);
    EXPECT_THAT(TakeEntries(), IsEmpty());
}

TEST_F(PointerTest, ASliderFollowsThePointerWithinItsBounds) {
    Build("<SliderBar name='Slider' size='200 40' minValue='10' maxValue='30'/>");
    const auto& slider = root->Get<Slider>("Slider");
    // The bar runs from 188 to 388, so this tap is a quarter of the way along: 10 + 0.25 * 20 =
    // 15.
    Tap(CENTER - Vec2(50, 0));
    EXPECT_NEAR(slider.GetValue(), 15, 0.01);
    Drag(CENTER, CENTER + Vec2(250, 90), 0.1);
    EXPECT_EQ(slider.GetValue(), 30);
    EXPECT_EQ(BoundsOf("Slider/Handle").Center(), CENTER + Vec2(100, 0));
}

TEST_F(PointerTest, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    Build("<Diary/><InputLine name='Field' maxLength='4' onSubmit='Write'/>");
    const auto& field = root->Get<TextField>("Field");
    const auto type = [this](const char* text) {
        host.input.ReportText(text);
        Step();
    };
    type("no");
    Tap(CENTER);
    EXPECT_TRUE(host.input.IsTyping());
    // Six characters meet a limit of four, which leaves "Zoëé"; the backspace must then take both
    // bytes of the é.
    type("Zoëé!!");
    Press(Key::BACKSPACE);
    Press(Key::RETURN);
    EXPECT_THAT(TakeEntries(), ElementsAre("Zoë"));
    EXPECT_FALSE(host.input.IsTyping());

    Tap(CENTER);
    Tap({5, 5});
    type("x");
    EXPECT_EQ(field.GetText(), "Zoë");
}

} // namespace
