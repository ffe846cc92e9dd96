/*
 * Scrolls a column of skill icons up a bar of light, then swaps it for the chosen skill. PreInit
 * darkens the bar, Init deals a shuffled list to the slots and starts the endless Spin, and
 * EndAnimation stops that and shows the skill Init was given. The stream is therefore only for
 * show: its result is settled before the first icon moves.
 */
#include "game/run/screens/chest/chest_menu_light_bar.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/skin/palette.h"
#include "framework/core/ui/ui.h"
#include "framework/core/utils/v_random.h"
#include "game/run/screens/skills/skill_looks.h"

REGISTER_COMPONENT(ChestMenuLightBar);

namespace {

// Real seconds
constexpr float GROW_DURATION = 0.5f;
constexpr float FLASH_DURATION = 0.075f; // each way

constexpr float SCROLL_SPEED = 500; // canvas units a second
// Heights from the top of the bar, between which an icon fades out
constexpr float OPAQUE_BELOW = -200;
constexpr float CLEAR_ABOVE = -70;

} // namespace

void ChestMenuLightBar::Describe(Fields& fields) {
    fields.Bind("bar", bar);
    fields.Bind("container", container);
    fields.Bind("selectedItem", selectedItem);
}

void ChestMenuLightBar::PreInit() {
    // Completed rather than killed, so that a flash cut short ends on the bar's own colour. The
    // fill is set afterwards, or a completed growth would leave the bar full.
    Tween::CompleteAll(*bar);
    bar->SetFillAmount(0);
    selectedItem->Object().SetActive(false);
}

void ChestMenuLightBar::Init(const std::vector<SkillUiItem>& choices, const SkillUiItem& chosen) {
    chosenItem = chosen;
    items = choices;
    // Shuffles this bar's own copy, so bars given the same choices can run in different orders.
    VRandom::Shuffle(items);
    currentItemIndex = 0;
    container->Object().SetActive(true);
    for (const SceneObject* slot : container->Object().Children()) ShowNextUpgrade(*slot);
    StartRoutine(Spin());
}

void ChestMenuLightBar::EndAnimation() {
    StopAllRoutines();
    container->Object().SetActive(false);
    Tween::Tint(*bar, Color::WHITE, FLASH_DURATION).Linear().Loops(2).Yoyo().RealTime();

    SceneObject& reward = selectedItem->Object();
    const Palette& look = SkillLooks::Of(chosenItem);
    reward.GetInChildren<Image>().SetIcon(chosenItem.icons.coloredOutline);
    for (Box* part : reward.FindAllInChildren<Box>()) part->SetPalette(look.name);
    Ui::Show(*selectedItem, false, true);
    // Undoes the tilt of the bar: one turned by 15 degrees gives its reward -15, and the icon
    // stands upright.
    reward.SetLocalEulerAngles({0, 0, -Object().LocalEulerAngles().z});
}

Routine ChestMenuLightBar::Spin() {
    Tween::Fill(*bar, 1, GROW_DURATION).Linear().RealTime();
    SceneObject& column = container->Object();
    const float pitch = column.Get<ColumnLayout>().spacing + column.Child(0).Get<RectTransform>().GetSize().y;
    float rise = 0;
    while (true) {
        rise += SCROLL_SPEED * Time::UnscaledDelta();
        // The icon that has left at the top comes round to the bottom as the next skill.
        for (; rise > pitch; rise -= pitch) {
            // Each pitch taken off matches one slot moved to the end, so the other icons do not
            // jump. A long frame can cover several: with a pitch of 100, a rise of 250 moves two
            // slots and leaves 50.
            ShowNextUpgrade(column.Child(0));
            column.Child(0).SetAsLastSibling();
        }
        container->SetAnchoredPosition({0, rise});
        FadeSlots();
        co_await NextFrame();
    }
}

const SkillUiItem& ChestMenuLightBar::GetNextUpgrade() {
    // On an empty list at() throws here, before the modulo below could divide by zero.
    const SkillUiItem& next = items.at(currentItemIndex);
    currentItemIndex = (currentItemIndex + 1) % items.size();
    return next;
}

void ChestMenuLightBar::ShowNextUpgrade(const SceneObject& slot) {
    slot.Get<Image>().SetIcon(GetNextUpgrade().icons.coloredOutline);
}

void ChestMenuLightBar::FadeSlots() {
    // Spin may just have reordered the slots, and the positions read below must already reflect
    // that.
    Layout::Rebuild(container->Object());
    // The upper edge of the light, measured down from the top: a bar 400 high and a quarter full
    // gives -300, and icons above that stay hidden.
    const float reach = bar->GetRectTransform().GetSize().y * (bar->GetFillAmount() - 1);
    for (const SceneObject* slot : container->Object().Children()) {
        const float height = slot->LocalPosition().y + container->GetAnchoredPosition().y;
        slot->Get<Image>().SetAlpha(height > reach ? 0 : Math::InverseLerp(CLEAR_ABOVE, OPAQUE_BELOW, height));
    }
}
