#include "engine/assets/fields.h"
#include "game/enemies/bosses/turtle_ball/turtle_ball_boss.h"

// On a turtle's model: passes the events of its clips on to that boss.
class TurtleBallBossAnimationEvents final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Bind("bossBall", bossBall);
        fields.Action("Slam", [this] { bossBall->Slam(*this); });
        fields.Action("StartRolling", [this] {
            bossBall->StartRolling();
            bossBall->SetAnimationOffsetPos(1);
        });
        fields.Action("EndRolling", [this] { bossBall->LookAtPlayer(); });
    }

private:
    Ref<TurtleBallBoss> bossBall;
};

REGISTER_COMPONENT(TurtleBallBossAnimationEvents);
