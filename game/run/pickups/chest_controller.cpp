#include "engine/assets/fields.h"
#include "engine/effects/sprites/sprite.h"
#include "engine/tweens/tween.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/services/funnels/journey.h"
#include "game/data/devtools/developer_access.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/run/pickups/collectible_kind.h"
#include "game/skills/skill_manager.h"

// A chest in the arena. It shines while it lies there, and opens the chest screen a moment after it is collected.
class ChestController final : public CollectibleKind {
public:
    void Describe(Fields& fields) override { fields.Bind("light", light); }
    void OnCreate() override { initialAlpha = light->color.a; }

    void OnStart() override {
        light->color.a = 0;
        FadeLight(initialAlpha).Delay(GLOW_DELAY);
    }

    void OnCollectStart() override { FadeLight(0); }

    // The generator owns the wait: by then the chest is back in the pool, and the end of the run calls it off.
    void OnCollect() override {
        AudioManager::Sfx().Play("game", "chest-collect");
        CollectibleGenerator::Instance().OnChestCollected();
        CollectibleGenerator::Instance().StartRoutine(OpenSoon());
        Journey::Send("Chest");
    }

private:
    static constexpr float GLOW_FADE_DURATION = 0.1f; // seconds
    static constexpr float GLOW_DELAY = 0.15f;
    static constexpr float OPEN_DELAY = 0.2f;

    // Chests that are collected together open one after another, and none opens over the end of the run.
    static Routine OpenSoon() {
        do {
            co_await Seconds(OPEN_DELAY);
        } while (!GameManager::Instance().IsUnderWay());
        OnCollectComplete();
    }

    static void OnCollectComplete() {
        if (!DeveloperAccess::Get().IsTestMode()) return UiManager::Instance().ShowChestPanel();
        const ChestUiData contents = SkillManager::Instance().GetChestUpgrades();
        CollectibleGenerator::Instance().OnChestPaid();
        for (const SkillUiItem& card : contents.chosens) SkillManager::Instance().SetUpgrade(card.id);
    }

    Tween FadeLight(float alpha) {
        const auto setAlpha = [this](float value) { light->color.a = value; };
        Tween::KillAll(*this);
        return Tween::Value(*this, light->color.a, alpha, GLOW_FADE_DURATION, setAlpha).Linear();
    }

    Ref<Sprite> light;
    float initialAlpha = 0;
};

REGISTER_COMPONENT(ChestController);
