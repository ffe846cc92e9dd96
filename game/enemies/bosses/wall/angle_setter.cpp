#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

// Keeps its object at fixed angles in the world, however its parent turns.
class AngleSetter final : public Component {
public:
    void Describe(Fields& fields) override { fields("angle", angle); }
    void LateUpdate() override { Object().SetEulerAngles(angle); }

private:
    Vec3 angle{0};
};

REGISTER_COMPONENT(AngleSetter);
