/*
 * Passes the held data to an element. Without data `deliver` is null, so callers must test the
 * UiData before Show or Hide.
 */
#include "framework/core/ui/ui_data.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

void UiData::Deliver(UiElement& element, bool showing) const {
    if (deliver(element, value, showing) || !dynamic_cast<UiDataTaker*>(&element)) return;
    Log::Error(fmt::format("UI element \"{}\" takes no {}", element.Object().Name(), TypeName(value.type())));
}
