#include "game/data/events/boss_animation_events.h"
#include "game/enemies/bosses/clip_events.h"
#include "game/enemies/bosses/dragon_fly/dragon_fly_boss.h"

// On the first dragonfly's model: turns the events of its clips into game events.
class DragonFlyBossAnimationEvents final : public Component {
public:
    void Describe(Fields& fields) override {
        using namespace Events::Game;
        RelayAs<DragonFlyBossWandStart>(fields, "OnWandStart");
        RelayAs<DragonFlyBossWand>(fields, "OnWand");
        RelayAs<DragonFlyBossWandEnd>(fields, "OnWandEnd");
        RelayAs<DragonFlyBossFastMoveStart>(fields, "OnFastMoveStart");
        RelayAs<DragonFlyBossIdleStart>(fields, "OnIdleStart");
        RelayAs<DragonFlyBossWalkStart>(fields, "OnWalkStart");
    }
};

// On the second dragonfly's model: passes the blast on to that boss alone.
class DragonFlyBossAnimationEvents2 final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Bind("dragonFlyBoss", dragonFlyBoss);
        fields.Action("OnWand", [this] { dragonFlyBoss->OnWand(); });
    }

private:
    Ref<DragonFlyBoss2> dragonFlyBoss;
};

REGISTER_COMPONENT(DragonFlyBossAnimationEvents);
REGISTER_COMPONENT(DragonFlyBossAnimationEvents2);
