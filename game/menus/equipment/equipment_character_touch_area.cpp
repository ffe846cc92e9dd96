/*
 * Passes each drag event to the equipment menu and adds up the drag time, reporting to Journey
 * once the total reaches the threshold.
 */
#include "game/menus/equipment/equipment_character_touch_area.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/drag_area.h"
#include "framework/core/time/game_time.h"
#include "framework/services/funnels/journey.h"
#include "game/menus/equipment/equipment_menu.h"

REGISTER_COMPONENT(EquipmentCharacterTouchArea);

void EquipmentCharacterTouchArea::Start() {
    Object().Get<DragArea>().onDrag.AddListener(this, [this](const PointerEvent& event) { OnDragDelegate(event); });
    dragTime = 0;
}

void EquipmentCharacterTouchArea::OnDragDelegate(const PointerEvent& event) {
    // Unscaled frame time is added per drag event, so the gaps between drags do not count.
    dragTime += GameTime::UnscaledDeltaTime();
    if (dragTime >= DRAG_JOURNEY_TIME) Journey::Send("EquipmentMenuCharacterDrag");
    EquipmentMenu::Instance().OnCharacterDisplayDrag(event);
}
