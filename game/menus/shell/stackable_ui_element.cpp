/*
 * Tells the queue of pop-ups that this one has hidden.
 */
#include "game/menus/shell/stackable_ui_element.h"

#include "game/menus/shell/ui_manager.h"

void StackableUiElement::OnHide() {
    UiManager::Instance().OnStackableElementHidden(*this);
}
