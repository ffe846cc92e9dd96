#include "game/data/events/boss_animation_events.h"

#include "game/enemies/bosses/clip_events.h"

// On a fire rock's model: turns the events of its clips into game events.
class BossAnimationEvents final : public Component {
public:
    void Describe(Fields& fields) override {
        using namespace Events::Game;
        RelayAs<FireRockBossThrowStart>(fields, "OnThrowStart");
        RelayAs<FireRockBossThrowAction>(fields, "OnThrowAction");
        RelayAs<FireRockBossThrowEnd>(fields, "OnThrowEnd");
        RelayAs<FireRockBossExplodeStart>(fields, "OnExplodeStart");
        RelayAs<FireRockBossExplodeAction>(fields, "OnExplodeAction");
        RelayAs<FireRockBossExplodeEnd>(fields, "OnExplodeEnd");
    }
};

REGISTER_COMPONENT(BossAnimationEvents);
