/*
 * Fills ResourceManager's loading queue with steps that append their names to one string, runs it
 * and reads the order back from that string. A step is placed by priority, by the names it depends
 * on, or by the type of a manager. Further tests cover the wait for the cloud, the runtime queue
 * that works between frames, and the singleton rules.
 */
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/cloud_save_manager_base.h"
#include "tests/support/framework_test.h"

using namespace testing;

class Pantry final : public Component, public Singleton<Pantry> {
public:
    void Init() { filled = true; }

    bool filled = false;
};

namespace {

class SlowCloud final : public CloudSaveManagerBase {
public:
    MOCK_METHOD(void, LoadAll, (bool), (override));
    MOCK_METHOD(bool, IsCloudSaveAvailable, (), (const, override));
    MOCK_METHOD(bool, Exists, (std::string_view), (const, override));
    MOCK_METHOD(void, Delete, (std::string_view), (override));
    MOCK_METHOD(std::optional<Bytes>, GetSaveData, (std::string_view), (const, override));
    MOCK_METHOD(void, Save, (std::string_view, const Bytes&), (override));
    // Longer than the cloud test's RunFor(1) but shorter than its two runs together.
    Routine InitialWait() override { co_await RealSeconds(2); }
};

class LoadingTest : public FrameworkTest {
protected:
    using Dependencies = std::vector<LoadingDependency>;

    LoadingTest() { CreateManagers(); }

    // The type of order decides how the step is placed: an unsigned number is a priority, a list
    // names the steps that should run before it.
    void Queue(const std::string& name, auto order) {
        ResourceManager::AddToLoadingQueue([this, name] { ran += name; }, name, order);
    }

    std::string ran;
};

TEST_F(LoadingTest, HigherPrioritiesComeFirstAndEqualOnesKeepTheirOrder) {
    Queue("e", 0U);
    Queue("a", 4294967295U);
    Queue("d", 1000U);
    // One less than the top value. As floats both would round to 4294967296, and 'c', queued
    // earlier, would run ahead of 'b'.
    Queue("c", 4294967294U);
    Queue("b", 4294967295U);
    RunLoadingQueue();
    EXPECT_EQ(ran, "abcde");
}

TEST_F(LoadingTest, DependenciesPlaceAStepAmongThoseAlreadyQueued) {
    Queue("A", 0U);
    Queue("X", 0U);
    // None of these dependencies is queued yet, which is no error. D still ends up behind all
    // three, and Z, whose dependency never comes, runs last.
    Queue("D", Dependencies{{"N"}, {"B"}, {"C"}});
    Queue("Z", Dependencies{{"never queued"}});
    Queue("B", 0U);
    Queue("C", Dependencies{{"B"}});
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // N finds both its dependency A and its dependent D in the queue. It is reported, yet lands
    // right behind A and ahead of X.
    Queue("N", Dependencies{{"A"}});
    EXPECT_THAT(TakeErrors(), ElementsAre("Problematic dependencies/dependents for N"));
    RunLoadingQueue();
    EXPECT_EQ(ran, "ANXBCDZ");
}

TEST_F(LoadingTest, AManagersStepIsFoundByItsType) {
    // NeverDefined is only declared here: a type can be named as a dependency without its
    // definition and without being queued.
    ResourceManager::AddToLoadingQueue([&] { ran = Pantry::Instance().filled ? "after" : "before"; }, "Cook",
                                       After<Pantry, class NeverDefined>());
    ResourceManager::AddToLoadingQueue(&SceneObject::Create("Pantry").Add<Pantry>(), &Pantry::Init);
    RunLoadingQueue();
    EXPECT_EQ(ran, "after");
}

TEST_F(LoadingTest, TheRunOutlivesAFailedStepAndWaitsForTheCloud) {
    EXPECT_CALL(SceneObject::Create("Cloud").Add<SlowCloud>(), LoadAll(false)).WillOnce([&] { ran += "cloud "; });
    ResourceManager::AddToLoadingQueue([] { throw std::runtime_error("boom"); }, "Bomb");
    Queue("step", 0U);
    EXPECT_EQ(ResourceManager::GetLoadingProgress(), 0);
    ResourceManager::ProcessLoadingQueue();
    EXPECT_THAT(ResourceManager::GetLoadingProgress(), AllOf(Gt(0), Lt(1)));
    RunFor(1);
    // The bomb and the step are through after one second, but the cloud's two-second wait keeps
    // loading open.
    EXPECT_EQ(ran, "cloud step");
    EXPECT_FALSE(ResourceManager::IsLoadingDone());
    RunFor(2);
    EXPECT_TRUE(ResourceManager::IsLoadingDone());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(LoadingTest, RuntimeActionsRunEverySecondFrameUntilARestart) {
    ResourceManager::AddToRuntimeQueue([] { throw std::runtime_error("swallowed"); });
    for (const char letter : {'a', 'b', 'c'}) ResourceManager::AddToRuntimeQueue([this, letter] { ran += letter; });
    ASSERT_TRUE(RunUntil([&] { return ran == "a"; }, 1));
    // One frame passes idle after 'a' and the next runs 'b'. End then drops the rest, so 'c' does
    // not come in ten more frames.
    Step();
    EXPECT_EQ(ran, "a");
    Step();
    EventManager::Call<Events::Core::End>();
    Step(10);
    EXPECT_EQ(ran, "ab");
}

TEST_F(LoadingTest, TheNewestInstanceOfASingletonWinsUntilItIsDestroyed) {
    EXPECT_THROW(Pantry::Instance(), std::logic_error);
    auto& first = SceneObject::Create("First").Add<Pantry>();
    auto& second = SceneObject::Create("Second").Add<Pantry>();
    EXPECT_THAT(TakeErrors(), ElementsAre("Multiple instances of singleton Pantry"));
    // The older instance goes first, and its removal must not clear the place that the newer one
    // has taken over.
    first.Object().Destroy();
    Step();
    EXPECT_EQ(&Pantry::Instance(), &second);
    second.Object().Destroy();
    Step();
    EXPECT_FALSE(Pantry::Exists());
}

} // namespace
