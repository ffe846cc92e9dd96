/*
 * Writes the key count as text out of three, at each Events::Core::Init or on request. Init must
 * run first, since it finds the text that UpdateKeys writes to.
 */
#include "framework/common_ui/inventory/key_group.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/ui/ui.h"

REGISTER_COMPONENT(KeyGroup);

void KeyGroup::Describe(Fields& fields) {
    fields("keyCount", keyCount);
}

void KeyGroup::Init() {
    text = Object().Get<Text>("Text");
    // The listener is added on the first call only; later calls just look the text up again.
    if (std::exchange(listenersInitialized, true)) return;
    EventManager::AddListener<Events::Core::Init>(this, &KeyGroup::OnInit);
}

void KeyGroup::UpdateKeys() {
    text->SetText(std::to_string(keyCount) + "/3");
}

void KeyGroup::Show() {
    Ui::Show(Group(), true, false, APPEAR_SPEED);
}

void KeyGroup::Hide() {
    Ui::Hide(Group(), true, false, APPEAR_SPEED);
}

bool KeyGroup::IsShowing() const {
    return Object().IsActiveSelf();
}
