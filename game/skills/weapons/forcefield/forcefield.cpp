#include "game/skills/weapons/forcefield/forcefield.h"

#include "framework/core/audio/audio_manager.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Forcefield);

namespace {

constexpr float HALF_TURN_TIME = 15; // seconds

} // namespace

void Forcefield::InitProjectile() {
    AudioManager::Sfx().Play("game", "weapon-force-field");
    ProjectileController& area = ProjectileGenerator::Instance().GetProjectile(weapon->Type(), &Object());
    SceneObject& model = area.Object().Child("Model");
    model.SetRotation(Math::NO_ROTATION);
    ProjectileGenerator::SetRotation(model, HALF_TURN_TIME, Math::UP);
    Register(area, Object().Position());
    SetWeaponRange(Object());
}
