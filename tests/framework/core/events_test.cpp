/*
 * Registers listeners with EventManager and MessageManager and checks whom a call reaches, in what
 * order, and what lands in the error log. Listeners leave their trace in a string or in a Purse,
 * and TakeErrors hands over the messages to compare.
 */
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "tests/support/framework_test.h"

using namespace testing;
using Events::Core::Init;
using Events::Progression::Win;

namespace {

class Purse final : public Component {
public:
    void OnWin(const Win& win) { coins += win.reward; }
    void OnAnything() { ++calls; }

    int coins = 0;
    int calls = 0;
};

class EventsTest : public FrameworkTest {
protected:
    auto Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    std::string heard;
};

TEST_F(EventsTest, ListenersRunInOrderWhateverTheOthersDo) {
    EventManager::AddListener<Init>(this, Note('a'));
    EventManager::AddListener<Init>(this, [this] {
        // The forty additions grow the set of listeners while a call is going through it. The 'c'
        // listener, added during the call, still hears that same call, after 'b', although the one
        // that added it throws.
        for (int i = 0; i < 40; ++i) EventManager::AddListener<Init>(this, [] {});
        EventManager::AddListener<Init>(this, Note('c'));
        throw std::runtime_error("boom");
    });
    EventManager::AddListener<Init>(this, Note('b'));
    EventManager::Call<Init>();
    EXPECT_EQ(heard, "abc");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(EventsTest, OnlyListenersThatTakeDataNeedIt) {
    auto& purse = SceneObject::Create("Hero").Add<Purse>();
    EventManager::AddListener<Win>(&purse, &Purse::OnWin);
    EventManager::AddListener<Win>(&purse, &Purse::OnAnything);
    EventManager::AddListener<Win>(&purse, [&](const auto& win) { purse.coins += win.perfectReward; });
    // OnWin adds 5 and the lambda 20, which makes 25. The second call carries no data, so these
    // two are passed over with an error each, while OnAnything counts both calls.
    EventManager::Call(Win(5, true, 20));
    EventManager::Call<Win>();
    EXPECT_EQ(purse.coins, 25);
    EXPECT_EQ(purse.calls, 2);
    EXPECT_THAT(TakeErrors(),
                AllOf(SizeIs(2), Each(StartsWith("Event Events.Progression.Win has no additional data but Hero ("))));
}

TEST_F(EventsTest, ListenersEndWithTheirOwnersWithoutDisturbingADelivery) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    // Serves as an owner through its address alone.
    int leaver = 0;
    EventManager::AddListener<Init>(&doomed, Note('x'));
    EventManager::AddListener<Init>(&doomed.Add<Purse>(), Note('y'));
    EventManager::AddListener<Init>(&leaver, [&] {
        // The listener must leave before it calls Init again, or it would call itself without end.
        // The inner call reaches 'a', and the outer one then goes on to reach it too, hence "aa".
        EventManager::RemoveListeners(&leaver);
        EventManager::Call<Init>();
    });
    EventManager::AddListener<Init>(this, Note('a'));
    doomed.Destroy();
    Step();
    EventManager::Call<Init>();
    EXPECT_EQ(heard, "aa");
}

TEST_F(EventsTest, AQueryKeepsItsFirstResponderOfEachKind) {
    CreateManagers();
    MessageManager::Listen("Level", [] { return 3; });
    MessageManager::Listen("Level", [] { return 4; });
    MessageManager::Listen("Level", [] { return true; });
    EXPECT_EQ(MessageManager::AskInt("Level", 9), 3);
    EXPECT_TRUE(MessageManager::AskBool("Level"));
    // Without a float listener the fallback comes back and nothing is logged, whereas the missing
    // SceneObject listener is reported.
    EXPECT_EQ(MessageManager::AskFloat("Level", 0.5f), 0.5f);
    EXPECT_EQ(MessageManager::AskSceneObject("Level"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("There is already a listener for query \"Level\"",
                                          "No listeners for SceneObject query \"Level\""));
}

} // namespace
