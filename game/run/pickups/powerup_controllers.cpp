/*
 * Turns the collection of a pickup into a power-up's effect. Each class implements OnCollect by
 * passing its own type, through the shared Activate, to CollectibleGenerator, where the effect
 * itself lives. The medkit, the magnet and the bomb also report to Journey, and the bomb adds its
 * explosion. The blueprint differs in how it is collected: a timer started in OnStart takes the
 * place of the hero's touch.
 */
#include "engine/assets/fields.h"
#include "framework/services/funnels/journey.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/pickups/collectible.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/run/pickups/collectible_kind.h"

// The power-ups. Only templates name these classes: each hands its kind to CollectibleGenerator::Activate.
class PowerupController : public CollectibleKind {
protected:
    // Passes the pickup's own object along, so the generator knows which one was collected. The
    // value matters to coins alone; the other kinds leave it at 0.
    void Activate(PowerupType type, int value = 0) {
        CollectibleGenerator::Instance().Activate(type, &Object(), value);
    }
};

class CoinGroupController final : public PowerupController {
public:
    // The amount comes from the template, so one class serves coin groups of different sizes.
    void Describe(Fields& fields) override { fields("coinNumber", coinNumber); }
    void OnCollect() override { Activate(PowerupType::COIN_1, coinNumber); }

private:
    int coinNumber = 0;
};

class MedkitController final : public PowerupController {
public:
    void OnCollect() override {
        Activate(PowerupType::MEDKIT);
        Journey::Send("Medkit");
    }
};

class MagnetController final : public PowerupController {
public:
    void OnCollect() override {
        Activate(PowerupType::MAGNET);
        Journey::Send("Magnet");
    }
};

class BombController final : public PowerupController {
public:
    void OnCollect() override {
        Activate(PowerupType::BOMB);
        VfxManager::Instance().AddBombExplosion(Object().Position());
        Journey::Send("Bomb");
    }
};

// A boss's blueprint comes to the hero by itself.
class BlueprintController final : public PowerupController {
public:
    void Describe(Fields& fields) override { fields("interval", interval); }
    // Started here and not at creation, because a pooled object is created once but taken many
    // times, and each time needs a fresh wait.
    void OnStart() override { StartRoutine(CollectItself()); }
    void OnCollect() override { Activate(PowerupType::BLUEPRINT); }

private:
    Routine CollectItself() {
        co_await Seconds(interval);
        // Reports a hit by the hero, as if he had touched it, so that Collectible runs the
        // collection and OnCollect follows from there.
        Object().Get<Collectible>().OnPlayerHit(PlayerController::Instance().Object());
    }

    float interval = 1; // seconds for which it lies there
};

REGISTER_COMPONENT(CoinGroupController);
REGISTER_COMPONENT(MedkitController);
REGISTER_COMPONENT(MagnetController);
REGISTER_COMPONENT(BombController);
REGISTER_COMPONENT(BlueprintController);
