/*
 * Boots a StonePool from a table of templates and follows instances as they are handed out,
 * recycled, refilled and trimmed. PoolProbe records its own starts and recycles, which shows
 * whether an instance was reused and how often it changed hands. Idle counts show the state of the
 * pool itself. Refills and delayed recycles happen as frames pass, so those tests must step or run
 * the engine before they look.
 */
#include "engine/app/time.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/pools/object_pool.h"
#include "framework/core/utils/v_scene_object.h"
#include "tests/support/framework_test.h"

using namespace testing;

// Each start adds an S and each recycle an R: "SRS" was made, parked and handed out, while a plain
// "S" was made on demand.
class PoolProbe final : public ReusableObject {
public:
    void OnStart() override { history += 'S'; }
    void OnRecycle() override { history += 'R'; }

    std::string history;
};
REGISTER_COMPONENT(PoolProbe);

class StonePool final : public ObjectPool {
    void Init() override {}
};
REGISTER_COMPONENT(StonePool);

namespace {

class PoolTest : public FrameworkTest {
protected:
    PoolTest() : FrameworkTest({"framework"}) {}

    ObjectPool& BootPool(const std::string& table = "stones") {
        return Boot("<StonePool pooledTemplates=\"pools/" + table + "\"/>").Get<StonePool>();
    }

    // Base classes are built before members, so the framework is set up by the time these
    // templates are looked up.
    const Template& pebble = Template::Get("test-pebble");
    const Template& boulder = Template::Get("test-boulder");
};

TEST_F(PoolTest, HandsOutTheOldestIdleInstanceOrElseANewOne) {
    ObjectPool& pool = BootPool();
    SceneObject& level = SceneObject::Create("Level");
    auto& first = pool.GetObject<PoolProbe>("big", &level);
    auto& second = pool.GetObject<PoolProbe>(boulder, &level);
    // Two boulders stood ready and both are out, so this one has to be made.
    auto& third = pool.GetObject<PoolProbe>("big", &level);
    EXPECT_EQ(first.history, "SRS");
    EXPECT_EQ(third.history, "S");
    EXPECT_EQ(level.ChildCount(), 3);

    second.Object().SetActive(false);
    // The second instance goes back first and so comes out first. Handing it out also makes it
    // active again, although its user had turned it off.
    pool.Recycle(second.Object());
    pool.Recycle(first.Object());
    EXPECT_FALSE(first.Object().IsActiveInHierarchy());
    EXPECT_EQ(&pool.GetObject<PoolProbe>("big"), &second);
    EXPECT_TRUE(second.Object().IsActiveInHierarchy());

    EXPECT_EQ(pool.GetObjectInactive("big"), &first.Object());
    EXPECT_EQ(first.history, "SRSR");
    EXPECT_FALSE(first.Object().IsActiveInHierarchy());
}

TEST_F(PoolTest, AnInstanceIsNeverSharedByTwoUsers) {
    ObjectPool& pool = BootPool();
    // Takes the other ready boulder, so that probe is the only one that can be idle below.
    pool.GetObject("big");
    auto& probe = pool.GetObject<PoolProbe>("big");
    pool.Recycle(probe.Object(), 1);
    pool.Recycle(probe.Object());
    pool.Recycle(probe.Object());
    // Four recycles of one use count as one, and the history gains a single R. The delayed ones
    // must lapse as well, or they would take the probe away from its next user.
    pool.Recycle(probe.Object(), 1);
    EXPECT_EQ(pool.GetIdleCount(boulder), 1);

    ASSERT_EQ(&pool.GetObject<PoolProbe>("big"), &probe);
    RunFor(2);
    EXPECT_EQ(probe.history, "SRSRS") << "a delayed recycle outlived its use";
}

TEST_F(PoolTest, DelayedRecyclesFollowTheirOwnClocks) {
    ObjectPool& pool = BootPool();
    auto& scaled = pool.GetObject<PoolProbe>("test-pebble");
    auto& real = pool.GetObject<PoolProbe>("test-pebble");
    Time::SetScale(0);
    pool.Recycle(scaled.Object(), 1);
    pool.Recycle(real.Object(), 1, true);
    // Scaled time stands still at scale 0, so these 1.1 seconds count for the real-time recycle
    // only. The scaled one still needs its full second afterwards: 0.9 falls short, 0.9 + 0.2 does
    // not.
    RunFor(1.1);
    EXPECT_TRUE(real.IsIdle());
    Time::SetScale(1);
    RunFor(0.9);
    EXPECT_FALSE(scaled.IsIdle());
    RunFor(0.2);
    EXPECT_TRUE(scaled.IsIdle());
}

TEST_F(PoolTest, RefillsFurtherEachTimeAndIsTrimmedAtARestart) {
    ObjectPool& pool = BootPool();
    EventManager::Call<Events::Core::Init>();
    const auto drainTo = [&](int idle) {
        while (pool.GetIdleCount(pebble) > idle) pool.GetObject(pebble);
    };
    // Four idle pebbles, half the pool size of 8, do not start a refill; three do.
    drainTo(4);
    RunFor(1);
    EXPECT_EQ(pool.GetIdleCount(pebble), 4);

    drainTo(3);
    // Five frames lift 3 to 8, and the next four add one every second frame: 8 + 2 = 10.
    Step(5 + 4);
    EXPECT_EQ(pool.GetIdleCount(pebble), 10) << "one a frame up to the pool size, then one in two";
    // Each refill aims 8 higher than the one before, until it stays at 80, ten times the pool
    // size.
    for (const int target : {16, 24, 32, 40, 48, 56, 64, 72, 80, 80}) {
        RunFor(3);
        EXPECT_EQ(pool.GetIdleCount(pebble), target);
        drainTo(3);
    }
    RunFor(3);
    EventManager::Call<Events::Core::Init>();
    EXPECT_EQ(pool.GetIdleCount(pebble), 8);
}

TEST_F(PoolTest, BadEntriesAreReportedAndTheRestWorks) {
    ObjectPool& pool = BootPool("broken");
    EXPECT_TRUE(pool.GetObject("test-pebble"));
    EXPECT_FALSE(pool.GetObject("unknown"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("Template 0 in StonePool is missing"), "Pool size for \"test-boulder\" is 0.",
                            "Template \"test-rock\" does not contain a reusable object and thus is not poolable",
                            "Template with id \"unknown\" not found."));
}

TEST_F(PoolTest, RecyclingAllChildrenLeavesOrDestroysTheOthers) {
    ObjectPool& pool = BootPool();
    SceneObject& list = SceneObject::Create("List");
    pool.GetObject("big", &list);
    SceneObject::Create("Header", &list);
    // This boulder bypasses the pool. Recycling takes it off the list, but only the one that the
    // pool handed out returns to the idle count, 1 + 1 = 2.
    boulder.Instantiate(&list);

    VSceneObject::RecycleAllChildren(list, pool, false);
    EXPECT_EQ(list.ChildCount(), 1);
    EXPECT_EQ(pool.GetIdleCount(boulder), 2) << "what no pool made is parked, but never handed out";
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to recycle \"Header\" because it is not a reusable object."));
    VSceneObject::RecycleAllChildren(list, pool, true);
    EXPECT_EQ(list.ChildCount(), 0);
}

} // namespace
