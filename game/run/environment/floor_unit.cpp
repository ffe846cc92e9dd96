#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "framework/core/pools/reusable_object.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/environment/floor_generator.h"
#include "game/run/environment/side_beyond.h"

// A tile of the floor. When it falls out of the box round the hero it leaps to the other side, and then rests a frame.
class FloorUnit final : public ReusableObject {
public:
    void Describe(Fields& fields) override {
        ReusableObject::Describe(fields);
        fields("isOutSideTile", isOutSideTile);
    }

    void OnStart() override { isInReflectState = false; }

    void Update() override {
        const FloorGenerator& floor = FloorGenerator::Instance();
        const Vec2 offset = isOutSideTile ? EnvironmentManager::Instance().GetOutsideTileOffset() : Vec2(0);
        const Vec3 position = Object().Position() - Vec3(offset.x, 0, offset.y);
        const OutSide side = SideBeyond(position, floor.CollectorWallDLPos(), floor.CollectorWallURPos());
        isInReflectState = side != OutSide::NOT_OUT && !isInReflectState;
        if (isInReflectState) floor.MoveFloorUnit(side, Object());
    }

private:
    bool isOutSideTile = false;
    bool isInReflectState = false; // it leapt in the last frame
};

REGISTER_COMPONENT(FloorUnit);
