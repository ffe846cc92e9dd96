/*
 * Takes each enemy type through two lives on one pooled object: it must appear whole, have the
 * right size, act, hurt the hero, die with the right drops and leave nothing behind. The helpers
 * run in that order, as one leaves the state that the next needs: the hero's health is restored
 * after the hurt, and the enemy is killed near the end. The second life shows whether the first
 * left traces on the object.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/run/effects/reusable_vfx.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/level/level_pool.h"
#include "tests/game/enemies/enemy_test.h"

namespace {

constexpr Vec3 SPAWN_POINT{0, 0, 10};
constexpr float SIGN_IN = 1.6f; // seconds until a boss shows

// What lies in the arena after a death.
struct Drops {
    int gems, chests, coins, puddles;

    // Subtracting an earlier count leaves what one death added, whatever lay there before.
    Drops operator-(const Drops& other) const {
        return {gems - other.gems, chests - other.chests, coins - other.coins, puddles - other.puddles};
    }
};

class EveryEnemy : public EnemyTest, public testing::WithParamInterface<EnemyType> {
protected:
    static int CountEffects(std::string_view id) {
        // Effects hang below their own manager, where CountLive does not look.
        const auto effects = VfxManager::Instance().Object().FindAllInChildren<ReusableVfx>(Search::ACTIVE_ONLY);
        return int(std::ranges::count(effects, id, &ReusableVfx::Id));
    }
    static Drops CountDrops() {
        return {CountLive("xp"), CountLive("chest"),
                CountLive("coin-group-1") + CountLive("coin-group-2") + CountLive("coin-group-3"),
                CountEffects("purple-poison")};
    }

    void ExpectWhole(EnemyController& enemy) {
        EXPECT_EQ(enemy.GetCurrentHealth(), enemy.MaxHealth());
        EXPECT_TRUE(enemy.Object().Get<Collider>().IsActiveAndEnabled());
        EXPECT_TRUE(enemy.Object().HasTag("Enemy"));
        EXPECT_EQ(enemy.Object().GetLayer().Name(), "Enemy");
        if (const SceneObject* crowd = enemy.Object().FindChild("EnemyCollider")) {
            EXPECT_EQ(crowd->GetLayer().Name(), "Crowd");
        }
        const auto& figure = enemy.GetModelTransform().GetInChildren<ModelRenderer>();
        EXPECT_TRUE(figure.IsActiveAndEnabled());
        EXPECT_NE(figure.GetModel(), nullptr);
        EXPECT_EQ(figure.GetMaterial().dissolve, 0);
        EXPECT_NE(figure.shadow, ModelRenderer::ShadowPlace::NONE);
        EXPECT_GT(enemy.Object().GetInChildren<Animator>().speed, 0);
        if (!enemy.IsBoss()) {
            // A regular enemy has the crowd collider exactly when it moves toward the hero; for
            // bosses either is accepted.
            EXPECT_EQ(enemy.Object().FindChild("EnemyCollider") != nullptr, enemy.Config().moveTowardPlayer);
        }
    }

    // Regular enemies stand 1.5 to 2.5 tall and run at 2 to 5 units a second; bosses stand 5 to 8 tall.
    static void ExpectToScale(const EnemyController& enemy) {
        float height = 0; // of its top above the ground
        for (const ModelRenderer* figure :
             enemy.GetModelTransform().FindAllInChildren<ModelRenderer>(Search::ACTIVE_ONLY))
            height = std::max(height, figure->GetBounds().Max().y);
        // Mini bosses match neither branch, so their size is left open.
        if (enemy.IsBoss()) {
            EXPECT_THAT(height, testing::AllOf(testing::Ge(5), testing::Le(8)));
        } else if (!enemy.IsMiniBoss()) {
            EXPECT_THAT(height, testing::AllOf(testing::Ge(1.5), testing::Le(2.5)));
            EXPECT_THAT(enemy.Config().speed, testing::AllOf(testing::Ge(2), testing::Le(5)));
        }
    }

    // It walks, flies or fires soon after it has come.
    void ExpectToAct(const EnemyController& enemy) {
        const Vec3 start = enemy.Object().Position();
        // More than 1 unit of way or a shot in the air counts, so kinds that stay put pass by
        // firing.
        EXPECT_TRUE(RunUntil(
            [&] { return glm::distance(enemy.Object().Position(), start) > 1 || Shots().ChildCount() > 0; }, 8));
    }

    void ExpectToHurt() {
        // Full health first, so a loss seen below happened in this wait.
        Hero().ResetHealth();
        EXPECT_TRUE(RunUntil([] { return Hero().Health() < Hero().MaxHealth(); }, 30));
        Hero().ResetHealth();
    }

    // It dies far from the hero, who would pick up what it drops.
    void ExpectToDie(EnemyController& enemy) {
        LevelController::RecycleAllChildren(LevelController::Instance().XpsParent()); // a new gem would join an old one
        const Drops before = CountDrops();
        const int kills = GameManager::Instance().GetKill();
        enemy.Object().SetPosition(Hero().Position() + Vec3(0, 0, 18));
        Kill(enemy);
        EXPECT_EQ(GameManager::Instance().GetKill(), kills + 1);
        EXPECT_EQ(CountEffects("boss-death"), enemy.IsBoss() ? 1 : 0); // whatever its family does as it dies
        // Counted before time runs on, as a puddle dries up by itself; gems, chests and coins are
        // counted once the enemy is idle.
        const int puddles = (CountDrops() - before).puddles;
        ASSERT_TRUE(RunUntil([&] { return enemy.IsIdle(); }, 0.55));

        const Drops drops = CountDrops() - before;
        // The amount for gold kinds: 30 for a boss, 20 for a mini boss, 5 for the rest. It is used
        // just for names that end in GOLD; other kinds must drop none.
        const int coins = enemy.IsBoss() ? 30 : enemy.IsMiniBoss() ? 20 : 5;
        EXPECT_EQ(drops.gems, 1);
        EXPECT_EQ(drops.chests, enemy.IsBoss() || enemy.IsMiniBoss() ? 1 : 0);
        EXPECT_EQ(drops.coins, EnumName(GetParam()).ends_with("GOLD") ? coins : 0);
        EXPECT_EQ(puddles, enemy.Config().hasPoison ? 1 : 0);
    }

    void ExpectNothingLeft() {
        Hero().ResetHealth();
        LevelController::Instance().CheatKillAllEnemies(); // a queen's brood outlives her
        // Time for the dead to return to the pool and for shots, fences and walls to go.
        RunFor(6);
        EXPECT_THAT(Enemies(), testing::IsEmpty());
        EXPECT_EQ(LevelController::Instance().EnemiesParent().ChildCount(), 0);
        EXPECT_EQ(Shots().ChildCount(), 0);
        EXPECT_EQ(CountLive("fence") + CountLive("wall-collider"), 0);
    }
};

TEST_P(EveryEnemy, LivesTwoLivesOnOneObject) {
    const SceneObject* firstObject = nullptr;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        // With no other instance waiting, the pool must hand out the same one again.
        auto& pool = LevelPool::Instance();
        // Drained just before the first life: in the second, the idle instance is the object that
        // has to come back, and draining would take it away.
        const Template& source = *pool.GetEnemyTemplate(GetParam());
        while (life == 1 && pool.GetIdleCount(source) > 0) pool.GetObjectInactive(source);

        EnemyController& enemy = Place(GetParam(), Hero().Position() + SPAWN_POINT, XpStrategy::EPIC);
        if (life == 1) firstObject = &enemy.Object();
        // A different object would make the second life another first one, so the test stops here.
        ASSERT_EQ(&enemy.Object(), firstObject);
        ASSERT_EQ(enemy.GetEnemyType(), GetParam());

        // A boss is checked once it has shown, others after they have grown.
        RunFor(enemy.IsBoss() ? SIGN_IN : 0.2f);
        ExpectWhole(enemy);
        ExpectToScale(enemy);
        ExpectToAct(enemy);
        ExpectToHurt();
        ExpectToDie(enemy);
        ExpectNothingLeft();
    }
}

// One test per listed value of the enum, named after it, so a type added there is tested too.
INSTANTIATE_TEST_SUITE_P(Types, EveryEnemy, testing::ValuesIn(EnumValues<EnemyType>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
