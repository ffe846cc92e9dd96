// The pop-up that announces a newly opened feature: the lock on its icon breaks, and on closing the icon flies to the
// feature's button.
#pragma once

#include "engine/core/color.h"
#include "game/data/progression/unlock_data.h"
#include "game/menus/popups/lock_announcement.h"

class NeonBackground;
class Text;

class UnlockMenu final : public LockAnnouncement, public ShownWith<UnlockData> {
public:
    // The translated name of an unlockable.
    static std::string GetFeatureName(const std::string& id);

    void Describe(Fields& fields) override;
    void OnShow(const UnlockData& data) override;
    float GetHideDuration() const override { return 3 * DEFAULT_HIDE_DURATION; }
    bool HasBlackBackground() const override { return false; }

private:
    void OnCreate() override;
    void Close() override;
    void ResetIcon();
    Routine Appear();
    Routine Disappear();
    void FlyIconToButton();

    Color lockColor{0.4609375f, 0.4609375f, 0.4609375f, 1}; // of the icon, until the lock breaks
    UnlockData unlockData;
    Ref<Text> titleText;
    Ref<Image> icon;
    Ref<NeonBackground> neonBackground;
    Vec2 initialIconPosition{};
    Vec2 initialIconGroupSizeDelta{};
};
